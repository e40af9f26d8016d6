#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/page_cache.h"
#include "engine/sprite_frame.h"

namespace glovane {

/// Turns names into pictures: the sprite-frame cache, read from the exporter's index, and the textures behind
/// it.
class PictureLibrary {
public:
    PictureLibrary(Files& files, Renderer* renderer);

    /// Whether pictures have been exported to the folder.
    static bool isIn(const std::string& folder);

    /// Whether the index names pictures and is whole. Without that the game cannot be played: a menu whose
    /// buttons are lost cannot even be left.
    bool isUsable() const { return !entries_.empty() && !isDamaged_; }
    /// The exported picture of that name, else the image file of that name, else an empty frame.
    SpriteFrame find(std::string_view name);
    /// Starts loading pictures that are about to be shown, so that their first frame does not wait for them.
    void preload(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) find(name);
    }
    /// Frees the textures that only scenes now gone needed.
    void releaseUnused();
    /// Starts loading the pages that are likely to be needed next.
    void prefetch();

private:
    struct Entry {
        SpriteFrame frame;
        std::string page;
    };

    void readIndex();
    /// False for a line that cannot be drawn, which is taken for a sign of damage.
    bool readLine(std::string_view fields);
    SpriteFrame fromFile(std::string_view name);

    Files& files_;
    Renderer* renderer_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool isDamaged_ = false;
    /// Absent without a renderer.
    std::optional<PageCache> pages_;
};

}  // namespace glovane
