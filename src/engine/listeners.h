#pragma once

#include <functional>

#include "engine/geometry.h"

namespace glovane {

/// The one finger, in design units of the window.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
};

struct TouchListener {
    /// Returns whether it claims the touch; only then do the moves and the end follow.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    /// Whether a claimed touch is kept from the listeners drawn below.
    bool swallows = false;
    bool enabled = true;
    /// The number of the last touch it claimed; kept by Input.
    unsigned claimedTouch = 0;
};

enum class Key { Back = 6 };

struct KeyListener {
    std::function<void(Key)> onReleased;
    bool enabled = true;
};

}  // namespace glovane
