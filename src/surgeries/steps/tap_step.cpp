/*
 * Counts the taps on a target and ends the step after the last one; `touchBegan` takes the tap,
 * and `afterTap`, at once or after the motion, ends the step or brings the hint back.
 */
#include "surgeries/steps/tap_step.h"

#include "surgeries/kit/surgery_scene.h"

namespace glovane {

TapStep::TapStep(SurgeryScene& level, Options options)
    : Step(level, options.bar, options.onDone), options_(std::move(options)) {
    if (!options_.hint) options_.hint = tapHint(options_.target);
}

void TapStep::open() {
    level_.hints().showAfter(options_.hintAfter, options_.hint);
}

bool TapStep::touchBegan(Vec2 finger) {
    if (!options_.target.meets(finger) || (options_.when && !options_.when())) return false;
    // Keeps the index from before the count: with three taps `onTap` gets 0, 1 and 2, while
    // `tapsMade_` is already 3 when `afterTap` compares it.
    const int tap = tapsMade_++;
    if (!options_.keepsHint || tapsMade_ == options_.taps) level_.hints().clear();
    if (options_.touchLock > 0) level_.TouchMethod(options_.touchLock);
    takeBar("");
    addShare(options_.taps);
    notify(options_.onTap, tap);
    if (options_.motion > 0) {
        level_.busyFor(options_.motion, [this] { afterTap(); });
    } else {
        afterTap();
    }
    return true;
}

void TapStep::afterTap() {
    if (tapsMade_ == options_.taps) {
        complete();
    } else if (!options_.keepsHint && isOpen()) {
        level_.hints().show(options_.hint);
    }
}

}  // namespace glovane
