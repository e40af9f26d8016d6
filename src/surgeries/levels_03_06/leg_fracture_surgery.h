#pragma once

#include "surgeries/levels_03_06/fracture_surgery.h"

namespace glovane {

/// Level 3: a shattered shin bone gets a plate and five screws.
class LegFractureSurgery : public FractureSurgery {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<LegFractureSurgery>(); }

    LegFractureSurgery();
};

}  // namespace glovane
