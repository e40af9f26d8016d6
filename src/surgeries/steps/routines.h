#pragma once

#include "surgeries/operation.h"

/// Pieces of work that many of the later operations do in just the same way. Each returns a step's options,
/// for the level to finish and begin.
namespace glovane {

/// Where the usual needle's tip is, and how it swings up through each mark.
struct NeedleSwing {
    Vec2 tip{-48, 67};
    /// From each mark.
    Vec2 entry{20, 0};
    Vec2 exit{20, 95};
    float fromAngle = -40;
    float toAngle = 40;
};
/// The usual needle.
Tool needleFrom(Slot* slot);
/// The stitch step of a needle through each mark; `tip` is what its tip must touch.
StitchStep::Options sewing(Tool needle, const Points& marks, Size tip = pad(0.4f),
                           const NeedleSwing& swing = {});
StitchStep::Options sewing(Slot* slot, const Points& marks, Size tip = pad(0.4f));

/// 127 moves of the cotton over the patch, with the finger inside `area`. The patch comes or goes by
/// `perMove`.
RubStep::Options swabbing(Tool cotton, Node& patch, Rect area, int perMove);
/// The same with a clean cotton, which takes up the blood.
RubStep::Options wiping(Slot* slot, Node& blood, Rect area, Vec2 arrow);

/// Water from the pipe on `target`. The water rises a picture of `water` every ten moves, from 1 to
/// `pictures`, and the bar with it; the rinse goes on a little once it is full.
struct Rinse {
    Slot* pipe = nullptr;
    const Node* target = nullptr;
    Vec2 arrow;
    PictureSeries water;
    int pictures = 0;
};
RubStep::Options rinsing(SurgeryScene& level, const Rinse& rinse);

/// Where and when the tapping hand shows a loose part.
struct Invitation {
    /// From the part's home.
    Vec2 hand;
    float after = 0;
    std::optional<float> delay;
};
/// A loose part that the finger takes where `guide` points, and that goes back home when it is let go.
Tool draggedPart(MSSprite& part, Vec2 home, Hint guide, const Invitation& invitation = {});

/// How a loose part comes in before it is dragged.
struct Arrival {
    /// It is invited once it is home; picking it sooner stops the slide.
    float seconds = 0.5f;
    /// Before it sets off.
    float wait = 0;
    /// Where the tapping hand points, from the part's home.
    Vec2 hand;
    std::optional<float> handDelay;
};
/// A dragged part that first slides to `home`.
Tool slidingIn(MSSprite& part, Vec2 home, Hint guide, const Arrival& arrival = {});

/// A screwdriver goes to a screw, turns it in over `travel`, and flies back to its slot.
Action screwdriverRun(std::string_view frames, Vec2 onScrew, Vec2 travel, const Slot& slot);

}  // namespace glovane
