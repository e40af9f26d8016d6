#pragma once

#include "surgeries/steps/saw_run.h"
#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 34: a window is cut in the back of the skull, a growth is taken from under the brain's membrane, and
/// the bone is put back under a plate.
class CraniectomySurgery : public SurgeryScene {
public:
    explicit CraniectomySurgery(const LevelTraits& traits);

private:
    enum SkullSlot { kDrill, kSaw, kScalpel, kNeedle };

    /// From the finger.
    static constexpr Vec2 kNeedleTip{-80, -15};
    /// Where the needle ends its swing, from the stitch.
    static constexpr Vec2 kNeedleExit{-89, 56};

    /// A layer that the scalpel opens along a dashed line.
    struct InnerCut {
        MSSprite* guide;
        MSSprite* flap;
    };

    void createFirstView();
    void createSecondView();

    // The operation on the skull, in order.
    void drillHoles();
    void drillLine();
    void liftBone();
    void sawArch();
    void dropArch();
    void cutMembrane();
    void openMembrane();
    void cutPocket();
    void pullGrowthOut();
    void closePocket();
    void closeMembrane();
    void stitchMembrane();
    void putBoneBack();
    void plateBone();

    static Tool needle(Slot* slot);
    Tool drill() const;
    Tool scalpel(const InnerCut& cut, float rotation, Vec2 grip) const;
    void finishCut(const InnerCut& cut);

    std::optional<SkinIncision> skin_;

    struct {
        Layer* view;
        ToolPanel* panel;
        std::vector<MSSprite*> holes;
        /// These lie above the cursor, to hide the part of the bit that is in the bone.
        std::vector<MSSprite*> holeOverlays;
        /// The bone along the groove as it was before, for the drill to rub away.
        MSSprite* uncut;
        EraseSurface* surface;
        MSSprite* groove;
        MSSprite* grooveGuide;
        MSSprite* bonePiece;
        MSSprite* plate;
    } skull_{};

    /// The arch of the topmost vertebra.
    struct {
        MSSprite* whole;
        MSSprite* middle;
        std::vector<MSSprite*> cuts;
    } arch_{};

    struct {
        MSSprite* covered;
        InnerCut membrane;
        InnerCut pocket;
        MSSprite* growth;
        MSSprite* pocketLip;
        MSSprite* stitches;
    } brain_{};

    /// The drill's latest move along the groove.
    Stroke drillStroke_;
};

}  // namespace glovane
