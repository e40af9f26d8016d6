#include "engine/picture_library.h"

#include <sstream>

#include "engine/files.h"
#include "engine/renderer.h"

namespace glovane {
namespace {

constexpr float kPixelsPerUnit = 2;
constexpr std::string_view kIndex = "pictures.index";
constexpr std::string_view kNoPage = "-";

}  // namespace

PictureLibrary::PictureLibrary(Files& files, Renderer* renderer) : files_(files), renderer_(renderer) {
    if (renderer) pages_.emplace(files, *renderer);
    readIndex();
}

bool PictureLibrary::isIn(const std::string& folder) {
    return Files(folder).find(kIndex).has_value();
}

void PictureLibrary::readIndex() {
    std::istringstream index(files_.read(kIndex).value_or(""));
    for (std::string line; std::getline(index, line);) {
        std::istringstream fields(line);
        Entry entry;
        SpriteFrame& frame = entry.frame;
        Rect pixels;
        Size page;
        std::getline(fields, frame.name, '\t');
        std::getline(fields, entry.page, '\t');
        fields >> frame.size.width >> frame.size.height >> frame.drawn.x >> frame.drawn.y >> pixels.x >>
            pixels.y >> pixels.width >> pixels.height >> page.width >> page.height;
        if (!fields) continue;
        if (entry.page != kNoPage) {
            frame.drawn.width = pixels.width / kPixelsPerUnit;
            frame.drawn.height = pixels.height / kPixelsPerUnit;
            frame.uv = {pixels.x / page.width, pixels.y / page.height, pixels.width / page.width,
                        pixels.height / page.height};
            if (pages_) pages_->declare(entry.page, page);
        }
        entries_.emplace(frame.name, entry);
    }
}

SpriteFrame PictureLibrary::find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return fromFile(name);
    auto [frame, page] = found->second;
    if (pages_ && page != kNoPage) frame.texture = pages_->textureOf(page);
    return frame;
}

// Not cached: the one such picture comes from the Java side, which may replace the file at any time.
SpriteFrame PictureLibrary::fromFile(std::string_view name) {
    const auto path = files_.require(name);
    if (!path || !renderer_) return {};
    const Size size = renderer_->measurePicture(*path);
    if (size == Size{}) return {};
    return {std::string(name),
            size,
            {0, 0, size.width, size.height},
            {0, 0, 1, 1},
            renderer_->loadTexture(*path)};
}

void PictureLibrary::releaseUnused() {
    if (pages_) pages_->releaseUnused();
}

}  // namespace glovane
