#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/gl_renderer.h"

namespace glovane {

class Node;

/// What a run holds alive at one moment. Taken at the same point of two rounds of play, it shows what a round
/// leaves behind that a leak checker cannot see, because something still holds it.
struct Census {
    std::size_t nodes = 0;
    std::size_t textures = 0;
    std::size_t textureBytes = 0;

    /// What has grown since `earlier`, or nothing.
    std::string growthSince(const Census& earlier) const;
};

/// The nodes of the tree under `root`, itself included.
std::size_t countNodes(const Node& root);

/// Passes everything on to the window's renderer, and keeps count of the textures it has made that are still
/// alive, whoever holds them.
class CountingRenderer : public Renderer {
public:
    explicit CountingRenderer(GlRenderer& renderer) : renderer_(renderer) {}

    std::shared_ptr<Texture> loadTexture(const std::string& path, std::function<void()> onDamaged) override;
    Size measurePicture(const std::string& path) override { return renderer_.measurePicture(path); }
    std::shared_ptr<Texture> makeTexture(int width, int height,
                                         std::span<const std::uint8_t> pixels) override;
    std::shared_ptr<Texture> makeTarget() override;

    void setTarget(const std::shared_ptr<Texture>& target) override { renderer_.setTarget(target); }
    void clear(Colour colour) override { renderer_.clear(colour); }
    void drawQuad(const std::shared_ptr<Texture>& texture, const Quad& quad, const Paint& paint) override {
        renderer_.drawQuad(texture, quad, paint);
    }
    void finishFrame() override { renderer_.finishFrame(); }
    void setDesignSize(Size size) override { renderer_.setDesignSize(size); }
    Size pixelSize() const override { return renderer_.pixelSize(); }

    std::size_t liveTextures() const;
    /// On the device now.
    std::size_t textureBytes() const { return renderer_.statistics().textureBytes; }

private:
    std::shared_ptr<Texture> counted(std::shared_ptr<Texture> texture);

    GlRenderer& renderer_;
    std::vector<std::weak_ptr<Texture>> made_;
};

}  // namespace glovane
