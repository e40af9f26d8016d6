#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 15: a strip of skin is taken from the thigh, meshed in a machine, and sewn over a wound on the arm.
class SkinSurgery : public SurgeryScene {
public:
    explicit SkinSurgery(const LevelTraits& traits);

private:
    /// Something that slides in from below the screen, to be dragged onto the wound.
    struct Supply {
        MSSprite* sprite;
        Vec2 waiting;
    };

    void createFirstView();
    void createSecondView();
    void createThirdView();

    // The operation, in order.
    void markDonorSite();
    void runSkinCutter();
    void foldStripBack();
    void reachStrip();
    void cutStripFree();
    void startMachine();
    void stopMachine();
    void layGraft();
    void trimGraft();
    void stitchGraft();
    void dressWound();

    void advanceCutter(int move);
    void putOnWound(const Supply& supply, float wait, MSSprite& dressing, Callback next);
    /// For something that does not follow the finger, and stays in hand once it has been touched.
    Tool heldInPlace(const Node& thing, Hint invite);

    ToolPanel* panel_ = nullptr;

    struct {
        Layer* view;
        MSSprite* wound;
        MSSprite* graft;
        std::vector<MSSprite*> stitches;
        MSSprite* sponge;
        MSSprite* cotton;
        MSSprite* firstBandage;
        MSSprite* secondBandage;
        Supply spongeSupply;
        Supply cottonSupply;
        Supply bandageSupply;
    } arm_{};

    struct {
        Layer* view;
        MSSprite* thigh;
        MSSprite* guideLine;
        MSSprite* markerLine;
        EraseSurface* surface;
        BarTimer* rawPatch;
        MSSprite* shorts;
        MSSprite* foldedStrip;
        MSSprite* cutter;
        MSSprite* curledStrip;
    } donor_{};

    struct {
        Layer* view;
        MSSprite* carrier;
        BarTimer* plainSkin;
        MSSprite* meshedSkin;
        MSSprite* buttons;
    } machine_{};

    int nextMarkerDot_ = 0;
    /// Where the finger took what is held in place; without a value until it first moves.
    std::optional<Vec2> takenAt_;
};

}  // namespace glovane
