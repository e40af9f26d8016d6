#pragma once

#include <vector>

#include "engine/geometry.h"

namespace glovane {

class Node;

/// Where a node's position lies in the level's space.
Vec2 placeOf(const Node& node);

/// Something to hit, in the level's space: a point, a rectangle, or a node's box as it is when tested.
class Area {
public:
    Area(Vec2 point) : box_{point.x, point.y, 0, 0}, isPoint_(true) {}
    Area(Rect box) : box_(box) {}
    Area(const Node& node) : node_(&node) {}

    bool meets(const Area& other) const;
    bool meetsCircle(Vec2 centre, float radius) const;
    /// The point itself, a rectangle's centre or a node's position.
    Vec2 place() const;

private:
    Rect box() const;

    Rect box_;
    const Node* node_ = nullptr;
    bool isPoint_ = false;
};

using Areas = std::vector<Area>;
using Points = std::vector<Vec2>;

/// Checkpoints and probes are measured in cotton pads ("KS_CottonForErase.png") or dots ("TS_LeftDot1.png").
constexpr Size pad(float scale) {
    return {160 * scale, 160 * scale};
}
constexpr Size dot(float scale) {
    return {28 * scale, 28 * scale};
}
constexpr Size square(float side) {
    return {side, side};
}

Areas boxesAround(const Points& points, Size size);
Areas spots(const Points& points);

template <class T>
Areas boxesOf(const std::vector<T*>& nodes) {
    Areas areas;
    for (const T* node : nodes) areas.emplace_back(*node);
    return areas;
}

}  // namespace glovane
