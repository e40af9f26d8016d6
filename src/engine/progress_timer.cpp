/*
 * Shows the share of a sprite's picture that a percentage stands for, as a bar or as a sweep. The
 * bar turns the percentage into a rectangle and leaves the clipping to Sprite::drawPart. The sweep
 * builds its own triangles between the centre and the rim of the trimmed picture.
 */
#include "engine/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/renderer.h"

namespace glovane {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Where a ray from `centre`, `angle` clockwise from straight up, leaves the rectangle.
Vec2 rimPoint(const Rect& rect, Vec2 centre, float angle) {
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    const float roomX = ray.x > 0 ? rect.right() - centre.x : centre.x - rect.x;
    const float roomY = ray.y > 0 ? rect.top() - centre.y : centre.y - rect.y;
    // Compares roomX / |ray.x| with roomY / |ray.y|, multiplied out so that a ray along an axis
    // divides by no zero.
    const bool leavesSideways = roomX * std::abs(ray.y) < roomY * std::abs(ray.x);
    return centre +
           ray * (leavesSideways ? roomX / std::abs(ray.x) : roomY / std::max(std::abs(ray.y), 1e-6f));
}

}  // namespace

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.f, 100.f);
}

void BarTimer::draw(Renderer& renderer, const Transform& toTarget) {
    const auto span = [this](float midpoint, float rate, float whole) {
        // Rate 0 gives the whole length, rate 1 the percentage's share. The cap at 1 keeps 1 -
        // length, the upper bound of the next clamp, from falling below 0.
        const float length = std::clamp(std::lerp(1.f, percentage() / 100, rate), 0.f, 1.f);
        // Pushed back inside the picture: at 25 % with midpoint 1 and rate 1, 0.875 becomes 0.75,
        // so the right quarter shows.
        return std::pair{std::clamp(midpoint - length / 2, 0.f, 1 - length) * whole, length * whole};
    };
    const auto [x, width] = span(growth_.midpoint.x, growth_.changeRate.x, contentSize().width);
    const auto [y, height] = span(growth_.midpoint.y, growth_.changeRate.y, contentSize().height);
    drawPart(renderer, toTarget, {x, y, width, height}, {});
}

void RadialTimer::draw(Renderer& renderer, const Transform& toTarget) {
    const Rect& drawn = frame().drawn;
    const Vec2 centre = contentSize().centre();
    if (!frame().texture || !drawn.contains(centre)) return;
    const auto vertex = [&](Vec2 point) {
        return Vertex{toTarget.apply(point), frame().uvAt(point), tint()};
    };
    const auto angleTo = [&](float x, float y) {
        // With x passed first, atan2 measures clockwise from straight up; the added turn lifts its
        // negative angles above 0.
        return std::fmod(std::atan2(x - centre.x, y - centre.y) + kFullTurn, kFullTurn);
    };

    // One triangle up to each corner of the picture that the sweep has passed.
    const float sweep = kFullTurn * percentage() / 100;
    float from = 0;
    // In a square at 50 %, the pieces run from 0 to 45, 45 to 135 and 135 to 180 degrees. The full
    // turn closes the piece after the upper-left corner.
    for (const float corner : {angleTo(drawn.right(), drawn.top()), angleTo(drawn.right(), drawn.y),
                               angleTo(drawn.x, drawn.y), angleTo(drawn.x, drawn.top()), kFullTurn}) {
        if (from >= sweep) break;
        const Vertex end = vertex(rimPoint(drawn, centre, std::min(corner, sweep)));
        renderer.drawQuad(frame().texture, {vertex(centre), vertex(rimPoint(drawn, centre, from)), end, end},
                          {});
        from = corner;
    }
}

}  // namespace glovane
