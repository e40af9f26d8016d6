#pragma once

#include "surgeries/steps/sites_step.h"

namespace glovane {

/// Bring a saw to a bone; it then bobs along the cut by itself. It is picked again for each further cut.
class SawRunStep : public SitesStep {
public:
    struct Run {
        /// What the probe must meet to start the run.
        Area target = Rect{};
        /// Where the saw is held at the start and at the end.
        Vec2 from;
        Vec2 to;
        bool flipped = false;
        /// Shown only during the run: the near side of the cut, which hides the sunken blade.
        Node* overlay = nullptr;
    };

    struct Options {
        Tool tool;
        Probe probe = heldBox();
        std::vector<Run> runs;
        Order order = Order::Listed;
        /// Each pick shows an arrow this far from the first waiting target, in place of the tool's guide.
        std::optional<Vec2> arrow;
        /// How long the saw travels. It bobs twice a second.
        float seconds = 1;
        /// How far it bobs upwards; downwards if negative.
        float bob = 15;
        /// How long it stays at the end of the cut.
        float rests = 0.5f;
        /// Seconds without touches from the start of each run.
        float touchLock = 2;
        /// With the run's index, at its start and at its end.
        std::function<void(int)> onStart;
        std::function<void(int)> onCut;
        Callback onDone;
    };

    SawRunStep(SurgeryScene& level, const Options& options);
};

}  // namespace glovane
