/*
 * Hands the work from the cursor to a separate saw node once the held picture meets the target;
 * that node makes the strokes and then calls `onSawn`.
 */
#include "surgeries/steps/saw_step.h"

#include "surgeries/kit/surgery_scene.h"

namespace glovane {
namespace {

constexpr float kGlide = 0.4f;

ReachStep::Options asReach(SurgeryScene& level, const SawStep::Options& options) {
    Tool tool = options.tool;
    // The cursor still has to glide into place after the step is done.
    tool.staysAtEnd = true;
    return {
        .tool = tool,
        .hit = meets(heldBox(), options.target),
        .onDone =
            [&level, options] {
                level.DisableTouch();
                level.cursor().run({moveTo(kGlide, options.saw->position()), place(kParked)});
                const Action stroke = sequence({moveBy(0.15f, options.pull), moveBy(0.3f, options.push)});
                // The wait equals the cursor's glide, so one saw replaces the other on the spot.
                // Five strokes of 0.45 seconds take 2.25; unless pull and push cancel out, the saw
                // drifts a little with each.
                options.saw->run({delay(kGlide), show(), repeat(5, stroke), hide(), call(options.onSawn)});
            },
    };
}

}  // namespace

SawStep::SawStep(SurgeryScene& level, const Options& options) : ReachStep(level, asReach(level, options)) {}

}  // namespace glovane
