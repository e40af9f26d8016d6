/*
 * Makes actions that change a node bit by bit. But for `delay` and `animate` they are built on
 * `tween`, whose `start` function reads the node when a run begins, not when the action is made,
 * and returns what applies each share of the change. Movement goes through `follow`, so several
 * movements can add up on one node. Shares may fall below 0 or above 1 under an ease, and the
 * change then overshoots.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace glovane {
namespace {

/// Applies a share of a change: 0 at the start, exactly 1 at the end.
using Tween = std::function<void(float share)>;

Action tween(float seconds, std::function<Tween(Node&)> start) {
    const Ticks duration = toTicks(seconds);
    return {duration, [duration, start = std::move(start)](Node& node) -> Action::Run {
                return [duration, apply = start(node)](const Action::Moment& now) {
                    // The last moment gives exactly 1, free of rounding, so a change ends right on
                    // its target.
                    apply(now.isLast ? 1 : static_cast<float>(now.elapsed) / static_cast<float>(duration));
                };
            }};
}

/// Takes one number from its value at the start to `target`.
template <class Target, class Get, class Set>
Action tweenValue(float seconds, float target, Get get, Set set) {
    return tween(seconds, [=](Node& node) -> Tween {
        auto& subject = dynamic_cast<Target&>(node);
        // The subject is held by reference, so the node must outlive the run.
        return [=, &subject, from = static_cast<float>((subject.*get)())](float share) {
            set(subject, std::lerp(from, target, share));
        };
    });
}

Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

/// Leads the node along a path, keeping whatever else moves it meanwhile.
Tween follow(Node& node, std::function<Vec2(float share)> path) {
    return [&node, path = std::move(path), last = node.position(), drift = Vec2{}](float share) mutable {
        // Whatever moved the node since the last call is added to the drift. If the path left it
        // at x = 40 and it now stands at 45, the drift is 5, and a path point of 50 puts it at 55.
        drift = drift + (node.position() - last);
        last = path(share) + drift;
        node.setPosition(last);
    };
}

Tween hop(Node& node, Vec2 target, float height, int jumps) {
    return follow(node, [=, from = node.position()](float share) {
        // Each jump runs its phase from 0 to 1, and 4 * phase * (1 - phase) peaks at 1 halfway.
        // With 2 jumps, share 0.25 gives phase 0.5, the full height. With 0 jumps the phase stays
        // 0 and the path is straight.
        const float phase = std::fmod(share * static_cast<float>(jumps), 1.f);
        return lerp(from, target, share) + Vec2{0, height * 4 * phase * (1 - phase)};
    });
}

// Needs at least one point. Three legs join four points, so share 0.5 is 1.5 legs along: halfway
// from point 1 to point 2.
Vec2 splinePoint(const std::vector<Vec2>& points, float tension, float share) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = share * static_cast<float>(last);
    const int leg = static_cast<int>(along);
    // The end points stand in for neighbours beyond them; at share 1 `leg` is already the last
    // point, and so is `at(1)`.
    const auto at = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };
    const float t = along - static_cast<float>(leg);
    // Tension 1 makes the slope 0, which leaves straight legs with soft ends; lower values round
    // the corners more.
    const float slope = (1 - tension) / 2;
    return lerp(at(0), at(1), t * t * (3 - 2 * t)) + (at(1) - at(-1)) * (slope * t * (1 - t) * (1 - t)) +
           (at(2) - at(0)) * (slope * t * t * (t - 1));
}

}  // namespace

Action delay(float seconds) {
    return {toTicks(seconds), [](Node&) -> Action::Run { return [](const Action::Moment&) {}; }};
}

Action moveTo(float seconds, Vec2 target) {
    return tween(seconds, [target](Node& node) -> Tween {
        const unsigned claim = node.claimDestination();
        Tween move = hop(node, target, 0, 0);
        return [&node, move = std::move(move), claim](float share) {
            // Once the node no longer holds this run's claim, the run goes on without moving it,
            // so it does not pull against whatever claimed it since.
            if (node.holdsDestination(claim)) move(share);
        };
    });
}

Action moveBy(float seconds, Vec2 displacement) {
    // Takes no claim, unlike `moveTo`, so it adds to other movements instead of replacing them.
    return jumpBy(seconds, displacement, 0, 0);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return hop(node, target, height, jumps); });
}

Action jumpBy(float seconds, Vec2 displacement, float height, int jumps) {
    // The target is worked out anew at each start, so a repeated jump carries on from where the
    // last one ended.
    return tween(seconds,
                 [=](Node& node) { return hop(node, node.position() + displacement, height, jumps); });
}

Action splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    return tween(seconds, [points = std::move(points), tension](Node& node) {
        return follow(node, [points, tension](float share) { return splinePoint(points, tension, share); });
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) -> Tween {
        return [=, &node, from = Vec2{node.scaleX(), node.scaleY()}](float share) {
            const Vec2 scale = lerp(from, {scaleX, scaleY}, share);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateTo(float seconds, float angle) {
    return tween(seconds, [angle](Node& node) -> Tween {
        // The remainder lies within -180 to 180, so the node turns the short way: from 10 to 350
        // it is -20, not 340. Counting back from `angle` makes the end exact.
        return [angle, &node, turn = std::remainder(angle - node.rotation(), 360.f)](float share) {
            node.setRotation(angle - turn * (1 - share));
        };
    });
}

Action rotateBy(float seconds, float angle) {
    return tween(seconds, [angle](Node& node) -> Tween {
        return
            [angle, &node, from = node.rotation()](float share) { node.setRotation(from + angle * share); };
    });
}

Action fadeTo(float seconds, int opacity) {
    // The cast cuts off the fraction, so halfway from 0 to 255 is 127.
    return tweenValue<Node>(seconds, static_cast<float>(opacity), &Node::opacity,
                            [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action progressTo(float seconds, float percentage) {
    return tweenValue<ProgressTimer>(seconds, percentage, &ProgressTimer::percentage,
                                     [](ProgressTimer& timer, float value) { timer.setPercentage(value); });
}

Action animate(float secondsPerFrame, std::vector<std::string> pictures) {
    // Finding the frames now lets their pixels load before they are due.
    std::vector<SpriteFrame> frames;
    frames.reserve(pictures.size());
    for (const std::string& name : pictures) frames.push_back(engine().pictures().find(name));
    // At least one tick, since the run divides by it.
    const Ticks frameTime = std::max<Ticks>(toTicks(secondsPerFrame), 1);
    const auto count = static_cast<Ticks>(frames.size());
    return {frameTime * count, [=](Node& node) -> Action::Run {
                return [=, &sprite = dynamic_cast<Sprite&>(node),
                        shown = Ticks{-1}](const Action::Moment& now) mutable {
                    // The end of the action would give `count`, one past the last frame. With no
                    // pictures this is -1, which is never above `shown`, so no frame is looked up.
                    const Ticks due = std::min(now.elapsed / frameTime, count - 1);
                    // Sets a frame only when a later one is due, and never steps back.
                    if (due <= shown) return;
                    shown = due;
                    sprite.setFrame(frames[due]);
                };
            }};
}

}  // namespace glovane
