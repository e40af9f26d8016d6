#pragma once

#include <string_view>

namespace glovane {

/// The debug log is silent until it is switched on.
void setVerbose(bool verbose);
void logDebug(std::string_view line);
/// Something the player should hear of; always written.
void logWarning(std::string_view line);

}  // namespace glovane
