#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace glovane {

class Texture;

/// A picture: its logical size, and where its pixels are. A default one is empty and draws nothing.
struct SpriteFrame {
    std::string name;
    Size size;
    /// The part of the picture that is left once its transparent margins are trimmed.
    Rect drawn;
    /// Where that part lies in the texture, from the texture's upper-left corner, in shares of its size.
    Rect uv;
    /// Null for a wholly transparent picture, and in a game without a renderer.
    std::shared_ptr<Texture> texture;

    /// The texture coordinates of a point of the picture.
    Vec2 uvAt(Vec2 point) const {
        return {uv.x + (point.x - drawn.x) / drawn.width * uv.width,
                uv.y + (drawn.top() - point.y) / drawn.height * uv.height};
    }
};

}  // namespace glovane
