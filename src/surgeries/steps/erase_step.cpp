/*
 * Rubs a cover off a surface and ticks off checkpoints until enough are passed. The first pick
 * lays the cover and shows what lies beneath, and each later stroke erases and then tests the
 * checkpoints still open.
 */
#include "surgeries/steps/erase_step.h"

namespace glovane {

EraseStep::EraseStep(SurgeryScene& level, Options options)
    : ToolStep(level, options.tool, options.bar, options.onDone),
      options_(std::move(options)),
      passed_(options_.checkpoints.size()) {}

void EraseStep::picked(bool isFirstPick) {
    if (!isFirstPick) return;
    options_.surface->cover(options_.cover);
    for (Node* node : options_.reveals) node->show();
}

void EraseStep::work(const Stroke& stroke) {
    if (options_.when && !options_.when(stroke)) return;
    const auto lastStamp = options_.surface->rub(options_.brush, stroke.finger, stroke.previous);
    const auto isReached = [&](const Area& checkpoint) {
        if (options_.probe) return options_.probe(stroke).meets(checkpoint);
        return lastStamp && checkpoint.meetsCircle(*lastStamp, options_.radius);
    };

    // One move may pass several checkpoints, but each counts once. With no checkpoints `needed` is
    // 0 by default, so the first accepted move completes the step.
    const int count = static_cast<int>(passed_.size());
    const int needed = options_.needed.value_or(count);
    for (int i = 0; i < count; ++i) {
        if (passed_[i] || !isReached(options_.checkpoints[i])) continue;
        passed_[i] = true;
        ++passedCount_;
        workCounted();
        addShare(needed);
        notify(options_.onCheckpoint, i);
    }
    if (passedCount_ < needed) return;
    options_.surface->clear();
    complete();
}

}  // namespace glovane
