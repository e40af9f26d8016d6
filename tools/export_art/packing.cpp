/*
 * Sorts images into empty ones, repeats, big ones and small ones, and finds each a place. Big
 * images become pages at once; small ones wait, tallest first, and are laid out in full at many
 * page widths, of which the best becomes the next page. That repeats until none wait, and repeats
 * of an image then take over the place of the first one.
 */
#include "export_art/packing.h"

#include <algorithm>
#include <span>

namespace glovane::art {
namespace {

constexpr int kPageSide = 2048;
// 524288 pixels: 1024 x 512 may still share a page, 1024 x 513 may not.
constexpr int kBigArea = kPageSide * kPageSide / 8;
// The gutter repeats a picture's outermost pixels. Those are clear, unless the frame cuts the drawing;
// then the cut stays solid under linear filtering, and panels and tiles show no seam.
constexpr int kGutter = 2;

/// A page being filled from the top, each box as high up as it will go.
class PageLayout {
public:
    explicit PageLayout(int widthLimit) : widthLimit_(widthLimit) {}

    // Tries the left edge and the right side of each box already placed, and keeps the highest
    // spot; on a tie the earlier candidate stays. The starting y of kPageSide means no spot yet,
    // so the height test below also catches an image too wide for the limit. A refusal leaves the
    // layout as it was, and smaller images can still be added.
    bool add(std::size_t index, const Image& image) {
        PixelRect box{0, kPageSide, image.width() + 2 * kGutter, image.height() + 2 * kGutter};
        const auto consider = [&](int x) {
            if (x + box.width > widthLimit_) return;
            const int y = freeBelow(x, box.width);
            if (y < box.y) box = {x, y, box.width, box.height};
        };
        consider(0);
        for (const Entry& entry : entries_) consider(entry.box.x + entry.box.width);
        if (box.y + box.height > kPageSide) return false;

        entries_.push_back({index, box});
        width_ = std::max(width_, box.x + box.width);
        height_ = std::max(height_, box.y + box.height);
        used_ += box.width * box.height;
        return true;
    }

    /// A page that holds more wins; between equals, the smaller.
    bool beats(const PageLayout& other) const {
        return used_ != other.used_ ? used_ > other.used_ : width_ * height_ < other.width_ * other.height_;
    }

    // The page is cut to what the boxes reach. Placements leave the gutter out, and the page
    // number is right because the page is appended last.
    void drawInto(Atlas& atlas, const std::vector<Image>& images) const {
        Image page(width_, height_);
        for (const auto& [index, box] : entries_) {
            const Image& image = images[index];
            const PixelRect rect{box.x + kGutter, box.y + kGutter, image.width(), image.height()};
            page.paste(image, rect.x, rect.y, kGutter);
            atlas.placements[index] = {int(atlas.pages.size()), rect};
        }
        atlas.pages.push_back(std::move(page));
    }

private:
    struct Entry {
        std::size_t index;
        PixelRect box;
    };

    // The lowest edge among the boxes that share columns with this span. Gaps above such a box are
    // not filled.
    int freeBelow(int x, int width) const {
        int y = 0;
        for (const auto& [index, box] : entries_) {
            if (box.x < x + width && x < box.x + box.width) y = std::max(y, box.y + box.height);
        }
        return y;
    }

    int widthLimit_;
    int width_ = 0;
    int height_ = 0;
    int used_ = 0;
    std::vector<Entry> entries_;
};

PageLayout bestPage(std::span<const std::size_t> waiting, const std::vector<Image>& images) {
    // Holds nothing, so any layout that took an image beats it. The first try, at full width,
    // always takes one, because isBig has kept out whatever cannot fit; pack's loop relies on this
    // to end.
    PageLayout best(0);
    for (int width = kPageSide; width > 0; width -= 64) {
        PageLayout layout(width);
        for (const std::size_t index : waiting) layout.add(index, images[index]);
        if (layout.beats(best)) best = layout;
    }
    return best;
}

bool isBig(const Image& image) {
    // Counts the gutter: a side of 2044 still fits, 2045 does not.
    return std::max(image.width(), image.height()) + 2 * kGutter > kPageSide ||
           image.width() * image.height() > kBigArea;
}

}  // namespace

Atlas pack(const std::vector<Image>& images) {
    Atlas atlas{.placements = std::vector<Placement>(images.size())};
    std::vector<std::size_t> firstAlike;
    std::vector<std::size_t> waiting;
    for (const Image& image : images) {
        const std::size_t index = firstAlike.size();
        // Finds the image itself if no earlier one is equal.
        firstAlike.push_back(std::ranges::find(images, image) - images.begin());
        if (image.empty() || firstAlike.back() != index) continue;
        if (isBig(image)) {
            atlas.placements[index] = {int(atlas.pages.size()), {0, 0, image.width(), image.height()}};
            atlas.pages.push_back(image);
        } else {
            waiting.push_back(index);
        }
    }

    // Stable, so images of equal height keep their given order and the same input packs the same
    // way.
    std::ranges::stable_sort(waiting, std::greater(),
                             [&](std::size_t index) { return images[index].height(); });
    while (!waiting.empty()) {
        bestPage(waiting, images).drawInto(atlas, images);
        // A page number of 0 or more marks what drawInto has just placed.
        std::erase_if(waiting, [&](std::size_t index) { return atlas.placements[index].page >= 0; });
    }
    // A first image points to itself, so copying in any order is correct.
    for (std::size_t index = 0; index < images.size(); ++index) {
        atlas.placements[index] = atlas.placements[firstAlike[index]];
    }
    return atlas;
}

}  // namespace glovane::art
