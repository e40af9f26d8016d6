#include "common/hint_animation.h"

#include "engine/actions.h"

namespace glovane {
namespace {

constexpr Vec2 kTopCentre{0.5f, 1};

Vec2 bobOffset(int direction) {
    constexpr Vec2 kOffsets[] = {{0, -15},   {0, 15},  {15, 0},   {-15, 0},
                                 {-15, -15}, {15, 15}, {15, -15}, {-15, 15}};
    return direction >= 0 && direction < std::ssize(kOffsets) ? kOffsets[direction] : Vec2{};
}

/// Hangs the sprite from the point, hidden until the wait is over.
void pulseAt(Node& sprite, Vec2 point, float rotation, float wait, Action pulse) {
    sprite.stopAllActions();
    sprite.hide();
    sprite.setAnchor(kTopCentre);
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
    pulseAt(tapHand_, point + Vec2{0, 15}, rotation, wait,
            sequence({scaleTo(0.3f, 0.8f), delay(0.1f), scaleTo(0.3f, 1), delay(0.3f)}));
}

void HintAnimation::ShowTapHintArrow(Vec2 point, float rotation, float wait) {
    arrowTapPoint_ = point;
    pulseAt(arrow_, point, rotation, wait, sequence({scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1)}));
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

void HintAnimation::stopTapHand() {
    handTapPoint_.reset();
    dragStart_.reset();
    tapHand_.stopAllActions();
}

}  // namespace glovane
