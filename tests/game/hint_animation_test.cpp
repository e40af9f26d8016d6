#include "common/hint_animation.h"

#include "support/engine_test.h"

namespace glovane {
namespace {

class HintAnimationTest : public EngineTest {
protected:
    /// The one hint that the player can see.
    const Node* seenSprite() {
        const Node* seen = nullptr;
        for (const auto& sprite : hint_.children()) {
            if (!sprite->isVisible() || sprite->opacity() == 0) continue;
            if (!sprite->boundingBox().intersects(hint_.boundingBox())) continue;
            EXPECT_FALSE(seen) << "two hints at once";
            seen = sprite.get();
        }
        return seen;
    }

    /// Where it is.
    std::optional<Vec2> seen() {
        const Node* sprite = seenSprite();
        return sprite ? std::optional(sprite->position()) : std::nullopt;
    }

    HintAnimation& hint_ = scene().add<HintAnimation>();
};

TEST_F(HintAnimationTest, TheTapHandWaitsUnseenButItsPointIsKnown) {
    hint_.ShowTapHintHand({300, 200}, 0, 1);
    advance(0.9);
    EXPECT_EQ(seen(), std::nullopt);
    EXPECT_EQ(hint_.tapPoint(), (Vec2{300, 200}));
    advance(60);
    EXPECT_EQ(seen(), (Vec2{300, 215}));

    hint_.HideHint();
    advance(2);
    EXPECT_EQ(seen(), std::nullopt);
    EXPECT_EQ(hint_.tapPoint(), std::nullopt);
}

TEST_F(HintAnimationTest, TheTapHandIsWholeOnScreenAtTheLowestSlots) {
    // The lowest slots that any panel has, on the right and on the left.
    for (const Vec2 slot : {Vec2{1065, 65}, Vec2{72, 65}}) {
        hint_.ShowTapHintHand(slot, 0, 0);
        for (int frame = 0; frame < 60; ++frame) {
            advance(1.0 / 60);
            const Rect box = seenSprite()->boundingBox();
            ASSERT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= 1136 && box.top() <= 640)
                << "at " << testing::PrintToString(slot) << " the hand lies in " << box.x << ", " << box.y
                << " to " << box.right() << ", " << box.top();
            ASSERT_TRUE(box.contains(slot + Vec2{0, 13})) << "its fingertip stays just above the point";
        }
        EXPECT_EQ(hint_.tapPoint(), slot);
    }
}

TEST_F(HintAnimationTest, TheArrowBobsEvenAfterAPulsingArrowWasCutShort) {
    const std::pair<int, Vec2> farEnds[] = {
        {0, {300, 185}}, {7, {285, 215}}, {8, {300, 200}}, {-1, {300, 200}}};
    for (const auto& [direction, farEnd] : farEnds) {
        hint_.ShowTapHintArrow({100, 100}, 0, 1);
        hint_.HideHint();
        hint_.ShowArrowHint({300, 200}, 0, 0.5f, direction);
        EXPECT_EQ(seen(), std::nullopt);
        advance(1);
        EXPECT_EQ(seen(), farEnd) << "direction " << direction;
    }
}

TEST_F(HintAnimationTest, TheSlidingHandShowsItsFirstPassEvenIfStoppedBetweenPasses) {
    hint_.OneWayHintAnimation(0, {0, 0}, {100, 100}, HintAnimation::kEndless, 1);
    advance(1.1);
    ASSERT_EQ(seen(), std::nullopt);
    hint_.HideHint();

    hint_.OneWayHintAnimation(0.5f, {100, 100}, {300, 100}, 2, 1);
    EXPECT_EQ(seen(), std::nullopt);
    EXPECT_EQ(hint_.slideStart(), (Vec2{150, 100}));
    advance(1);
    EXPECT_EQ(seen(), (Vec2{250, 100}));
    advance(2);
    EXPECT_EQ(seen(), std::nullopt) << "parked after its two passes";
    EXPECT_EQ(hint_.slideStart(), std::nullopt);
}

TEST_F(HintAnimationTest, TheDraggingHandTakesOverFromTheTapAndMovesAtItsOwnSpeed) {
    hint_.ShowTapHintHand({10, 10}, 0, 0);
    hint_.ShowHandHint(0.2f, {100, 100}, {400, 500});
    EXPECT_EQ(hint_.tapPoint(), std::nullopt);
    advance(0.2 + 0.3 + 1.25);
    EXPECT_LT(distance(seen().value(), {250, 300}), 0.1f);
    EXPECT_EQ(dynamic_cast<const Sprite&>(*seenSprite()).frame().name, "Common_Indication_Hand.png")
        << "upright, though the tap pointed from above";
}

TEST_F(HintAnimationTest, TheHintsThatNoLevelUsesPlayWhereTheyAreToldAndEnd) {
    hint_.TwoWayHintAnimation(0, {0, 0}, {100, 0}, 1, 1);
    advance(1);
    EXPECT_EQ(seen(), (Vec2{150, 0}));
    advance(0.5);
    EXPECT_EQ(seen(), (Vec2{100, 0})) << "on its way back";
    advance(1);
    EXPECT_EQ(seen(), std::nullopt);

    hint_.BlinkHint({300, 200}, 2);
    advance(0.15);
    EXPECT_EQ(seen(), (Vec2{300, 200}));
    advance(2);
    EXPECT_EQ(seen(), std::nullopt) << "parked after its two blinks";

    hint_.RoundHint({400, 300}, 0.5f);
    advance(0.4);
    EXPECT_EQ(seen(), std::nullopt);
    advance(0.2);
    EXPECT_EQ(seen(), (Vec2{400, 300}));
    hint_.HideRoundHint();
    EXPECT_EQ(seen(), std::nullopt);

    // A walk through three points, at the dragging hand's speed, again and again.
    hint_.ShowHandHint(std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}});
    advance(0.25);
    EXPECT_LT(distance(seen().value(), {50, 0}), 0.1f);
    advance(0.5);
    EXPECT_LT(distance(seen().value(), {100, 50}), 0.1f);
    advance(0.5);
    EXPECT_LT(distance(seen().value(), {50, 0}), 0.1f) << "the walk starts again";
}

TEST_F(HintAnimationTest, APulseOnAnyNodeStopsBackAtItsSize) {
    Node& button = scene().add<Node>();
    HintAnimation::setScalingEffect(button);
    advance(0.3);
    EXPECT_FLOAT_EQ(button.scaleX(), 1.1f);
    advance(0.15);
    HintAnimation::StopScalingEffect(button);
    EXPECT_EQ(button.scaleX(), 1);
    advance(0.3);
    EXPECT_EQ(button.scaleX(), 1);
}

}  // namespace
}  // namespace glovane
