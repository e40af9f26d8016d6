#include "platform/sdl/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace glovane {
namespace {

/// Large pictures get draw calls of their own, which spares a software rasteriser from sampling several
/// textures for each of their pixels, until a frame has made this many calls.
constexpr int kCallsToSpend = 24;
/// What one more draw call is worth, as a share of the window sampled for nothing.
constexpr float kPriceOfCall = 0.5f;
/// What pictures and render targets may take on the device. Labels come on top.
constexpr std::size_t kDeviceBytes = std::size_t{120} << 20;

}  // namespace

std::shared_ptr<Texture> GlRenderer::loadTexture(const std::string& path, std::function<void()> onDamaged) {
    auto texture = std::make_shared<GlTexture>(statistics_);
    texture->path = path;
    texture->onDamaged = std::move(onDamaged);
    texture->decoding = decoders_.start(path);
    std::erase_if(pictures_, [](const auto& picture) { return picture.expired(); });
    pictures_.push_back(texture);
    return texture;
}

Size GlRenderer::measurePicture(const std::string& path) {
    const Image image = decodeImage(path);
    return {static_cast<float>(image.width()), static_cast<float>(image.height())};
}

std::shared_ptr<Texture> GlRenderer::makeTexture(int width, int height,
                                                 std::span<const std::uint8_t> pixels) {
    auto texture = std::make_shared<GlTexture>(statistics_);
    texture->upload(width, height, pixels.data());
    return texture;
}

std::shared_ptr<Texture> GlRenderer::makeTarget() {
    auto texture = std::make_shared<GlTexture>(statistics_);
    makeRoomFor(static_cast<std::size_t>(width_) * height_ * Image::kBytesPerPixel);
    texture->becomeTarget(width_, height_);
    return texture;
}

void GlRenderer::setTarget(const std::shared_ptr<Texture>& target) {
    if (target == target_) return;
    flush();
    target_ = std::static_pointer_cast<GlTexture>(target);
}

void GlRenderer::clear(Colour colour) {
    batch_.clear();
    const DriverTimer timer(*statistics_);
    bindTarget();
    const float alpha = static_cast<float>(colour.alpha) / 255;
    const auto channel = [alpha](std::uint8_t value) { return static_cast<float>(value) / 255 * alpha; };
    glClearColor(channel(colour.red), channel(colour.green), channel(colour.blue), alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::drawQuad(const std::shared_ptr<Texture>& texture, const Quad& quad, const Paint& paint) {
    if (!texture || !isInView(quad)) return;
    auto& drawn = static_cast<GlTexture&>(*texture);
    drawn.lastDrawn = frame_;
    if (drawn.decoding) decoders_.hurry(drawn.decoding);
    // A batch waits for its pictures together, so one that is still loading is better not split.
    const bool maySplit = callsThisFrame_ < kCallsToSpend && !isLoading();
    const float wasteLimit = maySplit ? kPriceOfCall * designSize_.width * designSize_.height
                                      : std::numeric_limits<float>::infinity();
    if (!batch_.accepts(texture, quad, paint, wasteLimit)) flush();
    batch_.add(texture, quad, paint);
}

void GlRenderer::finishFrame() {
    flush();
    callsThisFrame_ = 0;
    ++frame_;
    const DriverTimer timer(*statistics_);
    glFlush();
}

void GlRenderer::setDesignSize(Size size) {
    flush();
    designSize_ = size;
}

Size GlRenderer::pixelSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

void GlRenderer::setPixelSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

Image GlRenderer::readFrame() {
    setTarget(nullptr);
    flush();
    const DriverTimer timer(*statistics_);
    bindTarget();
    Image image(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(image.row(y), image.row(height_ - 1 - y));
    return image;
}

bool GlRenderer::isLoading() const {
    return std::ranges::any_of(batch_.textures(), [](const auto& texture) {
        return static_cast<const GlTexture&>(*texture).decoding != nullptr;
    });
}

bool GlRenderer::isInView(const Quad& quad) const {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return right > 0 && top > 0 && left < designSize_.width && bottom < designSize_.height;
}

void GlRenderer::bindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target_ ? target_->framebuffer() : 0);
    glViewport(0, 0, target_ ? target_->width() : width_, target_ ? target_->height() : height_);
}

void GlRenderer::flush() {
    if (batch_.isEmpty()) return;
    for (const auto& texture : batch_.textures()) finishLoading(static_cast<GlTexture&>(*texture));
    {
        const DriverTimer timer(*statistics_);
        bindTarget();
        pipeline_.draw(batch_, designSize_, target_ != nullptr);
    }
    batch_.clear();
    ++statistics_->drawCalls;
    ++callsThisFrame_;
}

// Only a picture that is drawn goes to the device; one loaded on a guess may never be.
void GlRenderer::finishLoading(GlTexture& texture) {
    if (!texture.decoding) return;
    const Image image = decoders_.take(texture.decoding);
    texture.decoding.reset();
    if (!image.surface() && texture.onDamaged) std::exchange(texture.onDamaged, nullptr)();
    makeRoomFor(image.pixels().size());
    texture.upload(image.width(), image.height(), image.pixels().data());
}

// A level holds the pictures of all its views, but shows one view at a time. Those longest out of sight give
// way, and are decoded again at once so that showing them later does not have to wait.
void GlRenderer::makeRoomFor(std::size_t bytes) {
    while (statistics_->textureBytes + bytes > kDeviceBytes) {
        std::shared_ptr<GlTexture> oldest;
        for (const auto& each : pictures_) {
            const auto picture = each.lock();
            if (!picture || picture->name() == 0 || picture->lastDrawn >= frame_ - 1) continue;
            if (!oldest || picture->lastDrawn < oldest->lastDrawn) oldest = picture;
        }
        if (!oldest) return;
        oldest->leaveDevice();
        oldest->decoding = decoders_.start(oldest->path);
    }
}

}  // namespace glovane
