#pragma once

#include "common/spare/sprite_notes.h"
#include "engine/sprite.h"

namespace glovane {

/// The exported picture of that name, else the image file of that name, else an empty frame.
SpriteFrame getSpriteFrame(std::string_view name);

/// The game's sprite: it takes its pictures by name, and is empty where there is no such picture.
class MSSprite : public Sprite, public SpriteNotes {
public:
    MSSprite() = default;
    explicit MSSprite(std::string_view name) : Sprite(getSpriteFrame(name)) {}

    static std::unique_ptr<MSSprite> create(std::string_view name = {});

    void setTexture(std::string_view name) { setFrame(getSpriteFrame(name)); }
    /// As setTexture, and tells whether there is such a picture.
    bool initWithFile(std::string_view name);
};

}  // namespace glovane
