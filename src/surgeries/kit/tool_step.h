#pragma once

#include "surgeries/kit/step.h"
#include "surgeries/kit/tool.h"

namespace glovane {

/// A step done with something in hand. It sees to picking, following and putting back; a subclass does the
/// work.
class ToolStep : public Step {
public:
    ToolStep(SurgeryScene& level, Tool tool, BarRule bar, Callback onDone);

    void open() override;
    bool touchBegan(Vec2 finger) override;
    void touchMoved(const Stroke& stroke) override;
    void touchEnded() override;
    void putBack() override;

protected:
    /// Called for each move with the tool in hand.
    virtual void work(const Stroke& stroke) = 0;
    /// Called at each pick, once the tool is in hand.
    virtual void picked(bool /*isFirstPick*/) {}
    virtual void showGuide();
    void close() override;

    /// Tells that a move has counted, which makes the guide needless.
    void workCounted();
    /// Lets the held thing move by itself. Moves, lifts and picks are ignored until `then`.
    void playPass(const Action& pass, Callback then);
    /// Puts the tool back and points at it again, after `wait` or else the tool's or the level's wait.
    void release(std::optional<float> wait = std::nullopt);

private:
    /// How long after a lift the tool is pointed at again: its own wait, else the level's.
    float reminderWait() const;
    Sprite* source() const;
    /// The cursor or the part that follows the finger; null for the bare finger.
    Sprite* held() const;
    bool isInHand() const;
    bool isHandedOver() const { return !source() && !tool_.pickArea; }
    Hint invitation() const;
    void pick(std::optional<Vec2> finger);
    void dress(Sprite& sprite) const;
    void letGo();

    Tool tool_;
    bool wasPicked_ = false;
    bool isPassing_ = false;
};

}  // namespace glovane
