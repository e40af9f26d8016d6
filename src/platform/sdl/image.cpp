#include "platform/sdl/image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>

#include "engine/log.h"

namespace glovane {
namespace {

/// Left to itself SDL_image sets its decoders up on first use, which is not safe from two threads.
void prepareDecoders() {
    [[maybe_unused]] static const int prepared = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void premultiply(std::span<std::uint8_t> pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        if (alpha == 0) {
            std::memset(pixel, 0, Image::kBytesPerPixel);
            continue;
        }
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

}  // namespace

Colour Image::at(int x, int y) const {
    const auto* pixel = &pixels.at(static_cast<std::size_t>(y * width + x) * kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Image decodeImage(const std::string& path) {
    prepareDecoders();
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        logDebug(fmt::format("Cannot decode {}: {}", path, IMG_GetError()));
        return {};
    }
    // Rows of four-byte pixels need no padding, so the surface is one block.
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    Image image{surface->w, surface->h, {first, first + std::ptrdiff_t{surface->pitch} * surface->h}};
    premultiply(image.pixels);
    return image;
}

Surface viewAsSurface(const Image& image) {
    if (image.isEmpty()) return {nullptr, SDL_FreeSurface};
    auto* pixels = const_cast<std::uint8_t*>(image.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                               static_cast<int>(image.pitch()), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

bool savePng(const Image& image, const std::string& path) {
    prepareDecoders();
    const Surface surface = viewAsSurface(image);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace glovane
