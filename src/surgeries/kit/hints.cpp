#include "surgeries/kit/hints.h"

namespace glovane {
namespace {

constexpr std::string_view kWaitingHint = "Hint";
constexpr int kBobsUpwards = 1;

}  // namespace

Hint tapHint(Area where, std::optional<float> delay) {
    return [=](Hints& hints) {
        hints.hands().ShowTapHintHand(where.place(), 0, delay.value_or(hints.tapDelay()));
    };
}

Hint arrowHint(Vec2 point) {
    return [=](Hints& hints) { hints.arrows().ShowArrowHint(point, 0, 0, kBobsUpwards); };
}

Hint slideHint(float delay, Vec2 from, Vec2 to, int seconds) {
    return [=](Hints& hints) {
        hints.hands().OneWayHintAnimation(delay, from, to, HintAnimation::kEndless, seconds);
    };
}

Hint slideAcross(const Node& picture, Vec2 direction) {
    const Vec2 middle = picture.position() - Vec2{50, 0};
    const Vec2 half = picture.contentSize().centre();
    const Vec2 reach{half.x * direction.x, half.y * direction.y};
    return slideHint(0.1f, middle - reach, middle + reach, 1);
}

Hint pulseHint(Vec2 point) {
    return [=](Hints& hints) { hints.arrows().ShowTapHintArrow(point, 0, 0.1f); };
}

Hint later(float seconds, Hint hint) {
    return [seconds, hint = std::move(hint)](Hints& hints) { hints.showAfter(seconds, hint); };
}

Hint noHint() {
    return [](Hints&) {};
}

Hints::Hints(Node& level, int layers, float tapDelay) : level_(level), tapDelay_(tapDelay) {
    for (int i = 0; i < layers; ++i)
        layers_.push_back(&level.addChild(std::make_unique<HintAnimation>(), 500));
}

void Hints::show(const Hint& hint) {
    if (hint) hint(*this);
}

void Hints::showAfter(float seconds, Hint hint) {
    if (seconds <= 0) return show(hint);
    level_.schedule(kWaitingHint, seconds, [this, hint = std::move(hint)] { show(hint); });
}

void Hints::clear() {
    level_.unschedule(kWaitingHint);
    for (HintAnimation* layer : layers_) layer->HideHint();
}

}  // namespace glovane
