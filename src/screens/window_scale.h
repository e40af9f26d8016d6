#pragma once

#include "engine/engine.h"

namespace glovane {

/// How much wider and higher the window is than the layout, which turns with a portrait window.
inline Vec2 windowScale() {
    constexpr float kLongSide = 1136;
    constexpr float kShortSide = 640;
    const auto [width, height] = engine().windowSize();
    return {width / (width < height ? kShortSide : kLongSide),
            height / (width > height ? kShortSide : kLongSide)};
}

inline Vec2 scaledToWindow(Vec2 position) {
    const Vec2 scale = windowScale();
    return {position.x * scale.x, position.y * scale.y};
}

}  // namespace glovane
