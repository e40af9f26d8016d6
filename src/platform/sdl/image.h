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
    /// A transparent image whose pixels go back to the system as soon as it is freed, for pictures that
    /// are held only until they reach the graphics device. Without it the allocator keeps what decoder
    /// threads freed, and the process grows by the size of several pages.
    static Image mapped(int width, int height);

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
    struct Mapping {
        Mapping(void* start, std::size_t bytes) : start(start), bytes(bytes) {}
        Mapping(const Mapping&) = delete;
        Mapping& operator=(const Mapping&) = delete;
        ~Mapping();
        void* start;
        std::size_t bytes;
    };

    /// Outlives the surface that shows its pixels.
    std::unique_ptr<Mapping> mapping_;
    std::unique_ptr<SDL_Surface, Free> surface_;
};

/// Empty when the file is missing, cut short or no picture, which it leaves to the engine to report by the
/// file's name. Safe from any thread.
Image decodeImage(const std::string& path);

/// Returns whether the file was written.
[[nodiscard]] bool savePng(const Image& image, const std::string& path);

}  // namespace glovane
