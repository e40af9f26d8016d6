/*
 * Finds pictures by name and hands them to sprites as frames.
 */
#include "common/ms_sprite.h"

#include "engine/engine.h"

namespace glovane {

SpriteFrame getSpriteFrame(std::string_view name) {
    return engine().pictures().find(name);
}

std::unique_ptr<MSSprite> MSSprite::create(std::string_view name) {
    return std::make_unique<MSSprite>(name);
}

// The new frame is set even when this returns false.
bool MSSprite::initWithFile(std::string_view name) {
    setTexture(name);
    return contentSize() != Size{};
}

}  // namespace glovane
