/*
 * Keeps a sprite's box the size of its frame and draws the frame as one textured quad. draw passes
 * the whole picture to drawPart, which subclasses can also call with a smaller rectangle.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/renderer.h"

namespace glovane {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
    drawPart(renderer, toTarget, wholePicture(), {.blend = blend_});
}

void Sprite::drawPart(Renderer& renderer, const Transform& toTarget, const Rect& part,
                      const Paint& paint) const {
    if (!frame_.texture) return;
    // A flip maps x to width - x, which is its own inverse, so the same transform places the
    // trimmed part in the box and takes corners back for uvAt. In a width of 100, a part at 10 to
    // 30 moves to 70 to 90.
    const Transform mirror{.a = flippedX_ ? -1.f : 1.f,
                           .d = flippedY_ ? -1.f : 1.f,
                           .tx = flippedX_ ? frame_.size.width : 0,
                           .ty = flippedY_ ? frame_.size.height : 0};
    const Rect drawn = mirror.hull(frame_.drawn);
    const float left = std::max(part.x, drawn.x);
    const float right = std::min(part.right(), drawn.right());
    const float bottom = std::max(part.y, drawn.y);
    const float top = std::min(part.top(), drawn.top());
    // This also keeps a trimmed part without width or height from reaching the divisions in uvAt.
    if (left >= right || bottom >= top) return;

    const auto corner = [&](Vec2 point) {
        return Vertex{toTarget.apply(point), frame_.uvAt(mirror.apply(point)), tint()};
    };
    renderer.drawQuad(
        frame_.texture,
        {corner({left, bottom}), corner({right, bottom}), corner({right, top}), corner({left, top})}, paint);
}

}  // namespace glovane
