#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/sprite_frame.h"

namespace glovane {

class Files;
class Renderer;

/// Turns names into pictures: the sprite-frame cache, read from the exporter's index, and the textures behind
/// it.
class PictureLibrary {
public:
    PictureLibrary(Files& files, Renderer* renderer);

    bool isEmpty() const { return entries_.empty(); }
    /// The exported picture of that name, else the image file of that name, else an empty frame.
    SpriteFrame find(std::string_view name);
    /// Frees the textures that nothing shows any more.
    void releaseUnused();

private:
    struct Entry {
        SpriteFrame frame;
        std::string page;
    };

    void readIndex();
    std::shared_ptr<Texture> textureOf(const std::string& file);

    Files& files_;
    Renderer* renderer_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace glovane
