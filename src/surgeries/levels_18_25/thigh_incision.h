#pragma once

#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// The cut along the thigh, through which a nail is driven or a hip is replaced. The cottons work while the
/// finger is in their areas.
SkinIncision::Values thighIncision(Rect antisepticArea, Rect wipeArea, Vec2 cottonArrow, Vec2 scalpelArrow);

}  // namespace glovane
