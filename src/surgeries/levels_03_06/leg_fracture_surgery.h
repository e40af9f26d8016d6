#pragma once

#include "surgeries/levels_03_06/fracture_surgery.h"

namespace glovane {

/// Level 3: a shattered shin bone gets a plate and five screws.
class LegFractureSurgery : public FractureSurgery {
public:
    explicit LegFractureSurgery(const LevelTraits& traits);
};

}  // namespace glovane
