#pragma once

namespace glovane {

/// Fills the screens' level table with the operations.
void registerLevels();

}  // namespace glovane
