/*
 * Ends a step at the first stroke that passes the hit test, which must be set because it is called
 * unchecked; a `pass`, if given, delays the completion.
 */
#include "surgeries/steps/reach_step.h"

#include "surgeries/kit/surgery_scene.h"

namespace glovane {

ReachStep::ReachStep(SurgeryScene& level, Options options)
    : ToolStep(level, options.tool, options.bar, options.onDone), options_(std::move(options)) {}

void ReachStep::work(const Stroke& stroke) {
    if (!options_.hit(stroke)) return;
    level_.hints().clear();
    if (options_.touchLock > 0) level_.TouchMethod(options_.touchLock);
    addShare(1);
    notify(options_.onHit);
    if (!options_.pass) return complete();
    playPass(*options_.pass, [this] { complete(); });
}

}  // namespace glovane
