#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

/// The ready-made actions. Times are in seconds and angles in degrees, clockwise.
namespace glovane {

// Putting actions together.
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(std::uint32_t times, Action action);
Action repeatForever(Action action);

// Actions that take no time.
Action instant(std::function<void(Node&)> change);
Action call(Callback callback);
Action place(Vec2 position);
Action show();
Action hide();
Action flipX(bool flipped);  ///< For sprites.
Action removeSelf();

// Actions that take time.
Action delay(float seconds);
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 displacement);
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
Action jumpBy(float seconds, Vec2 displacement, float height, int jumps);
/// A cardinal spline that spends the same time on each leg. A tension of 1 makes the legs straight.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float angle);  ///< Goes the shorter way round.
Action rotateBy(float seconds, float angle);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action progressTo(float seconds, float percentage);                        ///< For progress timers.
Action animate(float secondsPerFrame, std::vector<std::string> pictures);  ///< For sprites.

// Eases, for one timed action or several run together.
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBounceInOut(Action action);
Action easeElasticOut(Action action, float period);

}  // namespace glovane
