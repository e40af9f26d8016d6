/*
 * Traces a line as a sites step whose hits grow the ink or erase its cover. Guide line and cover
 * appear at the first pick and go when the step closes.
 */
#include "surgeries/steps/marker_step.h"

namespace glovane {
namespace {

SitesStep::Options asSites(const MarkerStep::Options& options) {
    const int needed = options.needed.value_or(static_cast<int>(options.dots.size()));
    // Eleven needed dots give about 9.09 each, unless the bar sets its own share.
    const float share = options.bar.share.value_or(100.f / static_cast<float>(needed));
    return {
        .tool = options.tool,
        .probe = options.probe,
        .sites = options.dots,
        .needed = needed,
        .onHit =
            [options, share](int dot) {
                if (ProgressTimer* line = options.line) line->setPercentage(line->percentage() + share);
                if (EraseSurface* surface = options.erased.surface) {
                    // Stamped at the dot, not at the finger, so the uncovered ink does not depend
                    // on how the hand strays.
                    surface->stamp(options.erased.brush, options.dots[dot].place());
                }
                notify(options.onDot, dot);
            },
        .bar = options.bar,
        .onDone = options.onDone,
    };
}

}  // namespace

MarkerStep::MarkerStep(SurgeryScene& level, const Options& options)
    : SitesStep(level, asSites(options)), guideLine_(options.guideLine), erased_(options.erased) {}

void MarkerStep::picked(bool isFirstPick) {
    if (!isFirstPick) return;
    if (guideLine_) guideLine_->show();
    if (erased_.surface) erased_.surface->cover(erased_.cover);
    if (erased_.ink) erased_.ink->show();
}

void MarkerStep::close() {
    // The ink itself is left showing; only the guide line and the rest of the cover go.
    if (guideLine_) guideLine_->hide();
    if (erased_.surface) erased_.surface->clear();
    SitesStep::close();
}

Tool marker(Slot* slot, Hint guide) {
    return {.slot = slot, .onLift = Tool::OnLift::StaysInHand, .guide = std::move(guide)};
}

}  // namespace glovane
