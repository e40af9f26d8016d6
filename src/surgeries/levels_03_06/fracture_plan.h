#pragma once

#include <string>
#include <vector>

#include "surgeries/levels_03_06/skin_view.h"

namespace glovane {

/// Everything in which one FractureSurgery differs from another.
struct FracturePlan {
    /// A piece of the bone: lifted out as a fragment, and brought back mended.
    struct Piece {
        Vec2 fragment;
        float fragmentAngle;
        Vec2 traySpot;
        /// Where it goes once mended.
        Vec2 gap;
    };

    struct Plating {
        /// The tray and the plate on it, while the tray is in view.
        Vec2 tray;
        Vec2 plateOnTray;
        Vec2 plateOnBone;
    };

    struct Screwing {
        /// Where the screws stand before they are driven, and where they end.
        Points screws;
        Points holes;
        float driverScale;
        Vec2 tip;
        /// The screwdriver's place from a standing screw, and from a hole.
        Vec2 driverOverScrew;
        Vec2 driverOverHole;
        /// The arrow stands this far from the first screw still to drive, or from the last.
        Vec2 arrow;
        bool arrowOnLast = false;
    };

    /// The pictures' names start with the prefix, and some name the limb.
    std::string prefix;
    std::string limb;
    SkinView::Values skin;
    std::vector<Piece> pieces;
    Plating plating;
    Screwing screwing;
};

}  // namespace glovane
