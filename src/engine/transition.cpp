/*
 * Draws one moment of the change between two scenes. A fade renders a single scene into the
 * scratch texture and shows it dimmed. Any other kind draws the outgoing scene directly and lays
 * the incoming one over it, from the scratch texture, as a soft-edged disc.
 */
#include "engine/transition.h"

#include <cmath>
#include <numbers>

#include "engine/drawing.h"
#include "engine/layer.h"

namespace glovane {
namespace {

void drawAside(Renderer& renderer, Scene& scene, const std::shared_ptr<Texture>& scratch) {
    renderer.setTarget(scratch);
    renderer.clear({0, 0, 0, 255});
    drawTree(renderer, scene);
    renderer.setTarget(nullptr);
}

/// The disc is measured in pixels, so that it stays round in a stretched window.
void drawDisc(Renderer& renderer, const std::shared_ptr<Texture>& picture, Size window, float share) {
    constexpr int kSegments = 96;
    const Size pixels = renderer.pixelSize();
    const float cornerDistance = distance({}, pixels.centre());
    const float softness = cornerDistance / 24;
    // Growing past the corner by the soft edge lets the opaque part reach it at the end. In 800 by
    // 600 pixels the corner is 500 away and the edge about 21 wide, so share 1 gives radii of
    // about 521 and 500.
    const float outer = share * (cornerDistance + softness);
    const float inner = std::max(outer - softness, 0.f);

    const auto vertex = [&](int segment, float radius, std::uint8_t alpha) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
        const Vec2 at{0.5f + std::cos(angle) * radius / pixels.width,
                      0.5f + std::sin(angle) * radius / pixels.height};
        return Vertex{{at.x * window.width, at.y * window.height}, {at.x, 1 - at.y}, {.alpha = alpha}};
    };
    for (int i = 0; i < kSegments; ++i) {
        const Vertex first = vertex(i, inner, 255);
        const Vertex second = vertex(i + 1, inner, 255);
        // The repeated corner folds this quad into a triangle of the opaque centre; the next quad
        // fades from opaque to clear.
        renderer.drawQuad(picture, {vertex(i, 0, 255), first, second, second}, {});
        renderer.drawQuad(picture, {first, vertex(i, outer, 0), vertex(i + 1, outer, 0), second}, {});
    }
}

}  // namespace

void drawTransition(Renderer& renderer, Transition::Kind kind, float share, Scene& outgoing, Scene& incoming,
                    const std::shared_ptr<Texture>& scratch) {
    const Size window = incoming.contentSize();
    if (kind == Transition::Kind::Fade) {
        drawAside(renderer, share < 0.5f ? outgoing : incoming, scratch);
        // Falls from 255 to 0 at half way and rises again, so the scenes are swapped while the
        // picture is black.
        const auto light = static_cast<std::uint8_t>(255 * std::abs(2 * share - 1));
        drawTarget(renderer, scratch, window, {}, {light, light, light, 255});
    } else {
        drawTree(renderer, outgoing);
        drawAside(renderer, incoming, scratch);
        // Eases the growth at both ends: 0.25 becomes about 0.16, and 0.5 stays 0.5.
        drawDisc(renderer, scratch, window, share * share * (3 - 2 * share));
    }
}

}  // namespace glovane
