#include "engine/picture_library.h"

#include <sstream>

#include "engine/files.h"
#include "engine/renderer.h"

namespace glovane {
namespace {

constexpr float kPixelsPerUnit = 2;
constexpr std::string_view kNoPage = "-";

}  // namespace

PictureLibrary::PictureLibrary(Files& files, Renderer* renderer) : files_(files), renderer_(renderer) {
    readIndex();
}

void PictureLibrary::readIndex() {
    std::istringstream index(files_.read("pictures.index").value_or(""));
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
        }
        entries_.emplace(frame.name, entry);
    }
}

SpriteFrame PictureLibrary::find(std::string_view name) {
    if (const auto found = entries_.find(name); found != entries_.end()) {
        SpriteFrame frame = found->second.frame;
        if (found->second.page != kNoPage) frame.texture = textureOf(found->second.page);
        return frame;
    }
    const auto path = files_.require(name);
    if (!path || !renderer_) return {};
    const Size size = renderer_->measurePicture(*path);
    return {std::string(name), size, {0, 0, size.width, size.height}, {0, 0, 1, 1}, textureOf(*path)};
}

std::shared_ptr<Texture> PictureLibrary::textureOf(const std::string& file) {
    if (!renderer_) return nullptr;
    auto& texture = textures_[file];
    if (!texture) {
        if (const auto path = files_.require(file)) texture = renderer_->loadTexture(*path);
    }
    return texture;
}

void PictureLibrary::releaseUnused() {
    std::erase_if(textures_, [](const auto& named) { return named.second.use_count() <= 1; });
}

}  // namespace glovane
