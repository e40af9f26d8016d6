#pragma once

#include "surgeries/steps/story_incision.h"

namespace glovane {

/// The view that levels 3 to 6 all open and close in the same way, from one panel of four tools.
class SkinView {
public:
    struct Values {
        /// From the back to the front.
        std::vector<Placed> patient;
        /// What the cotton rubs away; by default the last picture of the patient.
        std::optional<Placed> drySkin;
        std::string drape;
        Placed stain;
        Areas checkpoints;
        Hint cottonGuide;
        StoryIncision::Values incision;
    };

    /// Adds the view to the level.
    SkinView(SurgeryScene& level, Values values);

    Layer& view() const { return view_; }
    /// Plays the opening; `then` follows a second after the cut.
    void open(Callback then);
    /// Changes back to this view, starts the closing `wait` seconds later and ends the level after it.
    void close(float wait);

private:
    SurgeryScene& level_;
    Values values_;
    Layer& view_;
    Antiseptic antiseptic_;
    StoryIncision incision_;
    ToolPanel* panel_;
};

/// The wound pictures of these levels differ only in what their names start with.
StoryIncision::Wound woundNamed(const std::string& prefix, Vec2 position);

}  // namespace glovane
