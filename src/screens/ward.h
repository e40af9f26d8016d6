#pragma once

#include "engine/node.h"

namespace glovane {

/// Adds the ward that the level start popup and the stories stand in, with the view from its window: one for
/// each story level. Returns the ward's picture.
Node& addWard(Node& layer, int view = 0);

}  // namespace glovane
