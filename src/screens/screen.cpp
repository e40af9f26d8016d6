/*
 * Gives each screen its touch and key listeners and passes their events to virtual methods that
 * the screen overrides. Touch positions are turned into the screen's own space first, and isHit
 * and press then help a handler to find and answer a button. Keys start disabled, and a timer set
 * in the constructor enables them.
 */
#include "screens/screen.h"

#include <fmt/core.h>

#include "common/helpers.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace glovane {
namespace {

constexpr float kWakeUpSeconds = 1;
/// No screen has a recorded voice, and an empty name plays nothing.
constexpr std::string_view kVoiceOver = "";

}  // namespace

Screen::Screen()
    : touches_(listenToTouches({})),
      keys_(listenToKeys({.onReleased = [this](Key key) { onKeyReleased(key); }, .enabled = false})) {
    touches_.onBegan = [this](const Touch& touch) {
        // Stored before the handler runs, because isHit tests this point and takes none of its
        // own.
        touchPoint_ = toNodeSpace(touch.location);
        return onTouchesBegan(touchPoint_);
    };
    touches_.onEnded = [this](const Touch& touch) { onTouchesEnded(toNodeSpace(touch.location)); };
    schedule("EnabledKeyBack", kWakeUpSeconds, [this] { EnabledKeyBack(); });
}

void Screen::TouchMethod(float seconds) {
    DisableTouch();
    schedule("EnableTouch", seconds, [this] { EnableTouch(); });
}

void Screen::onTouchesEnded(Vec2 point) {
    logDebug(fmt::format("Vec2({:.0f}, {:.0f});", point.x, point.y));
}

void Screen::Start_Vocal() {
    schedule("Start_Vocal", kWakeUpSeconds, [] { engine().audio().playEffect(kVoiceOver); });
}

bool Screen::isHit(Node& node) {
    return isTapped(*this, node, touchPoint_);
}

void Screen::press(Node& button) {
    TapEffect(button);
    TapSound();
}

MSSprite& addPicture(Node& parent, std::string_view picture, Vec2 position, int z) {
    MSSprite& sprite = parent.addChild(MSSprite::create(picture), z);
    sprite.setPosition(position);
    return sprite;
}

Vec2 windowCentre() {
    return engine().windowSize().centre();
}

}  // namespace glovane
