#pragma once

#include "engine/colour.h"
#include "engine/node.h"
#include "engine/sprite_frame.h"

namespace glovane {

struct Paint;

/// A node that shows one picture. Its anchor starts at the centre.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(SpriteFrame frame);

    const SpriteFrame& frame() const { return frame_; }
    /// Changes the content size and nothing else.
    void setFrame(SpriteFrame frame);

    /// A flip mirrors the picture inside its box; the anchor and the children stay.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Transform& toTarget) override;

protected:
    /// Draws what lies inside `part`, a rectangle of the sprite's own space.
    void drawPart(Renderer& renderer, const Transform& toTarget, const Rect& part, const Paint& paint) const;
    Rect wholePicture() const { return {0, 0, frame_.size.width, frame_.size.height}; }
    Colour tint() const { return {.alpha = static_cast<std::uint8_t>(opacity())}; }

private:
    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace glovane
