#pragma once

#include <memory>
#include <vector>

#include "engine/actions.h"
#include "engine/layer.h"
#include "screens/level_button.h"
#include "surgeries/kit/hints.h"
#include "surgeries/kit/level_traits.h"
#include "surgeries/kit/progress_bar.h"
#include "surgeries/kit/scenery.h"
#include "surgeries/kit/step.h"

namespace glovane {

/// The end of a level that has no story: confetti, then the level-complete popup.
struct Finale {
    float particleAfter = 0;
    /// Counted from the particle.
    float popupAfter = 1.8f;
    float touchLock = 0;
    /// Whether the popup is tagged, and built while `isEndStory` is up.
    bool marksPopup = true;
};

/// What every operation shares. A level builds its views in its constructor and begins its first step; each
/// step's `onDone` begins the next.
class SurgeryScene : public Layer {
public:
    /// `traits` come from the level's row in the level catalogue.
    explicit SurgeryScene(const LevelTraits& traits);

    /// Opens a step. Several may be open at once; a touch goes to the first that takes it.
    template <class S>
    S& begin(typename S::Options options) {
        auto step = std::make_unique<S>(*this, std::move(options));
        S& opened = *step;
        steps_.push_back(std::move(step));
        opened.open();
        return opened;
    }

    // Views.

    /// The first view added is shown; the others wait at scale 0.
    Layer& addView(int z = 0);
    void showView(Layer& view);
    /// Draws the curtain, calls `atSwitch` behind it and opens it again. Nothing is picked until the switch.
    void ChangeView(Callback atSwitch);
    /// The same, showing `view` at the switch.
    void ChangeView(Layer& view, Callback atSwitch);

    // Waiting. Node::after waits without locking anything.

    /// Waits on the play layer, which makes the level ignore new touches but for the level button.
    void busyFor(float seconds, Callback then = {});
    /// Switches all touches off for a time, in place of any earlier such lock.
    void TouchMethod(float seconds);
    void DisableTouch() { listener_.enabled = false; }
    void EnableTouch() { listener_.enabled = true; }

    // Effects.

    /// The chime and sparkle of a finished step.
    void ToolCmpltPart(float delay, Vec2 point);
    void BloodAnimation(Vec2 point);
    void hideBarAfter(float seconds);

    // The end. Nothing is picked after it, and only the first call counts.

    void endWithStory();
    void endWithPopup(const Finale& finale = {});

    // What the steps work with.

    const LevelTraits& traits() const { return traits_; }
    Layer& playLayer() { return playLayer_; }
    Hints& hints() { return hints_; }
    /// The one sprite that shows whichever tool is in hand.
    MSSprite& cursor() { return *cursor_; }
    ProgressBar& bar() { return bar_; }
    LevelButton& levelButton() { return levelButton_; }

    const Step* stepInHand() const { return inHand_; }
    /// Whatever else was still in hand is put back first.
    void takeInHand(Step& step);
    void emptyHand() { inHand_ = nullptr; }

protected:
    /// For a level whose cursor must lie among its views instead of above them.
    void moveCursorTo(Node& parent, int z);

private:
    bool onTouchesBegan(const Touch& touch);
    void onTouchesMoved(const Touch& touch);
    void onTouchesEnded(const Touch& touch);
    bool isBusy() const;
    std::vector<Step*> openSteps() const;

    LevelTraits traits_;
    Layer& playLayer_;
    Hints hints_;
    MSSprite* cursor_;
    ProgressBar& bar_;
    LevelButton levelButton_;
    TouchListener& listener_;
    std::vector<Layer*> views_;
    /// Finished steps are kept, since their call-backs may still be waiting to run.
    std::vector<std::unique_ptr<Step>> steps_;
    Step* inHand_ = nullptr;
    Vec2 touchStart_;
    bool isChangingView_ = false;
    bool hasEnded_ = false;
};

}  // namespace glovane
