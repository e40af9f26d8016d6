#pragma once

#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sprite_frame.h"

namespace glovane {

/// Draws the node and its children into the renderer's present target, as if its parent were the window.
void drawTree(Renderer& renderer, Node& root);

/// Draws the whole picture, whose lower-left corner is the origin of `toTarget`.
void drawPicture(Renderer& renderer, const SpriteFrame& picture, const Transform& toTarget, Colour colour,
                 const Paint& paint = {});

/// Draws a render target over the whole of `area`.
void drawTarget(Renderer& renderer, const std::shared_ptr<Texture>& target, Size area,
                const Transform& toTarget, Colour colour);

}  // namespace glovane
