#pragma once

#include <optional>
#include <string>
#include <vector>

#include "surgeries/kit/hints.h"

namespace glovane {

/// Everything in which one FractureSurgery differs from another.
struct FracturePlan {
    struct Antiseptic {
        Vec2 stain;
        Points checkpoints;
        Size checkpointSize;
        Hint guide;
    };

    struct Marking {
        Vec2 guideLine;
        Vec2 ink;
        Points dots;
        Size dotSize;
    };

    struct Incision {
        Vec2 wound;
        /// The marks of the cut, and later those of the stitches, are this big.
        Size markSize;
        Points marks;
        float scalpelScale;
        Vec2 tip;
        Size tipSize;
    };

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

    struct Closing {
        /// A wipe counts inside the blood's picture; with this, only in that part of it.
        std::optional<Rect> wipeArea;
        Points stitches;
        Points needleEntries;
        Points needleExits;
        Size needleTipSize;
        /// From the next stitch.
        std::optional<Vec2> arrow;
    };

    int level;
    /// The pictures' names start with the prefix, and some name the limb.
    std::string prefix;
    std::string limb;
    Vec2 limbPosition;

    Antiseptic antiseptic;
    Marking marking;
    Incision incision;
    std::vector<Piece> pieces;
    Plating plating;
    Screwing screwing;
    Closing closing;
};

}  // namespace glovane
