#pragma once

#include "engine/node.h"
#include "engine/renderer.h"

namespace glovane {

/// Draws the node and its children into the renderer's present target, as if its parent were the window.
void drawTree(Renderer& renderer, Node& root);

/// Draws a render target over the whole of `area`.
void drawTarget(Renderer& renderer, const std::shared_ptr<Texture>& target, Size area,
                const Transform& toTarget, Colour colour);

}  // namespace glovane
