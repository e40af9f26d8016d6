/*
 * Turns a list of cuts into a sites step in which the saw travels by itself. A hit on a target
 * shows the overlay, the pass then plays the zigzag, and the overlay is hidden when that ends. The
 * callbacks hold their own copies of the options, since they run long after the constructor's
 * argument may be gone.
 */
#include "surgeries/steps/saw_run.h"

#include <cmath>

#include "engine/actions.h"

namespace glovane {
namespace {

constexpr float kStrokeSeconds = 0.25f;

/// A zigzag from the start of the cut to its end.
Action sawAlong(const SawRunStep::Run& run, const SawRunStep::Options& options) {
    // One second gives 4 strokes. Less than 0.125 seconds rounds to none, and the saw then just
    // rests at the start.
    const int strokes = static_cast<int>(std::lround(options.seconds / kStrokeSeconds));
    std::vector<Action> motions{flipX(run.flipped), place(run.from)};
    for (int stroke = 1; stroke <= strokes; ++stroke) {
        const float share = static_cast<float>(stroke) / static_cast<float>(strokes);
        // Odd strokes end off the line by `bob` and even ones on it: 4 strokes with a bob of 15
        // end at a quarter (15 up), a half, three quarters (15 up) and the full way. An even
        // number of strokes therefore ends exactly at `to`.
        const Vec2 lift{0, stroke % 2 == 1 ? options.bob : 0};
        motions.push_back(moveTo(kStrokeSeconds, run.from + (run.to - run.from) * share + lift));
    }
    motions.push_back(delay(options.rests));
    return sequence(std::move(motions));
}

SitesStep::Options asSites(const SawRunStep::Options& options) {
    Areas targets;
    for (const SawRunStep::Run& run : options.runs) targets.push_back(run.target);
    return {
        .tool = options.tool,
        .probe = options.probe,
        .sites = targets,
        .order = options.order,
        .arrow = options.arrow,
        .touchLock = options.touchLock,
        .onHit =
            [options](int run) {
                if (Slot* slot = options.tool.slot) slot->showIdle();
                if (Node* overlay = options.runs[run].overlay) overlay->show();
                notify(options.onStart, run);
            },
        .pass = [options](int run) { return sawAlong(options.runs[run], options); },
        .onSiteDone =
            [options](int run) {
                if (Node* overlay = options.runs[run].overlay) overlay->hide();
                notify(options.onCut, run);
            },
        .isPickedAgain = true,
        // The saw's slot is pointed at as soon as a cut ends, for the next one.
        .remindAfterHit = 0,
        .onDone = options.onDone,
    };
}

}  // namespace

SawRunStep::SawRunStep(SurgeryScene& level, const Options& options) : SitesStep(level, asSites(options)) {}

}  // namespace glovane
