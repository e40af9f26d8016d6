/*
 * Tests upright rectangles for hits and overlaps, and composes, inverts and bounds affine maps. It
 * keeps no state. Empty rectangles and flat maps are sorted out before the arithmetic that can't
 * take them.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace glovane {

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Rect::contains(Vec2 point) const {
    return !isEmpty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
    return !isEmpty() && !other.isEmpty() && other.x <= right() && x <= other.right() && other.y <= top() &&
           y <= other.top();
}

bool Rect::intersectsCircle(Vec2 centre, float radius) const {
    if (isEmpty()) return false;
    // The rectangle's nearest point to the centre, or the centre itself if inside. For a 10 by 10
    // box at the origin and a centre of (13, 14) it is (10, 10), which is 5 away.
    const Vec2 nearest{std::clamp(centre.x, x, right()), std::clamp(centre.y, y, top())};
    return distance(nearest, centre) <= radius;
}

Vec2 Transform::applyInverse(Vec2 p) const {
    if (isFlat()) return {-1e9f, -1e9f};
    const float determinant = a * d - b * c;
    const Vec2 q{p.x - tx, p.y - ty};
    return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
}

Rect Transform::hull(const Rect& rect) const {
    const Vec2 p = apply({rect.x, rect.y});
    if (isFlat() || rect.isEmpty()) return {p.x, p.y, 0, 0};
    // The mapped sides; their negative parts move the corner. Mirrored by a = -1, a width of 10
    // gives across.x = -10, so the left edge moves 10 to the left and the width stays 10.
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {p.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            p.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    const Vec2 origin = outer.apply({inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace glovane
