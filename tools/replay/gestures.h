#pragma once

#include <vector>

#include "replay/script.h"

namespace glovane {

/// Spells a tap, a drag or a rub out as single touch events; any other command stays as it is.
std::vector<Command> eventsOf(const Command& command, Vec2 finger);

}  // namespace glovane
