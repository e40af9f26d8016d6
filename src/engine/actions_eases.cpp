/*
 * Bends the time of another action without changing how long it lasts. `eased` starts the inner
 * action with its own run and hands each moment on with its elapsed time put through a curve. A
 * curve may leave the range 0 to 1, so the inner run can be sent before its start or past its end.
 */
#include <cmath>
#include <numbers>

#include "engine/actions.h"

namespace glovane {
namespace {

Action eased(Action action, std::function<double(double)> curve) {
    const Ticks duration = action.duration;
    return {duration, [action = std::move(action), curve = std::move(curve)](Node& node) -> Action::Run {
                return [run = action.start(node), curve,
                        length = static_cast<double>(action.duration)](const Action::Moment& now) {
                    // The last moment passes through unbent, so the inner run sees its true end
                    // even if the curve just misses 1, as the elastic one can.
                    if (now.isLast) return run(now);
                    run({std::llround(curve(static_cast<double>(now.elapsed) / length) * length), false,
                         now.stopped});
                };
            }};
}

double backIn(double t) {
    constexpr double kOvershoot = 1.70158;  // Swings 10 % too far.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A dropped ball: one fall and three ever smaller bounces.
double bounceOut(double t) {
    const double x = t * 2.75;
    // Each arc is a parabola that is 1 at `halfWidth` either side of its apex, so the pieces join.
    // The first bounce dips to 1 - 0.25 = 0.75.
    const auto arc = [x](double apex, double halfWidth) {
        return 1 + (x - apex) * (x - apex) - halfWidth * halfWidth;
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5, 0.5);
    return x < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

}  // namespace

Action easeBackIn(Action action) {
    return eased(std::move(action), backIn);
}

Action easeBackOut(Action action) {
    return eased(std::move(action), [](double t) { return 1 - backIn(1 - t); });
}

Action easeBounceInOut(Action action) {
    return eased(std::move(action), [](double t) {
        // The halves meet at 0.5, where `bounceOut(0)` is 0.
        return (t < 0.5 ? 1 - bounceOut(1 - 2 * t) : 1 + bounceOut(2 * t - 1)) / 2;
    });
}

Action easeElasticOut(Action action, float period) {
    return eased(std::move(action), [period](double t) {
        return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period);
    });
}

}  // namespace glovane
