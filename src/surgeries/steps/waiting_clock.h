#pragma once

#include <string>

#include "surgeries/kit/scenery.h"

/// The clocks that show over a level while an injection takes effect. Each removes itself and then calls
/// `then`; neither locks any touches.
namespace glovane {

/// A clock whose hand goes round once, in two seconds.
struct HandClock {
    int z = 52;
    /// Dims the level behind the clock, if given.
    std::string backdrop;
    std::string face;
    Vec2 facePosition = kCentre;
    std::string hand;
    Vec2 pivot = kCentre;
    /// The point of the hand's picture that lies on the pivot.
    Vec2 handAnchor{0.5f, 0.5f};
    /// Seconds to grow before the turn, and to rest and shrink after it.
    float grows = 0;
    float rests = 0;
    float shrinks = 0;
};

void showClock(Node& level, const HandClock& clock, Callback then = {});

/// A number that counts down the seconds while a ring fills. It shows 0 for one second more.
struct Countdown {
    int z = 52;
    std::string backdrop;
    std::string face;
    std::string ring;
    int seconds = 10;
};

void showCountdown(Node& level, const Countdown& countdown, Callback then = {});

}  // namespace glovane
