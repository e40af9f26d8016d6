#pragma once

#include "surgeries/steps/reach_step.h"

namespace glovane {

/// Bring a saw to the bone. It glides into place and makes five strokes by itself. Touches are off from the
/// hit on, and it is for the level to switch them on again.
class SawStep : public ReachStep {
public:
    struct Options {
        Tool tool;
        /// What the saw's picture must cover.
        Vec2 target;
        /// Waits hidden where the sawing starts, and takes over from the cursor there.
        Node* saw = nullptr;
        /// The two halves of a stroke.
        Vec2 pull;
        Vec2 push;
        Callback onSawn;
    };

    SawStep(SurgeryScene& level, const Options& options);
};

}  // namespace glovane
