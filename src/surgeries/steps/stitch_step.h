#pragma once

#include "surgeries/kit/scenery.h"
#include "surgeries/steps/sites_step.h"

namespace glovane {

/// Bring the needle to each mark; it swings through by itself and leaves a stitch.
class StitchStep : public SitesStep {
public:
    /// The needle jumps to a stitch's entry and moves to its exit.
    struct Swing {
        Points entries;
        Points exits;
        /// Without these the needle keeps the angle it has.
        std::optional<float> fromAngle;
        std::optional<float> toAngle;
        float seconds = 0.3f;
    };

    struct Options {
        Tool tool;
        Probe probe;
        Areas marks;
        Order order = Order::Listed;
        Swing swing;
        /// Indexed by mark.
        PictureSeries wound;
        /// Each pick shows an arrow this far from the next mark; without a value, the tool's guide.
        std::optional<Vec2> arrow = Vec2{0, 50};
        bool guidesAfterEach = false;
        /// Seconds without touches from the start of each swing.
        float touchLock = 0;
        /// As the swing starts, and as it ends.
        std::function<void(int)> onHit;
        std::function<void(int)> onStitched;
        BarRule bar;
        Callback onDone;
    };

    StitchStep(SurgeryScene& level, const Options& options);
};

/// The needle jumps to `entry`, turned to `fromAngle` if there is one, and moves to `exit`, turning to
/// `toAngle` on the way if there is one: a stitch step's swing, for a level whose stitches each have angles
/// of their own.
Action needlePass(Vec2 entry, Vec2 exit, std::optional<float> fromAngle, std::optional<float> toAngle,
                  float seconds = 0.3f);

/// The points, each moved by the offset.
Points shifted(Points points, Vec2 offset);

}  // namespace glovane
