#pragma once

#include "engine/renderer.h"
#include "platform/sdl/decoder_pool.h"
#include "platform/sdl/render_statistics.h"

namespace glovane {

/// A texture of the graphics device, which may also be drawn into.
class GlTexture : public Texture {
public:
    /// The statistics live as long as the context, so they also tell whether there is anything left to free.
    explicit GlTexture(std::weak_ptr<RenderStatistics> statistics) : statistics_(std::move(statistics)) {}
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override { leaveDevice(); }

    /// Gives the texture its size and, unless null, its pixels. An impossible size leaves it transparent.
    void upload(int width, int height, const std::uint8_t* pixels);
    /// Makes it a transparent render target. Leaves its framebuffer bound.
    void becomeTarget(int width, int height);
    /// Frees its pixels on the device; a later upload brings it back.
    void leaveDevice();

    unsigned name() const { return name_; }
    unsigned framebuffer() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Set while the pixels are still with the decoders.
    DecoderPool::Ticket decoding;
    /// For a picture file: where it can be read again, and the number of the frame that last drew it.
    std::string path;
    long lastDrawn = 0;
    /// Called when the file turns out to be no picture.
    std::function<void()> onDamaged;

private:
    std::size_t bytes() const;

    std::weak_ptr<RenderStatistics> statistics_;
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace glovane
