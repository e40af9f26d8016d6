#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/colour.h"
#include "engine/geometry.h"

namespace glovane {

/// Pixels held by the renderer, freed with their last holder.
class Texture {
public:
    virtual ~Texture() = default;
};

struct Vertex {
    Vec2 position;  ///< Design units.
    Vec2 uv;        ///< (0, 0) is the upper-left corner of any texture, a render target too.
    Colour colour;  ///< Multiplies the texture.
};

/// Corners in order round the outline. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// Row by row; multiplies red, green and blue.
using ColourMatrix = std::array<float, 9>;

struct Paint {
    Blend blend = Blend::Normal;
    const ColourMatrix* colourMatrix = nullptr;
};

/// What the engine needs of a graphics device. A platform implements it.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts decoding a picture file and returns at once; the first drawing waits for it. A file that
    /// cannot be decoded draws nothing, and that drawing calls `onDamaged` if it is set.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path,
                                                 std::function<void()> onDamaged) = 0;
    /// A picture file's size in pixels; empty when it cannot be decoded.
    virtual Size measurePicture(const std::string& path) = 0;
    /// From premultiplied RGBA bytes, top row first.
    virtual std::shared_ptr<Texture> makeTexture(int width, int height,
                                                 std::span<const std::uint8_t> pixels) = 0;
    /// A transparent texture that covers the window at its pixel density and can be drawn into.
    virtual std::shared_ptr<Texture> makeTarget() = 0;

    /// Where drawing goes from now on: a texture from makeTarget, or the window for null. Choosing the
    /// present target again costs nothing, so that a run of brush stamps stays one batch.
    virtual void setTarget(const std::shared_ptr<Texture>& target) = 0;
    virtual void clear(Colour colour) = 0;
    virtual void drawQuad(const std::shared_ptr<Texture>& texture, const Quad& quad, const Paint& paint) = 0;
    /// Hands everything drawn so far to the device.
    virtual void finishFrame() = 0;

    /// The size in design units that is stretched to the window.
    virtual void setDesignSize(Size size) = 0;
    /// The window's size in pixels.
    virtual Size pixelSize() const = 0;
};

}  // namespace glovane
