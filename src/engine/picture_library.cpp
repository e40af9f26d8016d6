/*
 * Reads the picture index into frames and hands out copies of them with their textures. Each sound
 * line becomes an entry and declares its page to the page cache, but a page is loaded only when a
 * picture on it is asked for or the cache expects it. Names outside the index are tried as image
 * files. Without a renderer, names and sizes still work but there are no textures.
 */
#include "engine/picture_library.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/files.h"
#include "engine/picture_index.h"
#include "engine/renderer.h"

namespace glovane {
namespace {

constexpr std::string_view kNoPage = "-";

// Not streams: the index has thousands of lines, and every launch and every play-through reads it.
std::string_view takeUpTo(char separator, std::string_view& text) {
    // Without a separator find() gives npos and the whole text is taken. The min below then keeps
    // the prefix within the text, which ends up empty.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// Each field holds one finite number and nothing else.
bool readNumbers(std::string_view fields, std::initializer_list<float*> numbers) {
    for (float* number : numbers) {
        const std::string_view field = takeUpTo('\t', fields);
        const auto [end, fault] = std::from_chars(field.begin(), field.end(), *number);
        // Reading stops quietly at the first odd character, so "12x" is caught by the end test.
        // from_chars also accepts "inf" and "nan", hence the last test.
        if (fault != std::errc{} || end != field.end() || !std::isfinite(*number)) return false;
    }
    return true;
}

// A page that passes has sides above 0, which the division for the uv relies on.
bool fitsOnItsPage(Rect pixels, Size page) {
    return pixels.width > 0 && pixels.height > 0 && pixels.x >= 0 && pixels.y >= 0 &&
           pixels.x + pixels.width <= page.width && pixels.y + pixels.height <= page.height;
}

}  // namespace

PictureLibrary::PictureLibrary(Files& files, Renderer* renderer) : files_(files), renderer_(renderer) {
    // Must come before readIndex(), whose lines declare their pages here.
    if (renderer) pages_.emplace(files, *renderer);
    readIndex();
}

bool PictureLibrary::isIn(const std::string& folder) {
    return Files(folder).find(picture_index::kName).has_value();
}

void PictureLibrary::readIndex() {
    const auto index = files_.read(picture_index::kName);
    if (!index) return;
    // The lines are views into the index text, which has to live until the loop is done.
    const auto [lines, isWhole] = picture_index::linesOf(*index);
    isDamaged_ = !isWhole;
    for (std::string_view rest = lines; !rest.empty();) {
        if (!readLine(takeUpTo('\n', rest))) isDamaged_ = true;
    }
    // Each picture whose line is whole can still be drawn.
    if (isDamaged_) files_.reportDamaged(picture_index::kName);
}

bool PictureLibrary::readLine(std::string_view fields) {
    Entry entry;
    SpriteFrame& frame = entry.frame;
    Rect pixels;
    Size page;
    float pixelsPerUnit = 0;
    frame.name = takeUpTo('\t', fields);
    entry.page = takeUpTo('\t', fields);
    // The order is that of the columns in the index. Fields after the last are ignored.
    if (!readNumbers(fields,
                     {&frame.size.width, &frame.size.height, &frame.drawn.x, &frame.drawn.y, &pixels.x,
                      &pixels.y, &pixels.width, &pixels.height, &page.width, &page.height, &pixelsPerUnit}))
        return false;
    if (frame.size.width <= 0 || frame.size.height <= 0 || pixelsPerUnit <= 0) return false;
    // A picture without pixels has no page, and a page of 0 x 0.
    const bool hasPage = entry.page != kNoPage;
    if (hasPage && !fitsOnItsPage(pixels, page)) return false;
    if (hasPage) {
        // From pixels to units: 200 pixels at 2 a unit are drawn 100 wide. The uv are shares of
        // the page, so an x of 512 on a page 2048 wide is 0.25.
        frame.drawn.width = pixels.width / pixelsPerUnit;
        frame.drawn.height = pixels.height / pixelsPerUnit;
        frame.uv = {pixels.x / page.width, pixels.y / page.height, pixels.width / page.width,
                    pixels.height / page.height};
        if (pages_) pages_->declare(entry.page, page);
    }
    // If a name occurs twice, the first line is kept.
    entries_.emplace(std::string(frame.name), std::move(entry));
    return true;
}

SpriteFrame PictureLibrary::find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return fromFile(name);
    // A copy on purpose: a texture stored in the entry itself would count as a holder, and the
    // cache could never free the page.
    auto [frame, page] = found->second;
    if (pages_ && page != kNoPage) frame.texture = pages_->textureOf(page);
    return frame;
}

// Not cached: the one such picture comes from the Java side, which may replace the file at any time.
SpriteFrame PictureLibrary::fromFile(std::string_view name) {
    const auto path = files_.require(name);
    if (!path || !renderer_) return {};
    const Size size = renderer_->measurePicture(*path);
    if (size == Size{}) {
        files_.reportDamaged(name);
        return {};
    }
    // The file is one picture that fills its whole texture, drawn at one unit a pixel.
    return {std::string(name),
            size,
            {0, 0, size.width, size.height},
            {0, 0, 1, 1},
            renderer_->loadTexture(*path, nullptr)};
}

void PictureLibrary::prefetch() {
    if (pages_) pages_->prefetch();
}

// To be called once the old scenes have let go of their frames, as whatever is still held counts
// as in use.
void PictureLibrary::releaseUnused() {
    if (pages_) pages_->releaseUnused();
}

}  // namespace glovane
