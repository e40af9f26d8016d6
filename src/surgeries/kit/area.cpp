/*
 * Tests whether points, rectangles and nodes meet, with all of them brought into the level's
 * space. A node's box and place are worked out afresh on each call, so an area follows its node as
 * it moves and must not outlive it.
 */
#include "surgeries/kit/area.h"

#include "engine/layer.h"

namespace glovane {
namespace {

/// Maps the space that the node is placed in to the level's, leaving out the scene's own scale.
Transform parentToLevel(const Node& node) {
    Transform transform;
    for (const Node* up = node.parent(); up && !dynamic_cast<const Scene*>(up); up = up->parent()) {
        // Each ancestor goes on the left, so the nearest parent's transform is applied first.
        transform = up->toParent() * transform;
    }
    return transform;
}

}  // namespace

Vec2 placeOf(const Node& node) {
    return parentToLevel(node).apply(node.position());
}

Rect Area::box() const {
    return node_ ? parentToLevel(*node_).hull(node_->boundingBox()) : box_;
}

Vec2 Area::place() const {
    return node_ ? placeOf(*node_) : box_.centre();
}

bool Area::meets(const Area& other) const {
    // A point, on either side, has to lie inside the other's box; two boxes need only overlap.
    if (isPoint_) return other.box().contains(place());
    return other.isPoint_ ? box().contains(other.place()) : box().intersects(other.box());
}

bool Area::meetsCircle(Vec2 centre, float radius) const {
    return isPoint_ ? distance(place(), centre) <= radius : box().intersectsCircle(centre, radius);
}

Areas boxesAround(const Points& points, Size size) {
    Areas areas;
    for (const Vec2 point : points) areas.emplace_back(Rect::around(point, size));
    return areas;
}

Areas spots(const Points& points) {
    return {points.begin(), points.end()};
}

}  // namespace glovane
