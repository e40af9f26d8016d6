#pragma once

#include "surgeries/levels_00_02/white_cell_quiz.h"
#include "surgeries/steps/story_incision.h"

namespace glovane {

/// Level 2: a blood sample is taken and its white cells counted; then the appendix is taken out.
class AppendixSurgery : public SurgeryScene {
public:
    explicit AppendixSurgery(const LevelTraits& traits);

private:
    void createFirstView();
    void createSecondView();
    void createThirdView();
    void createForthView();

    // The blood test, in order.
    void tieTourniquet();
    void cleanArm();
    void placeMachine();
    void pushNeedleIn();
    void attachBottle();
    void fillBottle();
    void bandageArm();
    void countWhiteCells();

    // The operation, in order.
    void cleanBelly();
    void openBelly();
    void gripBowel();
    void liftAppendix();
    void cutAppendixOff();
    void closeStump();
    void returnToBelly();

    static StoryIncision::Values bellyIncision();

    struct {
        ToolPanel* panel;
        MSSprite* tourniquetGuide;
        MSSprite* tourniquet;
        MSSprite* spirit;
        MSSprite* drySkin;
        EraseSurface* surface;
        MSSprite* machine;
        /// The bottle, its glass and the blood in the tube: what shows once the bottle is on.
        std::vector<MSSprite*> bottleParts;
        MSSprite* drop;
        MSSprite* bloodLevel;
        MSSprite* skinOverNeedle;
        MSSprite* blood;
        MSSprite* bandage;
    } arm_{};

    Layer* laboratory_ = nullptr;
    std::optional<BloodSlide> slide_;

    struct {
        Layer* view;
        ToolPanel* panel;
        ToolPanel* suturePanel;
        Antiseptic antiseptic;
        std::optional<StoryIncision> incision;
    } belly_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* appendix;
        MSSprite* tweezersOnBowel;
        MSSprite* tweezersOnStump;
        MSSprite* tweezersOnAppendix;
        MSSprite* openStump;
        MSSprite* closedStump;
        MSSprite* cutGuide;
    } intestine_{};
};

}  // namespace glovane
