/*
 * Expresses stitching as a sites step whose pass is the needle's swing. Once the tool meets a
 * mark, needlePass() carries it from entry to exit, and the wound's picture for that mark appears
 * when the swing ends. The callbacks copy the parts of the options they use, as they run after the
 * constructor has returned.
 */
#include "surgeries/steps/stitch_step.h"

#include "engine/actions.h"

namespace glovane {
namespace {

SitesStep::Options asSites(const StitchStep::Options& options) {
    return {
        .tool = options.tool,
        .probe = options.probe,
        .sites = options.marks,
        .order = options.order,
        .arrow = options.arrow,
        .guidesAfterEach = options.guidesAfterEach,
        .touchLock = options.touchLock,
        .onHit = options.onHit,
        .pass =
            [swing = options.swing](int mark) {
                // Looked up by the mark's index, so both lists need at least as many points as
                // there are marks.
                return needlePass(swing.entries.at(mark), swing.exits.at(mark), swing.fromAngle,
                                  swing.toAngle, swing.seconds);
            },
        .onSiteDone =
            [wound = options.wound, onStitched = options.onStitched](int mark) {
                wound.show(mark);
                notify(onStitched, mark);
            },
        .bar = options.bar,
        .onDone = options.onDone,
    };
}

}  // namespace

StitchStep::StitchStep(SurgeryScene& level, const Options& options) : SitesStep(level, asSites(options)) {}

Action needlePass(Vec2 entry, Vec2 exit, std::optional<float> fromAngle, std::optional<float> toAngle,
                  float seconds) {
    // The jump and the first turn take no time, so the pass lasts just `seconds`, which is what
    // the sites step counts.
    std::vector<Action> motions{place(entry)};
    if (fromAngle) motions.push_back(rotateTo(0, *fromAngle));
    const Action move = moveTo(seconds, exit);
    motions.push_back(toAngle ? together({move, rotateTo(seconds, *toAngle)}) : move);
    return sequence(std::move(motions));
}

// Changes its own copy of the list: {10, 20} moved by {20, 95} becomes {30, 115}, and an empty
// list stays empty.
Points shifted(Points points, Vec2 offset) {
    for (Vec2& point : points) point = point + offset;
    return points;
}

}  // namespace glovane
