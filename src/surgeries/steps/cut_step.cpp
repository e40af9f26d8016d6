/*
 * Expresses a cut as a sites step by translating its options, with the wound and the bleeding
 * handled in the hit callback.
 */
#include "surgeries/steps/cut_step.h"

#include "surgeries/kit/surgery_scene.h"

namespace glovane {
namespace {

SitesStep::Options asSites(SurgeryScene& level, const CutStep::Options& options) {
    const int freeHits = options.firstMarkOnlyBleeds ? 1 : 0;
    return {
        .tool = options.tool,
        .probe = options.probe,
        .sites = options.marks,
        .order = options.order,
        .arrow = options.arrow,
        .onHit =
            [&level, options, freeHits](int mark) {
                // The callback keeps its own copy of the options, since it runs after the
                // constructor's argument may be gone. The level is held by reference.
                if (mark >= freeHits) options.wound.show(mark);
                if (options.bleeds) level.BloodAnimation(options.marks[mark].place());
                notify(options.onMark, mark);
            },
        .freeHits = freeHits,
        .bar = options.bar,
        .onDone = options.onDone,
    };
}

}  // namespace

CutStep::CutStep(SurgeryScene& level, const Options& options) : SitesStep(level, asSites(level, options)) {}

}  // namespace glovane
