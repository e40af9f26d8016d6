/*
 * Creates, fills and frees one OpenGL texture, with a framebuffer when it is to be drawn into. The
 * size doubles as the record of what the texture adds to the shared byte count, so size and count
 * change together.
 */
#include "platform/sdl/gl_texture.h"

#include <GLES2/gl2.h>

namespace glovane {

void GlTexture::leaveDevice() {
    const auto statistics = statistics_.lock();
    if (!statistics) return;
    const DriverTimer timer(*statistics);
    // Subtracted while the size is still known. The size is zeroed below, so a second call takes
    // off nothing and deletes only names of 0, which OpenGL ignores.
    statistics->textureBytes -= bytes();
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &name_);
    name_ = framebuffer_ = 0;
    width_ = height_ = 0;
}

// Makes a new name each time without freeing the old one, so a texture already on the device must
// go through leaveDevice first. The statistics must still be alive.
void GlTexture::upload(int width, int height, const std::uint8_t* pixels) {
    const auto statistics = statistics_.lock();
    const DriverTimer timer(*statistics);
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    // Without pixels a texture would be sampled as opaque black.
    static constexpr std::array<std::uint8_t, Image::kBytesPerPixel> kTransparent{};
    // With a limit of 4096, a picture of 5000 by 100 becomes a single transparent pixel and counts
    // as 4 bytes.
    const bool isPossible = width > 0 && height > 0 && width <= longestSide && height <= longestSide;
    width_ = isPossible ? width : 1;
    height_ = isPossible ? height : 1;

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples sizes that are not powers of two only with clamped edges and a filter
    // without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 isPossible ? pixels : kTransparent.data());
    statistics->textureBytes += bytes();
}

void GlTexture::becomeTarget(int width, int height) {
    upload(width, height, nullptr);
    const DriverTimer timer(*statistics_.lock());
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    // Storage made from null pixels has undefined content, so it is cleared before anything is
    // drawn over it.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::size_t GlTexture::bytes() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * Image::kBytesPerPixel;
}

}  // namespace glovane
