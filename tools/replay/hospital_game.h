#pragma once

#include "replay/game.h"

namespace glovane {

/// The real game.
std::unique_ptr<Game> makeHospitalGame();

}  // namespace glovane
