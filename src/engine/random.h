#pragma once

#include <cstdint>
#include <memory>

namespace glovane {

/// The game's one source of chance. The same seed gives the same game on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    std::uint32_t next();
    /// Uniform in [0, 1].
    float unit() { return static_cast<float>(next()) / static_cast<float>(UINT32_MAX); }
    /// One of 0 ... count - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }

private:
    // Hidden, because <random> would slow the compilation of every file in the game.
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace glovane
