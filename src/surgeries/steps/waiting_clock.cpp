/*
 * Shows a clock on a layer of its own over the level, either a hand that turns once or a number
 * that counts down in a ring. The layer's own sequence of actions sets how long the clock lasts
 * and finishes with `leave` in both cases.
 */
#include "surgeries/steps/waiting_clock.h"

#include "common/helpers.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "surgeries/kit/step.h"

namespace glovane {
namespace {

constexpr float kTurnSeconds = 2;

Layer& addClockLayer(Node& level, int z, const std::string& backdrop) {
    Layer& layer = level.addChild(std::make_unique<Layer>(), z);
    if (!backdrop.empty()) addSprite(layer, backdrop);
    return layer;
}

// `then` is called first, while the layer is still in the level; only after that does the layer
// go, with all that was added to it.
Action leave(Callback then) {
    return sequence({call([then = std::move(then)] { notify(then); }), removeSelf()});
}

}  // namespace

void showClock(Node& level, const HandClock& clock, Callback then) {
    Layer& layer = addClockLayer(level, clock.z, clock.backdrop);
    addSprite(layer, clock.face, clock.facePosition);
    // The hand waits until the layer has grown, so that the turn begins at full size.
    addSprite(layer, clock.hand, clock.pivot, {.anchor = clock.handAnchor})
        .run({delay(clock.grows), rotateBy(kTurnSeconds, 360)});
    if (clock.grows > 0) layer.setScale(0);
    // The turn is part of the wait: with 0.5 to grow, 1 to rest and 0.5 to shrink, `then` is
    // called after 0.5 + 3 + 0.5 = 4 seconds.
    layer.run({scaleTo(clock.grows, 1), delay(kTurnSeconds + clock.rests), scaleTo(clock.shrinks, 0),
               leave(std::move(then))});
}

void showCountdown(Node& level, const Countdown& countdown, Callback then) {
    Layer& layer = addClockLayer(level, countdown.z, countdown.backdrop);
    addSprite(layer, countdown.face);
    auto& ring = layer.add<RadialTimer>(getSpriteFrame(countdown.ring));
    ring.setPosition(kCentre);
    const int seconds = countdown.seconds;
    Label& number =
        createLabelTTF(layer, std::to_string(seconds), "ariblk_0.ttf", 100, {200, 200}, kCentre, kWhite);
    number.setBold();
    number.setOutline({0, 0, 0, 255}, 3);
    number.centreText();

    // All ticks are set up in advance. With 10 seconds, the one after 3 sets the ring to 30
    // percent and the number to 7, and the last one gives 100 percent and 0.
    for (int passed = 1; passed <= seconds; ++passed) {
        layer.after(static_cast<float>(passed), [&ring, &number, passed, seconds] {
            ring.setPercentage(100.f * static_cast<float>(passed) / static_cast<float>(seconds));
            number.setText(std::to_string(seconds - passed));
        });
    }
    layer.run({delay(static_cast<float>(seconds + 1)), leave(std::move(then))});
}

}  // namespace glovane
