#pragma once

#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 18: the belly is opened, the length of colon that bears a tumour is cut out, and the two ends are
/// drawn together and sewn.
class ColorectalCancerSurgery : public SurgeryScene {
public:
    explicit ColorectalCancerSurgery(const LevelTraits& traits);

private:
    void createFirstView();
    void createSecondView();

    // What happens between the opening and the closing of the skin, in order.
    void bringScalpel();
    void cutTumourFree();
    void liftTumourOut();
    void joinColon();
    void stitchColon();

    std::optional<SkinIncision> skin_;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* upperEnd;
        MSSprite* lowerEnd;
        MSSprite* tumour;
        MSSprite* joinedColon;
        MSSprite* cuttingGuide;
        std::vector<MSSprite*> stitches;
    } inside_{};
};

}  // namespace glovane
