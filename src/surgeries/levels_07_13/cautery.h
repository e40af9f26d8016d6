#pragma once

#include "surgeries/kit/surgery_scene.h"
#include "surgeries/kit/tool.h"

namespace glovane {

/// The cautery's tip, from the finger.
inline constexpr Vec2 kCauteryTip{-98.5f, 149};

/// The cautery on its lead, with a spark at the tip.
Tool cautery(SurgeryScene& level, Slot* slot, Hint guide = {});

}  // namespace glovane
