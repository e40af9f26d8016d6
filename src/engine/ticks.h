#pragma once

#include <cstdint>

namespace glovane {

/// Game time is counted in whole ticks, so that waits of 0.1 s + 0.2 s and of 0.3 s end in the same frame.
using Ticks = std::int64_t;

/// Divisible by 60 and by 10,000: a frame and any time written with four decimals are exact.
inline constexpr Ticks kTicksPerSecond = 600'000;
/// Longer than any game, yet safe to add to itself.
inline constexpr Ticks kForever = Ticks{1} << 61;

constexpr Ticks toTicks(double seconds) {
    return seconds <= 0 ? 0 : static_cast<Ticks>((seconds * kTicksPerSecond * 2 + 1) / 2);
}

constexpr float toSeconds(Ticks ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

}  // namespace glovane
