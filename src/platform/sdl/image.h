#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/colour.h"

struct SDL_Surface;

namespace glovane {

/// Premultiplied RGBA bytes, top row first.
struct Image {
    static constexpr std::size_t kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool isEmpty() const { return pixels.empty(); }
    std::size_t pitch() const { return static_cast<std::size_t>(width) * kBytesPerPixel; }
    std::span<std::uint8_t> row(int y) { return {&pixels[static_cast<std::size_t>(y) * pitch()], pitch()}; }
    Colour at(int x, int y) const;
};

/// Empty when the file is missing, cut short or no picture. Safe from any thread.
Image decodeImage(const std::string& path);

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Lends the pixels to SDL for reading. Null for an empty image.
Surface viewAsSurface(const Image& image);

/// Returns whether the file was written.
[[nodiscard]] bool savePng(const Image& image, const std::string& path);

}  // namespace glovane
