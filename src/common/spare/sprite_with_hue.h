#pragma once

#include "engine/renderer.h"
#include "engine/sprite.h"

namespace glovane {

/// Turns colours about the grey axis: at 120 degrees red becomes green, green blue and blue red.
ColourMatrix hueMatrix(float degrees);

/// A sprite with its colours turned round the colour wheel. No screen or level uses it.
class SpriteWithHue : public Sprite {
public:
    using Sprite::Sprite;

    void setHue(float degrees) { matrix_ = hueMatrix(degrees); }
    void setTPTexture(SpriteFrame frame) { setFrame(std::move(frame)); }

    /// The renderer premultiplies by the opacity, as for any sprite.
    void draw(Renderer& renderer, const Transform& toTarget) override {
        drawPart(renderer, toTarget, wholePicture(), {.colourMatrix = &matrix_});
    }

private:
    ColourMatrix matrix_ = hueMatrix(0);
};

}  // namespace glovane
