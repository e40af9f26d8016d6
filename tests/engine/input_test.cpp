/*
 * Checks which touch listeners hear a touch, in what order, and which of them hear its moves and
 * its end. Each listener appends its name and an event mark to one shared log, and a test compares
 * the log after its gestures. Reading the log through takeLog also empties it, so each comparison
 * covers only what came since the last one. Gestures go through the fixture's helpers or straight
 * to the engine's Input when a second finger or a cancel is needed.
 */
#include <utility>

#include "support/engine_test.h"

namespace glovane {
namespace {

class Touches : public EngineTest {
protected:
    /// A node that logs its name with v for a begin, - for a move and ^ for an end.
    Node& listener(char name, int z = 0, bool claims = true) {
        Node& node = scene().addChild(std::make_unique<Node>(), z);
        const auto note = [this, name](char event) { log_ += {name, event}; };
        node.listenToTouches({.onBegan =
                                  [=](const Touch&) {
                                      note('v');
                                      return claims;
                                  },
                              .onMoved = [=](const Touch&) { note('-'); },
                              .onEnded = [=](const Touch&) { note('^'); }});
        return node;
    }
    std::string takeLog() { return std::exchange(log_, {}); }

    std::string log_;
};

TEST_F(Touches, GoTopFirstAndOnlyClaimantsHearTheRest) {
    // Listener a stands highest but refuses the touch, so it hears the begin and no end. Of b and
    // c, equal in z, the later added b hears first.
    listener('a', 5, false);
    Node& lowest = listener('d', -1);
    Node& middle = listener('c');
    listener('b');
    tap({});
    EXPECT_EQ(takeLog(), "avbvcvdvb^c^d^");

    // A claimant that swallows stops the touch below it: d hears nothing now, while a and b, above
    // c, hear it as before.
    middle.touchListener()->swallows = true;
    tap({});
    EXPECT_EQ(takeLog(), "avbvcvb^c^");

    // The global order outranks the local one, so d comes first in spite of its -1. Then c, at 9,
    // swallows the touch before a and b.
    lowest.setGlobalZOrder(1);
    middle.setZOrder(9);
    tap({});
    EXPECT_EQ(takeLog(), "dvcvd^c^");
}

TEST_F(Touches, SwallowingBegunMidTouchRobsNoClaimantOfItsEnd) {
    listener('b');
    Node& top = listener('a');
    press({});
    // Both listeners claimed the touch at the press, so b is still owed the end.
    top.touchListener()->swallows = true;
    lift();
    EXPECT_EQ(takeLog(), "avbva^b^");
}

TEST_F(Touches, ASilencedListenerLosesEventsButNotTheNextTouch) {
    Node& node = listener('a');
    const std::function<void(bool)> switches[] = {
        [&](bool on) { node.touchListener()->enabled = on; },
        [&](bool on) { on ? node.resume() : node.pause(); },
    };
    for (const auto& listen : switches) {
        press({});
        listen(false);
        moveFinger({1, 0});
        listen(true);
        moveFinger({2, 0});
        listen(false);
        lift();
        EXPECT_EQ(takeLog(), "ava-");

        // The loop left the listener off, so this press passes it by. Switching it on before the
        // move must not let it join midway.
        press({});
        listen(true);
        moveFinger({1, 0});
        lift();
        EXPECT_EQ(takeLog(), "") << "a touch begun while it was off is not its touch";

        tap({});
        EXPECT_EQ(takeLog(), "ava^");
    }
}

TEST_F(Touches, ResumingSwitchesNoListenerOn) {
    Node& node = listener('a');
    node.touchListener()->enabled = false;
    node.pause();
    node.resume();
    tap({});
    EXPECT_EQ(takeLog(), "");
}

TEST_F(Touches, FurtherFingersAreIgnoredAndACancelIsAnEnd) {
    Touch end;
    // Replacing onEnded takes the ^ out of the log, so the end shows only in what it stores here.
    listener('a').touchListener()->onEnded = [&](const Touch& touch) { end = touch; };
    Input& input = engine_.input();
    press({1, 1});
    input.touchBegan(1, {50, 50});
    input.touchMoved(1, {60, 60});
    input.touchEnded(1, {60, 60});
    moveFinger({2, 2});
    input.cancelTouch();
    moveFinger({3, 3});
    EXPECT_EQ(takeLog(), "ava-");
    EXPECT_EQ(end.location, (Vec2{2, 2}));

    press({4, 4});
    // The previous location is that of the press, as no move came between.
    input.touchEnded(0, {5, 5});
    EXPECT_EQ(end.previousLocation, (Vec2{4, 4}));
}

TEST_F(Touches, AHandlerMayRemoveNodesAndReplaceItsOwnListener) {
    Node& below = listener('b');
    Node& top = listener('a');
    // The handler replaces the listener it is running from, then removes b before the touch gets
    // there. The second tap finds only empty callbacks, so the removal runs once.
    top.touchListener()->onBegan = [&](const Touch&) {
        top.listenToTouches({});
        below.removeFromParent();
        return true;
    };
    tap({});
    tap({});
    EXPECT_EQ(takeLog(), "");
}

}  // namespace
}  // namespace glovane
