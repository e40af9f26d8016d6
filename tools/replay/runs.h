#pragma once

#include <cstdint>
#include <string>

#include "replay/game.h"
#include "replay/script.h"

/// The ways to run a script. Each returns what went wrong, a line each; nothing when all went well.
namespace glovane {

/// With a folder for them, the script's shots are drawn, and one more where a line fails.
std::string runPlain(const GameSetup& setup, const Script& script, const std::string& shotFolder = {});

struct SeedRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

/// With a folder for them, each failing seed is saved as a plain script.
std::string runClumsy(const GameSetup& setup, const Script& script, SeedRange seeds,
                      const std::string& scriptFolder = {});

void printBenchHeading();
/// Draws every frame, and prints the script's row of figures.
std::string runBench(const GameSetup& setup, const Script& script);

}  // namespace glovane
