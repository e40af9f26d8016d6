#include "surgeries/steps/stitch_step.h"

#include "engine/actions.h"

namespace glovane {
namespace {

Action swingThrough(const StitchStep::Swing& swing, int mark) {
    std::vector<Action> motions{place(swing.entries.at(mark))};
    if (swing.fromAngle) motions.push_back(rotateTo(0, *swing.fromAngle));
    const Action move = moveTo(swing.seconds, swing.exits.at(mark));
    motions.push_back(swing.toAngle ? together({move, rotateTo(swing.seconds, *swing.toAngle)}) : move);
    return sequence(std::move(motions));
}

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
        .pass = [swing = options.swing](int mark) { return swingThrough(swing, mark); },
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

Points shifted(Points points, Vec2 offset) {
    for (Vec2& point : points) point = point + offset;
    return points;
}

}  // namespace glovane
