#pragma once

#include <optional>
#include <string>

#include "engine/action.h"
#include "surgeries/kit/stroke.h"

namespace glovane {

class SurgeryScene;

/// How a step uses the progress bar.
struct BarRule {
    /// What each hit adds. By default the hits share 100 evenly.
    std::optional<float> share;
    /// By default the idle picture of the tool's slot.
    std::string icon;
    /// Whether the step's first pick empties the bar. Later picks never do.
    bool resets = true;
    /// Whether the end of the step sets 100, whatever the shares came to.
    bool fillsAtEnd = false;
    /// How long after the end the bar hides; the level is busy meanwhile. Without a value it stays.
    std::optional<float> hidesAfter = 0.5f;
    bool isUsed = true;
};

inline const BarRule kNoBar{.isUsed = false};

/// One thing the player has to do. It is open from SurgeryScene::begin until it completes, which it does
/// once.
class Step {
public:
    Step(SurgeryScene& level, BarRule bar, Callback onDone);
    virtual ~Step() = default;

    bool isOpen() const { return isOpen_; }
    /// Ends the step and calls its `onDone`.
    void complete();
    /// Takes the step away without completing it, as when another choice has made it pointless.
    void cancel();

    // What the level tells its open steps.

    virtual void open() = 0;
    /// Returns whether the touch was for this step.
    virtual bool touchBegan(Vec2 finger) = 0;
    virtual void touchMoved(const Stroke& /*stroke*/) {}
    virtual void touchEnded() {}
    /// For the step in hand, when something else is picked.
    virtual void putBack() {}

protected:
    /// Tidies up just before `onDone`.
    virtual void close() {}

    /// Shows the bar for this step, emptied the first time.
    void takeBar(const std::string& defaultIcon);
    /// Adds one hit's share, of `hits` in all.
    void addShare(int hits);

    SurgeryScene& level_;

private:
    BarRule bar_;
    Callback onDone_;
    bool isOpen_ = true;
    bool hasTakenBar_ = false;
};

/// Calls a hook that a level may have left empty.
template <class Hook, class... Args>
void notify(const Hook& hook, const Args&... args) {
    if (hook) hook(args...);
}

/// For steps that may be done in any order: a call-back that calls `then` on its `count`th call.
Callback whenAllDone(int count, Callback then);

}  // namespace glovane
