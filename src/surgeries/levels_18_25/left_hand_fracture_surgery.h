#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 25: two broken bones of a wounded hand are set and screwed, and muscle and skin are sewn up over
/// them.
class LeftHandFractureSurgery : public SurgeryScene {
public:
    explicit LeftHandFractureSurgery(const LevelTraits& traits);

private:
    void createFirstView();
    void createSecondView();
    void createThirdView();

    // The operation, in order.
    void wipeWound();
    void setBones();
    void bringClipsAndScrews();
    void driveScrews();
    void wipeMuscle();
    void stitchMuscle();
    void closeWound();
    void stitchSkin();

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* blood;
        MSSprite* muscle;
        MSSprite* muscleCut;
        MSSprite* rim;
        MSSprite* skinCut;
    } wound_{};

    struct Bone {
        MSSprite* nearEnd;
        MSSprite* farEnd;
        std::vector<MSSprite*> clip;
    };

    struct {
        Layer* view;
        ToolPanel* panel;
        std::vector<Bone> broken;
        std::vector<MSSprite*> screws;
    } bones_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* blood;
        MSSprite* cut;
    } muscle_{};
};

}  // namespace glovane
