#pragma once

#include "engine/application.h"

namespace glovane {

/// Makes the game's application object, in place of any earlier one. A host calls it before anything else;
/// it needs no engine.
Application& nativeEntry();

}  // namespace glovane
