#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/render_texture.h"

namespace glovane {

struct Brush {
    std::string picture = "KS_CottonForErase.png";
    float scale = 1;
    /// From the finger, or from the point that is stamped.
    Vec2 offset;
    Blend blend = Blend::EraseByAlpha;
    bool flipped = false;
};

/// A copy of how something looks now, laid over how it will look, for a brush to rub away.
class EraseSurface : public RenderTexture {
public:
    EraseSurface();

    /// Copies the nodes in this order, hidden ones too; they stay as hidden or shown as they were.
    void cover(const std::vector<Node*>& nodes);
    void stamp(const Brush& brush, Vec2 point);
    /// Stamps once a unit from `finger` back towards `previous`, where a stamp can touch the canvas, and
    /// returns where the last stamp landed. A move of one unit or less, or to a point that is not a number,
    /// stamps nothing.
    std::optional<Vec2> rub(const Brush& brush, Vec2 finger, Vec2 previous);
};

EraseSurface& addEraseSurface(Node& view, int z = 0);

}  // namespace glovane
