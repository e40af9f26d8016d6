/*
 * Counts the strokes that pass a test and completes at the set number, fading nodes, reddening the
 * cotton and filling the bar on the way.
 */
#include "surgeries/steps/rub_step.h"

#include "surgeries/kit/surgery_scene.h"

namespace glovane {

RubStep::RubStep(SurgeryScene& level, Options options)
    : ToolStep(level, options.tool, options.bar, options.onDone), options_(std::move(options)) {}

void RubStep::picked(bool /*isFirstPick*/) {
    if (options_.reddens == 0) return;
    MSSprite& cotton = level_.cursor();
    // Starts clear on each pick, so the cotton reddens from nothing again.
    soakedBlood_ = &addSprite(cotton, "KS_CottonBlood.png", cotton.contentSize().centre(), {.opacity = 0});
}

void RubStep::work(const Stroke& stroke) {
    if (!options_.counts(stroke)) return;
    workCounted();
    const bool isLast = ++movesCounted_ == options_.moves;
    // The last move weighs 255 times as much: a `perMove` of -2 becomes -510, more than the whole
    // range.
    for (const auto& [node, perMove] : options_.fades) {
        node->setOpacity(node->opacity() + perMove * (isLast ? 255 : 1));
    }
    if (soakedBlood_) soakedBlood_->setOpacity(soakedBlood_->opacity() + options_.reddens);
    addShare(options_.moves);
    notify(options_.onRub, movesCounted_);
    if (isLast) complete();
}

}  // namespace glovane
