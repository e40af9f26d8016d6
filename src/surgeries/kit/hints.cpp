/*
 * Hints are stored as functions that draw nothing until Hints::show calls them with the level's
 * overlays. They hold their own copy of points and routes, so a step can keep one and show it
 * repeatedly. Taps, slides and arrows go to a HintAnimation layer, while a route gets a hand
 * sprite of its own; clear hides both kinds.
 */
#include "surgeries/kit/hints.h"

#include "engine/actions.h"
#include "surgeries/kit/scenery.h"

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
    // Takes off the 50 units by which slideHint's hand is drawn to the right. For a picture 200
    // wide at x 400 and direction {1, 0}, the hand is sent from 250 to 450 and seen from 300 to
    // 500, the picture's edges.
    const Vec2 middle = picture.position() - Vec2{50, 0};
    const Vec2 half = picture.contentSize().centre();
    const Vec2 reach{half.x * direction.x, half.y * direction.y};
    return slideHint(0.1f, middle - reach, middle + reach, 1);
}

Hint routeHint(Points route) {
    return [route = std::move(route)](Hints& hints) { hints.ShowRotateHint(route); };
}

Action walkingRound(const Points& route) {
    // The route needs at least one point, as front() is read unchecked. Three points make a round
    // of 2.6 seconds: two moves of 0.5, two pulses of 0.3 and a pause of 1.
    std::vector<Action> round{place(route.front())};
    for (std::size_t i = 1; i < route.size(); ++i) round.push_back(moveTo(0.5f, route[i]));
    round.push_back(place(route.front()));
    round.push_back(repeat(2, sequence({scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1)})));
    round.push_back(delay(1));
    return repeatForever(sequence(std::move(round)));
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

void Hints::ShowRotateHint(const Points& route) {
    if (!walkingHand_)
        walkingHand_ =
            &addSprite(level_, "Common_Indication_Hand.png", kParked, {.z = 5, .anchor = {0.5f, 1}});
    // The sprite is reused, so an earlier route's endless round must stop first, or both would
    // move it.
    walkingHand_->stopAllActions();
    walkingHand_->show();
    walkingHand_->run(walkingRound(route));
}

void Hints::clear() {
    if (walkingHand_) {
        walkingHand_->stopAllActions();
        walkingHand_->hide();
    }
    level_.unschedule(kWaitingHint);
    for (HintAnimation* layer : layers_) layer->HideHint();
}

}  // namespace glovane
