#pragma once

#include "surgeries/levels_03_06/fracture_surgery.h"

namespace glovane {

/// Level 4: a shattered bone in the hand gets a plate and seven screws.
class HandSurgery : public FractureSurgery {
public:
    explicit HandSurgery(const LevelTraits& traits);
};

}  // namespace glovane
