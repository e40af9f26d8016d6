#pragma once

#include "surgeries/levels_03_06/skin_view.h"

namespace glovane {

/// Level 5: the belly and the stomach are opened, a swallowed coin is fished out under a camera, and both
/// are sewn up again.
class StomachSurgery : public SurgeryScene {
public:
    explicit StomachSurgery(const LevelTraits& traits);

private:
    void createSecondLayer();

    // The work inside, in order.
    void cutStomach();
    void setCamera();
    void insertTweezers();
    void fetchCoin();
    void stitchStomach();

    SkinView belly_;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* guideLine;
        MSSprite* cut;
        MSSprite* tweezers;
        MSSprite* coin;
        MSSprite* camera;
        /// The stomach wall that the tweezers slide under.
        MSSprite* woundCover;
        MSSprite* screen;
        MSSprite* targetArrow;
    } stomach_{};
};

}  // namespace glovane
