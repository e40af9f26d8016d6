#include "common/hint_animation.h"

#include "engine/actions.h"

namespace glovane {
namespace {

constexpr Vec2 kTopCentre{0.5f, 1};

/// The tap hand hangs from the top of its picture, this far above the point it shows. Its fingertip is drawn
/// 2 units under that top.
constexpr Vec2 kTapHandAbovePoint{0, 15};
constexpr Vec2 kFingertipAbovePoint = kTapHandAbovePoint - Vec2{0, 2};
/// The hand that points down from above, for a point so low that the other would hang out of the window. Its
/// fingertip is drawn centred, 16 units above its bottom edge.
constexpr std::string_view kHandFromAbove = "Common_Indication_HandDown.png";
constexpr Vec2 kFingertipOfHandFromAbove{0.5f, 16.f / 128};

Vec2 bobOffset(int direction) {
    constexpr Vec2 kOffsets[] = {{0, -15},   {0, 15},  {15, 0},   {-15, 0},
                                 {-15, -15}, {15, 15}, {15, -15}, {-15, 15}};
    return direction >= 0 && direction < std::ssize(kOffsets) ? kOffsets[direction] : Vec2{};
}

/// Holds the sprite by its anchor at the point, hidden until the wait is over.
void pulseAt(Node& sprite, Vec2 point, Vec2 anchor, float rotation, float wait, Action pulse) {
    sprite.stopAllActions();
    sprite.hide();
    sprite.setAnchor(anchor);
    sprite.setRotation(rotation);
    sprite.setPosition(point);
    sprite.run({delay(wait), show(), repeatForever(std::move(pulse))});
}

void putAway(Node& sprite) {
    sprite.stopAllActions();
    sprite.setPosition({10000, 100000});
    sprite.setOpacity(0);
}

}  // namespace

HintAnimation::HintAnimation()
    : hand_(add<MSSprite>("Common_Indication_Hand.png")),
      roundMarker_(add<MSSprite>("Common_Indication_Round.png")),
      tapHand_(add<Sprite>(hand_.frame())),
      arrow_(addChild(MSSprite::create("Common_ArrowIndication.png"), 20)) {
    // Before their first use the two wait further off than where a hide puts them.
    for (MSSprite* sprite : {&hand_, &roundMarker_}) {
        putAway(*sprite);
        sprite->setPosition({1000000, 1000000});
    }
    tapHand_.setAnchor({0, 1});
    tapHand_.hide();
    arrow_.setPosition(kParked);
}

void HintAnimation::ShowTapHintHand(Vec2 point, float rotation, float wait) {
    stopTapHand();
    handTapPoint_ = point;
    const Action pulse = sequence({scaleTo(0.3f, 0.8f), delay(0.1f), scaleTo(0.3f, 1), delay(0.3f)});
    const Vec2 top = point + kTapHandAbovePoint;
    if (top.y >= hand_.contentSize().height) {
        standTapHandUpright();
        return pulseAt(tapHand_, top, kTopCentre, rotation, wait, pulse);
    }
    // Hung below a point this low, the hand would be cut by the window's bottom edge.
    pointsFromAbove_ = true;
    tapHand_.setFrame(getSpriteFrame(kHandFromAbove));
    pulseAt(tapHand_, point + kFingertipAbovePoint, kFingertipOfHandFromAbove, rotation, wait, pulse);
}

void HintAnimation::ShowTapHintArrow(Vec2 point, float rotation, float wait) {
    arrowTapPoint_ = point;
    pulseAt(arrow_, point, kTopCentre, rotation, wait, sequence({scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1)}));
}

void HintAnimation::ShowArrowHint(Vec2 point, float rotation, float wait, int direction) {
    arrowTapPoint_.reset();
    arrow_.stopAllActions();
    // A pulsing arrow that was parked during its wait is still hidden.
    arrow_.show();
    arrow_.setRotation(rotation);
    arrow_.run({delay(wait), place(point),
                repeatForever(sequence({moveTo(0.5f, point + bobOffset(direction)), moveTo(0.5f, point)}))});
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int repeats, float seconds) {
    const Vec2 start = from + kSlideOffset;
    slide(wait, start, repeats,
          sequence({moveTo(seconds, to + kSlideOffset), glovane::hide(), place(start), delay(0.2f),
                    glovane::show()}));
}

void HintAnimation::slide(float wait, Vec2 start, int repeats, Action pass) {
    slideStart_ = start;
    hand_.stopAllActions();
    // It may have been stopped in the gap between two passes.
    hand_.show();
    hand_.setAnchor(kTopCentre);
    hand_.setPosition(start);
    hand_.run({delay(wait), fadeIn(0), repeat(static_cast<std::uint32_t>(repeats), std::move(pass)),
               place(kParked), call([this] { slideStart_.reset(); })});
}

void HintAnimation::ShowHandHint(float wait, Vec2 from, Vec2 to) {
    stopTapHand();
    dragStart_ = from;
    tapHand_.hide();
    standTapHandUpright();
    const Action press = sequence({scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1)});
    tapHand_.run(repeatForever(sequence({place(from), delay(wait), glovane::show(), press, drag(from, to),
                                         press, press, glovane::hide(), delay(0.3f)})));
}

Action HintAnimation::drag(Vec2 from, Vec2 to) {
    constexpr double kSecondsPerUnit = 0.005;
    return moveTo(static_cast<float>(distance(from, to) * kSecondsPerUnit), to);
}

void HintAnimation::HideArrowHint() {
    arrowTapPoint_.reset();
    arrow_.stopAllActions();
    arrow_.setPosition(kParked);
}

void HintAnimation::HideRoundHint() {
    putAway(roundMarker_);
}

void HintAnimation::HideHint() {
    slideStart_.reset();
    putAway(hand_);
    HideRoundHint();
    HideArrowHint();
    arrow_.setAnchor({0.5f, 0.5f});
    stopTapHand();
    tapHand_.setPosition(kParked);
}

void HintAnimation::standTapHandUpright() {
    if (!pointsFromAbove_) return;
    pointsFromAbove_ = false;
    // Hung as a tap hint higher up leaves it.
    tapHand_.setFrame(hand_.frame());
    tapHand_.setAnchor(kTopCentre);
}

void HintAnimation::stopTapHand() {
    handTapPoint_.reset();
    dragStart_.reset();
    tapHand_.stopAllActions();
}

}  // namespace glovane
