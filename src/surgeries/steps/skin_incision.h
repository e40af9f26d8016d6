#pragma once

#include "surgeries/operation.h"
#include "surgeries/steps/routines.h"

namespace glovane {

/// The usual needle, never drawn flipped.
Tool unflippedNeedle();

/// How most operations from level 18 on begin and end: antiseptic, marker and incision; then wipe and
/// stitches. A level gives the values and draws the patient; this adds the rest of the skin view and plays
/// its five steps.
class SkinIncision {
public:
    struct Rub {
        /// The stain that comes, or the blood that goes.
        Placed patch;
        /// Where the finger must be.
        Rect area;
        Vec2 arrow;
    };

    struct Marking {
        Placed guideLine;
        Placed ink;
        Points dots;
        Vec2 hintFrom;
        Vec2 hintTo;
        Vec2 sparkle;
    };

    struct Cut {
        /// Pictures 1 to 6 open the wound; 7 is the wound to be closed.
        Placed wound;
        Points marks;
        /// From the next mark.
        Vec2 arrow;
        Vec2 sparkle;
        Tool scalpel{.picture = "KDS_CutterTool.png"};
        Vec2 tip{-210, 18};
        /// Whether the full bar stays until the view changes.
        bool keepsBar = false;
        /// For a wound that has no picture 7.
        int closingPicture = 7;
    };

    struct Stitching {
        /// Pictures 1 to 6, shown by the wound's sprite.
        std::string pictures;
        Points marks;
        Tool needle = unflippedNeedle();
        NeedleSwing swing;
    };

    struct Values {
        Rub antiseptic;
        Marking marking;
        Cut cut;
        Rub wipe;
        Stitching stitching;
        PanelLayout panel{.position = {1065, 96}, .z = 5, .firstSlot = {74, 560}};
        /// The opening shows the first three slots unless this says otherwise.
        std::vector<int> openingSlots{0, 1, 2};
        Vec2 closingPanel{1065, -34};
        /// A sixth slot, shown during the closing, for a step of the level's own.
        std::string lastSlot;
    };

    /// `patient` is what the view already holds: the marker's cover is a copy of it.
    SkinIncision(SurgeryScene& level, Layer& view, std::vector<Node*> patient, Values values);

    /// Plays the opening, changes to `inside` and calls `atSwitch` behind the curtain.
    void open(Layer& inside, Callback atSwitch);
    /// Changes back to the skin and plays the closing. The level then ends, unless there is a `then`.
    void close(Callback then = {});

    ToolPanel& panel() const { return panel_; }
    MSSprite& blood() const { return blood_; }
    MSSprite& wound() const { return wound_; }

private:
    void rubAntisepticIn();
    void markLine();
    void cutSkin();
    void wipeWound();
    void stitchWound();
    RubStep::Options rubbing(const Rub& rub, Node& patch, int slot, Callback next) const;

    SurgeryScene& level_;
    Layer& view_;
    std::vector<Node*> patient_;
    Values values_;
    MSSprite& stain_;
    MSSprite& guideLine_;
    MSSprite& ink_;
    EraseSurface& markerCover_;
    MSSprite& blood_;
    MSSprite& wound_;
    ToolPanel& panel_;
    Callback whenOpen_;
    Callback whenClosed_;
};

}  // namespace glovane
