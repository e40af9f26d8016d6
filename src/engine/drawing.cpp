#include "engine/drawing.h"

#include <algorithm>

namespace glovane {
namespace {

struct Placed {
    Node* node;
    Transform toTarget;
};

void collect(Node& node, const Transform& parentToTarget, std::vector<Placed>& out) {
    if (!node.isVisible()) return;
    const Transform toTarget = parentToTarget * node.toParent();
    if (toTarget.isFlat()) return;
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collect(**child, toTarget, out);
    if (node.opacity() > 0) out.push_back({&node, toTarget});
    for (; child != children.end(); ++child) collect(**child, toTarget, out);
}

}  // namespace

void drawTree(Renderer& renderer, Node& root) {
    std::vector<Placed> nodes;
    collect(root, {}, nodes);
    const auto globalZ = [](const Placed& placed) { return placed.node->globalZOrder(); };
    if (!std::ranges::is_sorted(nodes, {}, globalZ)) std::ranges::stable_sort(nodes, {}, globalZ);
    for (const Placed& placed : nodes) placed.node->draw(renderer, placed.toTarget);
}

void drawTarget(Renderer& renderer, const std::shared_ptr<Texture>& target, Size area,
                const Transform& toTarget, Colour colour) {
    const auto corner = [&](float x, float y) {
        return Vertex{toTarget.apply({x * area.width, y * area.height}), {x, 1 - y}, colour};
    };
    renderer.drawQuad(target, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, {});
}

}  // namespace glovane
