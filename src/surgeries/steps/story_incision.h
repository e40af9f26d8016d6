#pragma once

#include "surgeries/operation.h"

/// How the seven operations of the story get through the skin, and close it again.
namespace glovane {

/// Antiseptic that shows where the cotton rubs a copy of the dry skin away.
struct Antiseptic {
    MSSprite* drySkin = nullptr;
    MSSprite* stain = nullptr;
    EraseSurface* surface = nullptr;
};

/// `cotton` needs only its slot and hints. `then` follows a second after the last checkpoint.
void rubAntiseptic(SurgeryScene& level, const Antiseptic& antiseptic, Tool cotton, Areas checkpoints,
                   Callback then);

/// Marker and scalpel; later cotton and needle. A level gives the values, and this adds the line and the
/// wound to its view and plays the four steps.
class StoryIncision {
public:
    struct Marking {
        Placed guideLine;
        Placed ink;
        BarGrowth growth;
        Areas dots;
        /// Which way the hand slides across the guide line.
        Vec2 direction;
        /// Before the scalpel is offered.
        float pause = 0.8f;
    };

    struct Wound {
        Vec2 position;
        std::string blood;
        std::string open;
        /// Patterns, both from picture 0.
        std::string opening;
        std::string stitched;
    };

    // The tools need only their pose: slots and pictures are filled in.

    struct Cut {
        Tool scalpel;
        Probe tip;
        Areas marks;
        Vec2 direction;
    };

    struct Wipe {
        Tool cotton;
        /// What must be on the blood, and where the finger must be besides.
        Probe probe = fingerPoint();
        std::optional<Rect> area;
        float sparkleAfter = 0.1f;
    };

    struct Stitching {
        Tool needle;
        Probe tip;
        Areas marks;
        StitchStep::Swing swing;
        std::optional<Vec2> arrow = Vec2{0, 50};
        /// Without a value there is no sparkle.
        std::optional<float> sparkleAfter;
    };

    struct Values {
        Marking marking;
        Wound wound;
        Cut cut;
        Wipe wipe;
        Stitching stitching;
    };

    StoryIncision(SurgeryScene& level, Node& view, Values values);

    /// `then` follows a second after the cut.
    void open(Slot* marker, Slot* scalpel, Callback then);
    void hideInk() { ink_.hide(); }
    /// Ends the level after the last stitch.
    void close(Slot* cotton, Slot* needle, Callback onLastStitch = {});

private:
    void cut(Slot* slot, Callback then);
    void stitch(Slot* slot, Callback onLastStitch);

    SurgeryScene& level_;
    Values values_;
    MSSprite& guideLine_;
    BarTimer& ink_;
    MSSprite& blood_;
    MSSprite& wound_;
    MSSprite& openingCut_;
};

}  // namespace glovane
