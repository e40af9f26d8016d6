#pragma once

#include "surgeries/steps/saw_run.h"
#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 32: a diseased length of the tibia is sawn out, the rest is nailed, and a wire machine draws a slice
/// of sound bone across the gap, so that new bone grows behind it.
class TibialBoneTransportSurgery : public SurgeryScene {
public:
    explicit TibialBoneTransportSurgery(const LevelTraits& traits);

private:
    /// The wire or a rod: it is dragged to the guide at the right, which then holds its twin.
    struct Insert {
        MSSprite* loose;
        MSSprite* mounted;
    };

    void createFirstView();
    void createSecondView();

    // The operation on the bone, in order.
    void sawOutSegment();
    void dropSegment();
    void driveWireIn();
    void driveReamerIn();
    void drawReamerOut();
    void sawSlice();
    void driveNailIn();
    void drillScrewHoles();
    void driveScrews();
    void drillPinHoles();
    void bringMachineIn();
    void turnKnob(int turn);
    void takeMachineAway();
    void drawWireOut();

    /// Brings the loose piece on screen, for the player to drag to the guide.
    void mount(const Insert& insert, Callback then);
    void tapReamer(float touchLock, const Callback& then);
    Tool saw() const;
    Tool drill() const;
    void slideMachine(float distance);
    void sparkleAtWire() { ToolCmpltPart(0.1f, wire_.mounted->position()); }

    std::optional<SkinIncision> skin_;
    MSSprite* mendedXray_ = nullptr;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* bone;
        MSSprite* segment;
        MSSprite* canal;
        /// The near wall of the bone, over whatever is driven into it.
        MSSprite* wall;
        std::vector<MSSprite*> cutMarks;
        MSSprite* sliceMark;
        std::vector<MSSprite*> screwHoles;
        std::vector<MSSprite*> screws;
        std::vector<MSSprite*> pinHoles;
        MSSprite* machine;
        std::vector<MSSprite*> knobs;
    } tibia_{};

    Insert wire_{};
    Insert reamer_{};
    Insert nail_{};

    /// These lie above the cursor, to hide the part of a blade or a bit that is in the bone.
    struct {
        std::vector<MSSprite*> cuts;
        MSSprite* segment;
        std::vector<MSSprite*> screwHoles;
        std::vector<MSSprite*> pinHoles;
    } overlays_{};
};

}  // namespace glovane
