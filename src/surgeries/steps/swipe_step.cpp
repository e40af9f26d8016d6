/*
 * Ends the step once a stroke has gone further than a set distance, where the starting area, the
 * direction and an extra condition can each narrow down which strokes count.
 */
#include "surgeries/steps/swipe_step.h"

#include "surgeries/kit/surgery_scene.h"

namespace glovane {

SwipeStep::SwipeStep(SurgeryScene& level, Options options)
    : Step(level, kNoBar, options.onDone), options_(std::move(options)) {}

void SwipeStep::open() {
    level_.hints().showAfter(options_.hintAfter, options_.hint);
}

bool SwipeStep::touchBegan(Vec2 finger) {
    if (!options_.from || !options_.from->meets(finger)) return false;
    grabbedAt_ = finger;
    return true;
}

void SwipeStep::touchMoved(const Stroke& stroke) {
    // A touch that missed `from` has another start than the one grabbed, so its moves are ignored.
    if (options_.from && grabbedAt_ != stroke.start) return;
    const Vec2 way = stroke.finger - stroke.start;
    const auto& along = options_.direction;
    // Only the part along the direction counts: a stroke of (30, 40) has gone 30 towards `kRight`,
    // but 50 when any way will do.
    const float gone = along ? way.x * along->x + way.y * along->y : distance(stroke.start, stroke.finger);
    if (gone <= options_.distance) return;
    if (!options_.when || options_.when(stroke)) complete();
}

}  // namespace glovane
