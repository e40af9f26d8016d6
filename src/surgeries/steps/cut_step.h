#pragma once

#include "surgeries/kit/scenery.h"
#include "surgeries/steps/sites_step.h"

namespace glovane {

/// Draw a blade through marks in their order; the wound opens a picture at a time.
class CutStep : public SitesStep {
public:
    struct Options {
        Tool tool;
        Probe probe;
        Areas marks;
        Order order = Order::Listed;
        /// Whether the first mark only starts the cut: it bleeds, but adds no picture and nothing to the bar.
        bool firstMarkOnlyBleeds = false;
        /// Indexed by mark.
        PictureSeries wound;
        bool bleeds = true;
        /// Each pick shows an arrow this far from the next mark, in place of the tool's guide.
        std::optional<Vec2> arrow;
        std::function<void(int)> onMark;
        BarRule bar;
        Callback onDone;
    };

    CutStep(SurgeryScene& level, const Options& options);
};

}  // namespace glovane
