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
    if (options_.from && grabbedAt_ != stroke.start) return;
    const Vec2 way = stroke.finger - stroke.start;
    if (way.x * options_.direction.x + way.y * options_.direction.y <= options_.distance) return;
    if (!options_.when || options_.when(stroke)) complete();
}

}  // namespace glovane
