#pragma once

namespace glovane {

/// A point or a displacement in design units; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

float distance(Vec2 a, Vec2 b);

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle from its lower-left corner. Its edges belong to it; an empty one contains and
/// meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    bool intersectsCircle(Vec2 centre, float radius) const;
};

/// An affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// True when the map squashes the plane, as a scale of 0 does.
    constexpr bool isFlat() const { return a * d - b * c == 0; }
    /// The point that maps to `p`. A flat map has none and answers with one far outside any box.
    Vec2 applyInverse(Vec2 p) const;
    /// The upright hull of the mapped rectangle.
    Rect hull(const Rect& rect) const;

    /// Applies `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

}  // namespace glovane
