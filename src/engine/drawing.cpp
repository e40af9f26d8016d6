/*
 * Draws a node tree in two passes: `collect` lists what can be seen, in tree order, and `drawTree`
 * sorts that list by global order and draws it. Pictures and render targets become textured quads
 * through `drawPicture`.
 */
#include "engine/drawing.h"

#include <algorithm>

namespace glovane {
namespace {

struct Placed {
    Node* node;
    Transform toTarget;
};

void collect(Node& node, const Transform& parentToTarget, std::vector<Placed>& out) {
    // A hidden or flattened node takes its whole subtree with it, while one of opacity 0 is left
    // out alone and its children are still listed.
    if (!node.isVisible()) return;
    const Transform toTarget = parentToTarget * node.toParent();
    if (toTarget.isFlat()) return;
    const auto& children = node.children();
    auto child = children.begin();
    // Children below 0 go behind their parent. The loop stops at the first that is not, so it
    // counts on the children being sorted by `zOrder`.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collect(**child, toTarget, out);
    if (node.opacity() > 0) out.push_back({&node, toTarget});
    for (; child != children.end(); ++child) collect(**child, toTarget, out);
}

}  // namespace

void drawTree(Renderer& renderer, Node& root) {
    std::vector<Placed> nodes;
    collect(root, {}, nodes);
    const auto globalZ = [](const Placed& placed) { return placed.node->globalZOrder(); };
    // The sort must be stable: nodes of equal global order keep their tree order.
    if (!std::ranges::is_sorted(nodes, {}, globalZ)) std::ranges::stable_sort(nodes, {}, globalZ);
    for (const Placed& placed : nodes) placed.node->draw(renderer, placed.toTarget);
}

void drawPicture(Renderer& renderer, const SpriteFrame& picture, const Transform& toTarget, Colour colour,
                 const Paint& paint) {
    if (!picture.texture) return;
    const Rect& drawn = picture.drawn;
    const auto corner = [&](Vec2 point) {
        return Vertex{toTarget.apply(point), picture.uvAt(point), colour};
    };
    renderer.drawQuad(picture.texture,
                      {corner({drawn.x, drawn.y}), corner({drawn.right(), drawn.y}),
                       corner({drawn.right(), drawn.top()}), corner({drawn.x, drawn.top()})},
                      paint);
}

void drawTarget(Renderer& renderer, const std::shared_ptr<Texture>& target, Size area,
                const Transform& toTarget, Colour colour) {
    const SpriteFrame whole{.drawn = {0, 0, area.width, area.height}, .uv = {0, 0, 1, 1}, .texture = target};
    drawPicture(renderer, whole, toTarget, colour);
}

}  // namespace glovane
