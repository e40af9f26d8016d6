/*
 * Runs actions and keyed timers on nodes and reads their order from a log in which steps leave
 * letters; '!' marks a step that must not run. run() only hands an action over, and its steps
 * happen in the frames that follow, through advance() or a single long frame(seconds). Together
 * the tests fix how leftover time, pausing, cancelling and changes made by callbacks carry from
 * step to step.
 */
#include "engine/actions.h"

#include <cmath>

#include "engine/sprite.h"
#include "support/engine_test.h"

namespace glovane {
namespace {

class Actions : public EngineTest {
protected:
    /// A step that writes a letter into the log.
    Action note(char letter) { return call(noter(letter)); }
    Callback noter(char letter) {
        return [this, letter] { log_ += letter; };
    }

    Node& node_ = scene().add<Node>();
    std::string log_;
};

TEST_F(Actions, RunningCountsDelaysAndPausedActionsOfThatNodeAlone) {
    Node& child = node_.add<Node>();
    // A timer is no action, so the child still counts as running none.
    child.schedule("timer", 1, [] {});
    node_.run(delay(0.5f));
    EXPECT_TRUE(node_.isRunningActions());
    EXPECT_FALSE(child.isRunningActions());
    EXPECT_FALSE(scene().isRunningActions());

    node_.pause();
    advance(1);
    EXPECT_TRUE(node_.isRunningActions());

    node_.resume();
    node_.hide();
    node_.setScale(0);
    advance(0.5);
    EXPECT_FALSE(node_.isRunningActions());
}

TEST_F(Actions, StepsReadTheirStartInTurnAndEndExactly) {
    // The steps take 0.84 s in total. moveBy reads its start when its turn comes and adds 100 to
    // where moveTo ended, and the eased steps land exactly on their targets despite their swing.
    node_.run({moveTo(0.13f, {0.1f, 333.3f}), moveBy(0.21f, {0, 100}),
               easeElasticOut(scaleTo(0.3f, 0.7f), 0.3f), fadeTo(0.1f, 254),
               easeBackOut(rotateBy(0.1f, 360))});
    advance(1);
    EXPECT_EQ(node_.position(), (Vec2{0.1f, 333.3f + 100}));
    EXPECT_EQ(node_.scaleX(), 0.7f);
    EXPECT_EQ(node_.opacity(), 254);
    EXPECT_EQ(node_.rotation(), 360);
}

TEST_F(Actions, OneLongFrameSkipsNoStep) {
    // Up to 'd' the steps need 0.1 + 3 * 0.1 + 0.2 = 0.6 s, so one frame of 2 s runs through them
    // and stops in the delay of 5. 'x' comes last because its action was started second.
    node_.run({note('a'), delay(0.1f), repeat(3, sequence({moveBy(0.1f, {10, 0}), note('b')})), fadeOut(0),
               together({note('c'), delay(0.2f)}), note('d'), delay(5), note('e')});
    node_.run(note('x'));
    EXPECT_EQ(log_, "");
    frame(2);
    EXPECT_EQ(log_, "abbbcdx");
    EXPECT_EQ(node_.position().x, 30);
    EXPECT_EQ(node_.opacity(), 0);
}

TEST_F(Actions, EqualLengthsEndInOneFrameInTheOrderStarted) {
    scene().run({delay(0.1f), delay(0.2f), delay(0.7f), note('a')});
    node_.schedule("b", 1, noter('b'));
    // The three lengths are 1 s put together from different parts, and rounding must not push one
    // of them into another frame.
    scene().run({repeat(20, delay(0.05f)), note('c')});
    advance(59.0 / 60);
    EXPECT_EQ(log_, "");
    frame();
    EXPECT_EQ(log_, "abc");
}

TEST_F(Actions, AnEaseThatSwingsBackRunsAnInstantPartOnce) {
    // The ease dips below zero before it rises, so the start is passed more than once; the letter
    // and the jump by 5 must not repeat.
    node_.run(easeBackIn(together({note('a'), moveBy(0, {5, 0}), scaleTo(1, 2)})));
    advance(1);
    EXPECT_EQ(log_, "a");
    EXPECT_EQ(node_.position(), (Vec2{5, 0}));
}

TEST_F(Actions, MovesStackAndKeepAPositionSetFromOutside) {
    node_.run(moveBy(1, {60, 0}));
    node_.run(moveBy(0.5f, {0, 30}));
    advance(0.5);
    // The moves have reached (30, 30) here. They add to the position they find, so the jump stays
    // and the last 30 go on top: 1060.
    node_.setPosition(node_.position() + Vec2{1000, 0});
    advance(0.5);
    EXPECT_LT(distance(node_.position(), {1060, 30}), 0.01f);
}

TEST_F(Actions, AMoveToTakesOverFromARunningOne) {
    node_.run(moveTo(2, {500, 0}));
    advance(0.5);
    node_.run(moveTo(0.5f, {0, 70}));
    advance(2);
    EXPECT_EQ(node_.position(), (Vec2{0, 70}));
}

TEST_F(Actions, RotateToGoesTheShorterWay) {
    node_.setRotation(10);
    node_.run(rotateTo(1, 330));
    // From 10 to 330 is 40 back, not 320 on, so halfway is -10; the remainder accepts 350 as well.
    advance(0.5);
    EXPECT_FLOAT_EQ(std::remainder(node_.rotation(), 360.f), -10);
}

TEST_F(Actions, AnAnimationStaysOnItsLastFrame) {
    auto& sprite = node_.add<Sprite>();
    sprite.run(animate(0.1f, {"KS_ProgressBack.png", "KS_ProgressFill.png", "BTNLevel.png"}));
    advance(0.15);
    EXPECT_EQ(sprite.frame().name, "KS_ProgressFill.png");
    frame(3);
    EXPECT_EQ(sprite.frame().name, "BTNLevel.png");
    EXPECT_FALSE(sprite.isRunningActions());
}

TEST_F(Actions, EndlessRepeatsNeitherEndNorHang) {
    node_.run({repeat(4294967295, sequence({delay(3), note('a')})), note('!')});
    // An endless repeat of a step without length must give way within a frame, or frame() would
    // not return.
    scene().run(repeatForever(show()));
    frame(10);
    EXPECT_EQ(log_, "aaa");
}

TEST_F(Actions, ACallBackMayStopAndStartActionsOnItsOwnNode) {
    node_.run({call([this] {
                   node_.stopAllActions();
                   // Actions started within the callback wait for the next frame, so the log is
                   // still empty after the first.
                   for (int i = 0; i < 40; ++i) node_.run(delay(0));
                   node_.run(note('a'));
               }),
               note('!')});
    node_.run(note('!'));
    frame();
    EXPECT_EQ(log_, "");
    frame();
    EXPECT_EQ(log_, "a");
}

TEST_F(Actions, ACallBackMayRemoveItsOwnAncestor) {
    Node& child = node_.add<Node>();
    child.run({call([this] { node_.removeFromParent(); }), note('!')});
    child.schedule("later", 0, noter('!'));
    scene().run(note('a'));
    advance(0.1);
    EXPECT_EQ(log_, "a");
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Actions, ACallBackThatPausesItsNodeHoldsTheStepsAfterIt) {
    const Action pause = call([this] {
        log_ += 'p';
        node_.pause();
    });
    // The pause holds 'a' in its own sequence and also 'b' beside it, and the rest of the long
    // frame is not spent on later steps.
    node_.run({delay(0.5f), together({sequence({pause, note('a')}), note('b')}), delay(1), note('c'), pause});
    frame(3);
    advance(1);
    EXPECT_EQ(log_, "p");
    node_.resume();
    advance(2);
    EXPECT_EQ(log_, "pabcp");
    node_.resume();
    frame();
    EXPECT_EQ(log_, "pabcp");
    EXPECT_FALSE(node_.isRunningActions());
}

TEST_F(Actions, AKeyedTimerReplacesThePendingOne) {
    node_.unschedule("absent");
    node_.schedule("hint", 0.1f, noter('!'));
    // Takes the place of the pending '!' under the same key, and then gives up its own key while
    // it is being called.
    node_.schedule("hint", 0, [this] {
        node_.schedule("hint", 0.5f, noter('b'));
        log_ += 'a';
    });
    node_.schedule("cancelled", 0.1f, noter('!'));
    node_.unschedule("cancelled");
    // Timers outlive this call: both hint letters still come.
    node_.stopAllActions();
    advance(1);
    EXPECT_EQ(log_, "ab");
}

TEST_F(Actions, PausingKeepsTheTimeLeftAndLetsLaterActionsRun) {
    node_.after(1, noter('b'));
    node_.schedule("timer", 1, noter('c'));
    advance(0.75);
    node_.pause();
    node_.after(0.1f, noter('a'));
    advance(5);
    // 'b' and 'c' have 0.25 s left, so 0.2 is not enough and 0.05 more is.
    node_.resume();
    advance(0.2);
    EXPECT_EQ(log_, "a");
    advance(0.05);
    EXPECT_EQ(log_, "abc");
}

}  // namespace
}  // namespace glovane
