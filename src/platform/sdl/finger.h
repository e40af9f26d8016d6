#pragma once

#include <cstdint>
#include <optional>

#include "engine/input.h"

namespace glovane {

/// Makes one finger of the mouse and the touch screen. It moves at most once a frame, as on a phone: steps
/// count moves, and a mouse may report a thousand a second.
class Finger {
public:
    /// Tells the mouse and each finger of a touch screen apart.
    using Source = std::int64_t;

    explicit Finger(Input& input) : input_(input) {}

    void press(Source source, Vec2 location);
    void move(Source source, Vec2 location);
    void lift(Source source);
    /// Lifts whatever is down.
    void cancel();
    /// Delivers the frame's move. Call it once a frame, after the events.
    void endFrame();

private:
    void deliverMove();

    Input& input_;
    std::optional<Source> source_;
    Vec2 delivered_;
    Vec2 latest_;
    bool hasMovedThisFrame_ = false;
};

}  // namespace glovane
