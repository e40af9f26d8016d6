#pragma once

#include <optional>
#include <vector>

#include "engine/renderer.h"

namespace glovane {

/// Quads that can be drawn with one call: the same paint, and a few textures between them.
class QuadBatch {
public:
    /// Every GLES 2 device has this many texture units.
    static constexpr std::size_t kMostTextures = 8;
    static constexpr std::size_t kMostQuads = 4096;

    struct Corner {
        Vec2 position;
        Vec2 uv;
        Colour colour;  ///< Premultiplied.
        float slot;     ///< Which of the batch's textures it shows.
    };

    bool isEmpty() const { return corners_.empty(); }
    /// Whether the quad can join. A software rasteriser samples all of a batch's textures for each pixel;
    /// `wasteLimit` is the area, in square design units, that may be sampled for nothing.
    bool accepts(const std::shared_ptr<Texture>& texture, const Quad& quad, const Paint& paint,
                 float wasteLimit) const;
    void add(const std::shared_ptr<Texture>& texture, const Quad& quad, const Paint& paint);
    void clear();

    const std::vector<Corner>& corners() const { return corners_; }
    const std::vector<std::shared_ptr<Texture>>& textures() const { return textures_; }
    Blend blend() const { return blend_; }
    const std::optional<ColourMatrix>& colourMatrix() const { return colourMatrix_; }

private:
    std::size_t slotOf(const std::shared_ptr<Texture>& texture) const;

    std::vector<Corner> corners_;
    std::vector<std::shared_ptr<Texture>> textures_;
    Blend blend_ = Blend::Normal;
    std::optional<ColourMatrix> colourMatrix_;
    float area_ = 0;
};

}  // namespace glovane
