/*
 * Wraps the standard Mersenne Twister, whose sequence for a given seed the C++ standard fixes.
 */
#include "engine/random.h"

#include <random>

namespace glovane {

struct Random::Generator : std::mt19937 {
    using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}

// Defined here because unique_ptr needs the complete Generator to delete it.
Random::~Random() = default;

std::uint32_t Random::next() {
    return static_cast<std::uint32_t>((*generator_)());
}

}  // namespace glovane
