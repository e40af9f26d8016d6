/*
 * Adds hints that slide there and back, blink, pulse a round marker or walk a hand through points.
 * Slides and blinks share the sliding hand through slide(), so a new one replaces the last; the
 * walk takes the tap hand instead.
 */
#include "common/hint_animation.h"
#include "engine/actions.h"

namespace glovane {
namespace {

Action endlessPulse(float scale) {
    return repeatForever(sequence({scaleTo(0.3f, scale * 1.1f), scaleTo(0.3f, scale)}));
}

}  // namespace

std::unique_ptr<Scene> HintAnimation::scene() {
    return sceneWith<HintAnimation>();
}

// Each pass ends where it began, so the hand needs no hiding or placing between passes.
void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int repeats, float seconds) {
    const Vec2 start = from + kSlideOffset;
    slide(wait, start, repeats, sequence({moveTo(seconds, to + kSlideOffset), moveTo(seconds, start)}));
}

void HintAnimation::BlinkHint(Vec2 point, int blinks) {
    BlinkHint(point, 0, blinks);
}

// The hand stays at the point itself, without the slide offset, and slideStart() reports that
// point until the last blink.
void HintAnimation::BlinkHint(Vec2 point, float wait, int blinks) {
    slide(wait, point, blinks, sequence({fadeIn(0.3f), fadeOut(0.3f), delay(0.2f)}));
}

void HintAnimation::RoundHint(Vec2 point, float wait) {
    pulseRoundMarker(point, wait, 1);
}

void HintAnimation::RoundHint_small(Vec2 point, float wait) {
    pulseRoundMarker(point, wait, 0.5f);
}

// Hiding first ends an earlier pulse and leaves the marker transparent and far away, so after the
// wait it has to be both placed and faded in.
void HintAnimation::pulseRoundMarker(Vec2 point, float wait, float scale) {
    HideRoundHint();
    roundMarker_.setZOrder(100000);
    roundMarker_.setScale(scale);
    roundMarker_.run({delay(wait), place(point), fadeIn(0), endlessPulse(scale)});
}

// Each leg's time follows its length, so the speed is steady: 200 units take 1 s. With no points
// the hand is only stopped, since front() needs an element.
void HintAnimation::ShowHandHint(const std::vector<Vec2>& points) {
    stopTapHand();
    if (points.empty()) return;
    dragStart_ = points.front();
    std::vector<Action> walk{place(points.front()), glovane::show()};
    for (std::size_t i = 1; i < points.size(); ++i) walk.push_back(drag(points[i - 1], points[i]));
    tapHand_.run(repeatForever(sequence(std::move(walk))));
}

void HintAnimation::setScalingEffect(Node& node) {
    node.stopAllActions();
    node.run(endlessPulse(1));
}

// Ends all of the node's actions, not just the pulse, and restores scale 1 whatever it was before.
void HintAnimation::StopScalingEffect(Node& node) {
    node.stopAllActions();
    node.setScale(1);
}

}  // namespace glovane
