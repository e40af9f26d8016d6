/*
 * Carries the part of a step that its subclasses share: closing once, and driving the progress
 * bar. Completion goes through cancel, so close runs on either way out, but only complete calls
 * `onDone`.
 */
#include "surgeries/kit/step.h"

#include "surgeries/kit/surgery_scene.h"

namespace glovane {

Step::Step(SurgeryScene& level, BarRule bar, Callback onDone)
    : level_(level), bar_(std::move(bar)), onDone_(std::move(onDone)) {}

void Step::cancel() {
    if (!isOpen_) return;
    // Cleared before close, so that a call back into cancel or complete from there does nothing.
    isOpen_ = false;
    close();
}

void Step::complete() {
    if (!isOpen_) return;
    level_.hints().clear();
    if (level_.traits().showsButtonAtStepEnd) level_.levelButton().setVisible(true);
    cancel();
    if (bar_.isUsed && bar_.fillsAtEnd) level_.bar().setToolProgress(100);
    if (bar_.isUsed && bar_.hidesAfter) level_.hideBarAfter(*bar_.hidesAfter);
    // Comes last because `onDone` may begin the next step, whose own use of the bar must not be
    // overwritten by this one's 100.
    notify(onDone_);
}

void Step::takeBar(const std::string& defaultIcon) {
    if (!bar_.isUsed) return;
    ProgressBar& bar = level_.bar();
    const std::string& icon = bar_.icon.empty() ? defaultIcon : bar_.icon;
    if (!icon.empty()) bar.setProgressIcon(icon);
    bar.setToolProgress(bar_.resets && !hasTakenBar_ ? 0 : bar.getToolProgress());
    hasTakenBar_ = true;
}

void Step::addShare(int hits) {
    if (bar_.isUsed) level_.bar().addToolProgress(bar_.share.value_or(100.f / static_cast<float>(hits)));
}

Callback whenAllDone(int count, Callback then) {
    // The count is shared because copies of the call-back must count down together. Calls after
    // the `count`th take it below 0 and do nothing.
    return [left = std::make_shared<int>(count), then = std::move(then)] {
        if (--*left == 0) then();
    };
}

}  // namespace glovane
