#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace glovane::art {

/// A rectangle of pixels, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as cairo keeps them: premultiplied 0xAARRGGBB, rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * width_; }

    /// The part that shows, with one clear pixel around it where there is room, so that filtering keeps
    /// its outline soft. Empty if nothing shows.
    PixelRect visibleBounds() const;
    Image cropped(const PixelRect& rect) const;
    /// Copies `source` to (x, y) and repeats its outermost pixels `border` times all round.
    void paste(const Image& source, int x, int y, int border);
    /// Writes RGBA with straight alpha.
    void savePng(const std::filesystem::path& file) const;
    /// Writes a page in the game's own format.
    void savePage(const std::filesystem::path& file) const;
    /// Reads what savePage wrote; empty if the file is damaged.
    static Image loadPage(const std::filesystem::path& file);

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace glovane::art
