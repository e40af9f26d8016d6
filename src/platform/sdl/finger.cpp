/*
 * Lets the first source that presses own the finger until it lifts or is cancelled; other sources
 * are ignored meanwhile. Moves only update the latest location, which is passed on when the frame
 * ends or the finger lifts.
 */
#include "platform/sdl/finger.h"

namespace glovane {
namespace {

constexpr int kOnlyFinger = 0;

}  // namespace

void Finger::press(Source source, Vec2 location) {
    if (source_) return;
    source_ = source;
    delivered_ = latest_ = location;
    input_.touchBegan(kOnlyFinger, location);
}

void Finger::move(Source source, Vec2 location) {
    if (source == source_) latest_ = location;
}

void Finger::lift(Source source) {
    if (source != source_) return;
    // Sends a held-back move first. If one already went out this frame, the end of the touch
    // carries the latest location.
    deliverMove();
    source_.reset();
    input_.touchEnded(kOnlyFinger, latest_);
}

void Finger::cancel() {
    source_.reset();
    input_.cancelTouch();
}

void Finger::endFrame() {
    if (source_) deliverMove();
    hasMovedThisFrame_ = false;
}

void Finger::deliverMove() {
    if (hasMovedThisFrame_ || latest_ == delivered_) return;
    hasMovedThisFrame_ = true;
    delivered_ = latest_;
    input_.touchMoved(kOnlyFinger, latest_);
}

}  // namespace glovane
