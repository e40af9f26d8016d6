#pragma once

#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// The skin view of the stomach and scoliosis operations. It is opened with antiseptic, marker and scalpel,
/// and closed at the end with cotton and needle.
class TorsoIncision {
public:
    using Placed = SkinIncision::Placed;

    struct Cleaning {
        Placed stain;
        Points checkpoints;
        Hint guide;
    };

    struct Marking {
        Placed guideLine;
        Placed ink;
        BarGrowth growth;
        Areas dots;
        /// Which way the hand slides over the guide line; see slideAcross.
        Vec2 direction;
    };

    struct Cut {
        Tool scalpel;
        Vec2 tip;
        Areas marks;
        Vec2 direction;
    };

    struct Closing {
        Vec2 cottonAnchor{0.5f, 0.5f};
        /// Where on the blood the finger must be; by default anywhere.
        std::optional<Rect> wipeArea;
        float needleAngle;
        Vec2 needleTip;
        Points stitches;
        StitchStep::Swing swing;
    };

    struct Values {
        Placed body;
        std::string drape;
        /// What the names of the blood, cut and stitch pictures start with, and where they all lie.
        std::string woundPrefix;
        Vec2 woundPosition;
        Cleaning cleaning;
        Marking marking;
        Cut cut;
        Closing closing;
    };

    /// Adds the view to the level.
    TorsoIncision(SurgeryScene& level, Values values);

    Layer& view() const { return view_; }

    /// Plays the opening; `then` follows a second after the cut.
    void open(Callback then);
    /// Changes back to this view, starts the closing `wait` seconds later and ends the level after it.
    void close(float wait);

private:
    void clean();
    void mark();
    void cut();
    void wipe();
    void stitch();
    MSSprite& addWoundPicture(std::string_view name, const Look& look);

    SurgeryScene& level_;
    Values values_;
    Layer& view_;
    MSSprite& body_;
    MSSprite& antiseptic_;
    MSSprite& guideLine_;
    BarTimer& ink_;
    MSSprite& blood_;
    MSSprite& wound_;
    MSSprite& openingCut_;
    EraseSurface& surface_;
    ToolPanel& panel_;
    Callback whenOpen_;
};

/// A hand that slides from edge to edge of a picture. `direction` is -1, 0 or 1 on each axis.
Hint slideAcross(const Node& picture, Vec2 direction);

}  // namespace glovane
