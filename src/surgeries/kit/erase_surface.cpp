#include "surgeries/kit/erase_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "surgeries/kit/scenery.h"

namespace glovane {
namespace {

std::unique_ptr<MSSprite> spriteOf(const Brush& brush) {
    auto sprite = MSSprite::create(brush.picture);
    sprite->setScale(brush.scale);
    sprite->setBlend(brush.blend);
    sprite->setFlippedX(brush.flipped);
    return sprite;
}

/// The stretch of the line from `start` to `end`, in units from `start` along it, that lies in the rectangle.
std::optional<std::pair<double, double>> stampsInside(const Rect& rect, Vec2 start, Vec2 end, double length) {
    double from = 0;
    double to = length;
    const auto clip = [&](double origin, double towards, double low, double high) {
        const double step = (towards - origin) / length;
        if (step == 0) return origin >= low && origin <= high;
        const double a = (low - origin) / step;
        const double b = (high - origin) / step;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
        return from <= to;
    };
    if (!clip(start.x, end.x, rect.x, rect.right()) || !clip(start.y, end.y, rect.y, rect.top())) {
        return std::nullopt;
    }
    return std::pair{from, to};
}

}  // namespace

EraseSurface::EraseSurface() {
    setPosition(kCentre);
}

void EraseSurface::cover(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        const bool wasVisible = node->isVisible();
        node->show();
        paint(*node);
        node->setVisible(wasVisible);
    }
}

void EraseSurface::stamp(const Brush& brush, Vec2 point) {
    const auto sprite = spriteOf(brush);
    sprite->setPosition(point + brush.offset);
    paint(*sprite);
}

std::optional<Vec2> EraseSurface::rub(const Brush& brush, Vec2 finger, Vec2 previous) {
    const float length = distance(finger, previous);
    if (!std::isfinite(length) || length <= 1) return std::nullopt;
    const auto sprite = spriteOf(brush);
    const double lastStamp = std::floor(static_cast<double>(length)) - 1;
    const auto stampAt = [&](double stamp) {
        return finger + (previous - finger) * (static_cast<float>(stamp) / length) + brush.offset;
    };
    // A host may send a point far off the window: only the stamps that can touch the canvas are laid, so a
    // rub costs no more than the canvas it crosses.
    const Size size = sprite->contentSize();
    const float reach = std::hypot(size.width, size.height) * std::abs(brush.scale) + 1;
    const Rect canvas{-reach, -reach, contentSize().width + 2 * reach, contentSize().height + 2 * reach};
    if (const auto crossed = stampsInside(canvas, stampAt(0), stampAt(length), length)) {
        const double first = std::max(0.0, std::ceil(crossed->first));
        const double last = std::min(lastStamp, std::floor(crossed->second));
        // Far from the finger a double no longer tells one stamp from the next, so the stamps are counted,
        // and never more than fit across the canvas.
        const double most = std::ceil(std::hypot(canvas.width, canvas.height)) + 1;
        const auto count = static_cast<int>(std::clamp(last - first + 1, 0.0, most));
        for (int laid = 0; laid < count; ++laid) {
            sprite->setPosition(stampAt(first + laid));
            paint(*sprite);
        }
    }
    return stampAt(lastStamp);
}

EraseSurface& addEraseSurface(Node& view, int z) {
    return view.addChild(std::make_unique<EraseSurface>(), z);
}

}  // namespace glovane
