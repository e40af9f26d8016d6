/*
 * Counts the moves of each spot separately and completes once every spot has had its number. A
 * stroke enters at work(), which sends each unfinished spot that the probe meets to rub(); there
 * the count goes down, the bar grows and the callbacks run.
 */
#include "surgeries/steps/rub_spots_step.h"

#include "surgeries/kit/surgery_scene.h"

namespace glovane {

RubSpotsStep::RubSpotsStep(SurgeryScene& level, Options options)
    : ToolStep(level, options.tool, options.bar, options.onDone),
      options_(std::move(options)),
      movesLeft_(options_.spots.size(), options_.movesEach) {}

void RubSpotsStep::showGuide() {
    if (!options_.arrow) return ToolStep::showGuide();
    for (int spot = spotCount() - 1; spot >= 0; --spot) {
        if (movesLeft_[spot] == 0) continue;
        return level_.hints().show(arrowHint(options_.spots[spot].place() + *options_.arrow));
    }
}

void RubSpotsStep::work(const Stroke& stroke) {
    const Area probe = options_.probe(stroke);
    for (int spot = 0; spot < spotCount(); ++spot) {
        if (movesLeft_[spot] > 0 && probe.meets(options_.spots[spot])) rub(spot);
    }
    // Checked after the loop, because a single stroke can finish several spots.
    if (spotsDone_ == spotCount()) complete();
}

void RubSpotsStep::rub(int spot) {
    workCounted();
    // With 3 spots of 40 moves, each move is one share of 120; with `sharesWhenDone`, each
    // finished spot is one of 3.
    if (!options_.sharesWhenDone) addShare(spotCount() * options_.movesEach);
    notify(options_.onRub, spot);
    if (--movesLeft_[spot] > 0) return;
    ++spotsDone_;
    if (options_.sharesWhenDone) addShare(spotCount());
    notify(options_.onSpotDone, spot);
}

}  // namespace glovane
