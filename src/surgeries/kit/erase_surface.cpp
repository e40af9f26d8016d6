#include "surgeries/kit/erase_surface.h"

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
    if (length <= 1) return std::nullopt;
    const auto sprite = spriteOf(brush);
    for (int stamp = 0; stamp < static_cast<int>(length); ++stamp) {
        sprite->setPosition(finger + (previous - finger) * (static_cast<float>(stamp) / length) +
                            brush.offset);
        paint(*sprite);
    }
    return sprite->position();
}

EraseSurface& addEraseSurface(Node& view, int z) {
    return view.addChild(std::make_unique<EraseSurface>(), z);
}

}  // namespace glovane
