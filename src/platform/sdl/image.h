#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/colour.h"

struct SDL_Surface;

namespace glovane {

/// Premultiplied RGBA bytes, top row first. A default one is empty.
class Image {
public:
    static constexpr std::size_t kBytesPerPixel = 4;

    Image() = default;
    /// A transparent image.
    Image(int width, int height);
    /// Takes the surface over, which may be null, without copying pixels that are RGBA already.
    explicit Image(SDL_Surface* surface);

    int width() const;
    int height() const;
    std::span<std::uint8_t> pixels() const;
    std::span<std::uint8_t> row(int y) const;
    Colour at(int x, int y) const;
    /// Null for an empty image.
    SDL_Surface* surface() const { return surface_.get(); }

private:
    struct Free {
        void operator()(SDL_Surface* surface) const;
    };

    std::unique_ptr<SDL_Surface, Free> surface_;
};

/// Empty when the file is missing, cut short or no picture. Safe from any thread.
Image decodeImage(const std::string& path);

/// Returns whether the file was written.
[[nodiscard]] bool savePng(const Image& image, const std::string& path);

}  // namespace glovane
