#pragma once

#include <functional>

#include "surgeries/kit/area.h"

/// What a step sees of a move, and the hit tests that levels pass to their steps.
namespace glovane {

/// One move of the finger, in the level's space.
struct Stroke {
    Vec2 finger;
    Vec2 previous;
    /// Where the finger last came down.
    Vec2 start;
    /// The cursor or the part that follows the finger; null for a bare finger.
    Node* held = nullptr;
};

/// The part of the hand that does the work.
using Probe = std::function<Area(const Stroke&)>;

Probe fingerPoint();
Probe fingerBox(Size size);
/// A tool's tip, at an offset from the finger.
Probe tipPoint(Vec2 offset);
Probe tipBox(Vec2 offset, Size size);
/// The whole picture of what is held.
Probe heldBox();

using StrokeTest = std::function<bool(const Stroke&)>;

StrokeTest meets(Probe probe, Area target);
StrokeTest fingerIn(Area area);
StrokeTest both(StrokeTest first, StrokeTest second);

}  // namespace glovane
