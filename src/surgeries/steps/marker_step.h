#pragma once

#include "engine/progress_timer.h"
#include "surgeries/kit/erase_surface.h"
#include "surgeries/steps/sites_step.h"

namespace glovane {

/// Trace a line dot by dot. The ink either grows as a bar, or lies under a cover that each dot erases a spot
/// of.
class MarkerStep : public SitesStep {
public:
    struct ErasedInk {
        EraseSurface* surface = nullptr;
        /// Copied onto the surface at the first pick, the guide line included.
        std::vector<Node*> cover;
        /// Shown then, under the surface.
        Node* ink = nullptr;
        Brush brush{.scale = 0.4f};
    };

    struct Options {
        Tool tool;
        Probe probe = fingerPoint();
        Areas dots;
        /// By default all of them.
        std::optional<int> needed;
        /// The dashed line that shows from the pick to the end, over a growing `line`.
        Node* guideLine = nullptr;
        /// Grows by the bar's share at each dot.
        ProgressTimer* line = nullptr;
        ErasedInk erased;
        std::function<void(int)> onDot;
        BarRule bar;
        Callback onDone;
    };

    MarkerStep(SurgeryScene& level, const Options& options);

private:
    void picked(bool isFirstPick) override;
    void close() override;

    Node* guideLine_;
    ErasedInk erased_;
};

/// The marker has no picture of its own: the finger draws, and goes on drawing after a lift.
Tool marker(Slot* slot, Hint guide);

}  // namespace glovane
