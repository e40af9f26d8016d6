/*
 * Paints nodes into an off-screen target, made at the first paint, and draws that target as one
 * picture with this node's opacity.
 */
#include "engine/render_texture.h"

#include "engine/drawing.h"
#include "engine/engine.h"

namespace glovane {

RenderTexture::RenderTexture() {
    setContentSize(engine().windowSize());
    setAnchor({0.5f, 0.5f});
}

void RenderTexture::paint(Node& node) {
    Renderer* renderer = engine().renderer();
    if (!renderer) return;
    if (!target_) target_ = renderer->makeTarget();
    // The target stays chosen afterwards; Stage::draw goes back to the window before it draws.
    renderer->setTarget(target_);
    drawTree(*renderer, node);
}

void RenderTexture::draw(Renderer& renderer, const Transform& toTarget) {
    if (!target_) return;
    drawTarget(renderer, target_, contentSize(), toTarget, {.alpha = static_cast<std::uint8_t>(opacity())});
}

}  // namespace glovane
