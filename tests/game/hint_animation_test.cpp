#include "common/hint_animation.h"

#include "support/engine_test.h"

namespace glovane {
namespace {

class HintAnimationTest : public EngineTest {
protected:
    /// Where the one hint that the player can see is.
    std::optional<Vec2> seen() {
        std::optional<Vec2> position;
        for (const auto& sprite : hint_.children()) {
            if (!sprite->isVisible() || sprite->opacity() == 0) continue;
            if (!sprite->boundingBox().intersects(hint_.boundingBox())) continue;
            EXPECT_FALSE(position) << "two hints at once";
            position = sprite->position();
        }
        return position;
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
}

}  // namespace
}  // namespace glovane
