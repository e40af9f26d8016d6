#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 12: a broken tooth is pulled and an implant set in its place; the new tooth is made on a cast of the
/// jaw and glued on.
class DentalSurgery : public SurgeryScene {
public:
    explicit DentalSurgery(const LevelTraits& traits);

private:
    enum RightSlot { kSyringe, kForceps, kWaterPipe, kSuction };
    enum LeftSlot { kCutter, kSmallDrill, kBigDrill, kNeedle };

    void createFirstView();
    void createSecondView();
    void createThirdView();

    // The extraction, in order.
    void numbGum();
    void gripTooth();
    void pullTooth();
    void suckBlood();
    void rinseTeeth();
    void suckWater();
    void cutGum();
    void drillSmallHole();
    void drillBigHole();

    // The implant and its tooth, in order.
    void setImplant();
    void setCap();
    void takeImpression();
    void setBenchScrew();
    void pourCement();
    void coverCast();
    void capCast();
    void tryToothOn();
    void glueImplant();
    void setNewTooth();
    void stitchGum();

    void drillHole(LeftSlot slot, std::string_view frames, Callback onBite, Callback onDone);
    /// Whether the middle of the held thing's lower edge has reached the tooth's place.
    StrokeTest pointsIntoSocket() const;

    struct {
        Layer* view;
        ToolPanel* rightPanel;
        ToolPanel* leftPanel;
        MSSprite* frontTeeth;
        /// Hidden once pulled, but its box still marks the socket.
        MSSprite* brokenTooth;
        MSSprite* injection;
        MSSprite* forceps;
        MSSprite* blood;
        MSSprite* water;
        MSSprite* cut;
        MSSprite* hole;
        /// The near rim of the hole, over whatever sinks into it.
        MSSprite* holeRim;
        MSSprite* looseImplant;
        MSSprite* implant;
        MSSprite* looseCap;
        MSSprite* cap;
        MSSprite* plug;
        MSSprite* glueBottle;
        MSSprite* glue;
        MSSprite* looseTooth;
        MSSprite* newTooth;
    } mouth_{};

    struct {
        Layer* view;
        MSSprite* plug;
        MSSprite* looseScrew;
        MSSprite* screw;
        MSSprite* cement;
        EraseSurface* surface;
        MSSprite* cementTool;
        MSSprite* cover;
    } bench_{};

    struct {
        Layer* view;
        MSSprite* screwPlace;
        MSSprite* cap;
        MSSprite* tooth;
    } cast_{};
};

}  // namespace glovane
