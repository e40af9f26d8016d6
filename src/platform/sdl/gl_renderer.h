/*
 * Declares the OpenGL side of the engine's renderer. Textures leave it as shared pointers and come
 * back through drawQuad with a quad and its paint. Between calls it holds a batch of quads, the
 * current target and the statistics in which each texture counts its bytes.
 */
#pragma once

#include "platform/sdl/gl_pipeline.h"
#include "platform/sdl/gl_texture.h"

namespace glovane {

/// Draws with OpenGL ES 2, in batches. The context must be current for as long as it lives.
class GlRenderer : public Renderer {
public:
    std::shared_ptr<Texture> loadTexture(const std::string& path, std::function<void()> onDamaged) override;
    Size measurePicture(const std::string& path) override;
    std::shared_ptr<Texture> makeTexture(int width, int height,
                                         std::span<const std::uint8_t> pixels) override;
    std::shared_ptr<Texture> makeTarget() override;

    void setTarget(const std::shared_ptr<Texture>& target) override;
    void clear(Colour colour) override;
    void drawQuad(const std::shared_ptr<Texture>& texture, const Quad& quad, const Paint& paint) override;
    void finishFrame() override;

    void setDesignSize(Size size) override;
    Size designSize() const { return designSize_; }
    Size pixelSize() const override;
    void setPixelSize(int width, int height);

    /// What has been drawn into the window and not yet presented.
    Image readFrame();
    RenderStatistics& statistics() { return *statistics_; }

private:
    bool isLoading() const;
    bool isInView(const Quad& quad) const;
    void bindTarget() const;
    void flush();
    void finishLoading(GlTexture& texture);
    void makeRoomFor(std::size_t bytes);

    // Declared first and so destroyed last: textures that batch_ and target_ let go of still find
    // it and free their names, while a texture that outlives the renderer finds it gone and makes
    // no OpenGL call.
    std::shared_ptr<RenderStatistics> statistics_ = std::make_shared<RenderStatistics>();
    DecoderPool decoders_;
    GlPipeline pipeline_;
    QuadBatch batch_;
    std::shared_ptr<GlTexture> target_;
    // Weak, so being listed here does not keep a picture alive.
    std::vector<std::weak_ptr<GlTexture>> pictures_;
    long frame_ = 0;
    Size designSize_{1, 1};
    int width_ = 1;
    int height_ = 1;
    int callsThisFrame_ = 0;
};

}  // namespace glovane
