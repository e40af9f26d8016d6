#pragma once

#include <memory>
#include <string_view>

#include "common/ms_sprite.h"
#include "engine/layer.h"

namespace glovane {

/// What the menus and popups share: a back key that wakes up a second late, one touch listener, and buttons
/// that answer at once and act a moment later.
class Screen : public Layer {
public:
    void EnabledKeyBack() { keys_.enabled = true; }
    void DisableKeyBack() { keys_.enabled = false; }
    void EnableTouch() { touches_.enabled = true; }
    void DisableTouch() { touches_.enabled = false; }
    /// Ignores touches for that long from now.
    void TouchMethod(float seconds);

protected:
    /// The time between a tap on a button and what the button does.
    static constexpr float kButtonDelay = 0.5f;
    static constexpr Vec2 kOutOfReach{100000, 100000};

    Screen();

    /// Returns whether the screen claims the touch. The point is in the screen's own space.
    virtual bool onTouchesBegan(Vec2 point) = 0;
    virtual void onTouchesEnded(Vec2 point);
    virtual void onKeyReleased(Key /*key*/) {}

    /// Whether the touches it claims are kept from everything underneath.
    void setSwallowsTouches(bool swallows) { touches_.swallows = swallows; }
    /// Plays the screen's voice-over a second from now.
    void Start_Vocal();

    /// Whether the touch that is being handled lies on the node.
    bool isHit(Node& node);
    /// Answers a tap: the button wobbles and clicks.
    static void press(Node& button);

private:
    TouchListener& touches_;
    KeyListener& keys_;
    Vec2 touchPoint_;
};

/// Adds a sprite of that picture to the parent.
MSSprite& addPicture(Node& parent, std::string_view picture, Vec2 position, int z = 0);

Vec2 windowCentre();

/// The screens need no configuration beyond their constants.
inline void InitDefaultConfiguration() {}

}  // namespace glovane
