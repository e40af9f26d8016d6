/*
 * Collects quads that share a blend and a colour matrix, and numbers their textures by slot. The
 * caller asks accepts before each add, and when the answer is no, draws the batch and clears it
 * first; add itself checks nothing.
 */
#include "platform/sdl/quad_batch.h"

#include <algorithm>
#include <cmath>

namespace glovane {
namespace {

// Half the cross product of the diagonals, which also holds for a rotated quad: 10 by 5 gives
// diagonals (10, 5) and (-10, 5), so 100 / 2 = 50. The corners must run around the edge.
float areaOf(const Quad& quad) {
    const Vec2 first = quad[2].position - quad[0].position;
    const Vec2 second = quad[3].position - quad[1].position;
    return std::abs(first.x * second.y - first.y * second.x) / 2;
}

// Copies the matrix, so batches compare by its values and do not depend on the paint's pointer
// staying valid.
std::optional<ColourMatrix> matrixOf(const Paint& paint) {
    return paint.colourMatrix ? std::optional(*paint.colourMatrix) : std::nullopt;
}

Colour premultiplied(Colour colour) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * colour.alpha + 127) / 255);
    };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

}  // namespace

bool QuadBatch::accepts(const std::shared_ptr<Texture>& texture, const Quad& quad, const Paint& paint,
                        float wasteLimit) const {
    if (isEmpty()) return true;
    if (paint.blend != blend_ || matrixOf(paint) != colourMatrix_) return false;
    const std::size_t textureCount = std::max(textures_.size(), slotOf(texture) + 1);
    if (textureCount > kMostTextures || corners_.size() == kMostQuads * quad.size()) return false;
    // Each pixel needs one texture, so the others are waste: 1500 square units with three textures
    // waste 3000. A batch with one texture wastes nothing, whatever its area.
    return (area_ + areaOf(quad)) * static_cast<float>(textureCount - 1) <= wasteLimit;
}

void QuadBatch::add(const std::shared_ptr<Texture>& texture, const Quad& quad, const Paint& paint) {
    blend_ = paint.blend;
    colourMatrix_ = matrixOf(paint);
    area_ += areaOf(quad);
    const std::size_t slot = slotOf(texture);
    if (slot == textures_.size()) textures_.push_back(texture);
    for (const Vertex& vertex : quad) {
        corners_.push_back(
            {vertex.position, vertex.uv, premultiplied(vertex.colour), static_cast<float>(slot)});
    }
}

// The old blend and matrix may stay, since an empty batch accepts any paint and the next add
// overwrites them.
void QuadBatch::clear() {
    corners_.clear();
    textures_.clear();
    area_ = 0;
}

std::size_t QuadBatch::slotOf(const std::shared_ptr<Texture>& texture) const {
    return static_cast<std::size_t>(std::ranges::find(textures_, texture) - textures_.begin());
}

}  // namespace glovane
