/*
 * Owns the scenes and carries out switches between them. Requests only fill next_; endFrame then
 * makes the switch and lets go of the old scene once the transition's time is up. draw shows the
 * running scene, or both during a transition.
 */
#include "engine/stage.h"

#include "engine/drawing.h"

namespace glovane {

void Stage::replace(std::unique_ptr<Scene> scene, Transition transition) {
    next_ = std::move(scene);
    nextTransition_ = transition;
}

void Stage::push(std::unique_ptr<Scene> scene) {
    replace(std::move(scene));
    keepsRunningScene_ = true;
}

void Stage::pop() {
    hasEnded_ = setAside_.empty();
    if (hasEnded_) return;
    replace(std::move(setAside_.back()));
    setAside_.pop_back();
}

bool Stage::endFrame(Ticks time) {
    retired_.clear();
    const bool wasSwitching = isSwitching();
    // Before startSwitch, which sets the time to 0, so that a new transition does not lose this
    // frame's time.
    transitionElapsed_ += time;
    if (next_) startSwitch();
    if (transitionElapsed_ >= toTicks(transition_.seconds)) {
        outgoing_.reset();
        scratch_.reset();
    }
    return wasSwitching && !isSwitching();
}

void Stage::startSwitch() {
    if (keepsRunningScene_ && running_) {
        // Scheduler::advance skips the jobs of nodes that are off the stage.
        running_->setOnStage(false);
        setAside_.push_back(std::move(running_));
    }
    keepsRunningScene_ = false;
    // Null after a push, since the running scene has just been set aside, so a push shows no
    // transition.
    outgoing_ = std::move(running_);
    running_ = std::move(next_);
    running_->setOnStage(true);
    transition_ = nextTransition_;
    transitionElapsed_ = 0;
}

void Stage::draw(Renderer& renderer) {
    renderer.setTarget(nullptr);
    renderer.clear({0, 0, 0, 255});
    if (outgoing_) {
        if (!scratch_) scratch_ = renderer.makeTarget();
        const float share = toSeconds(transitionElapsed_) / transition_.seconds;
        drawTransition(renderer, transition_.kind, share, *outgoing_, *running_, scratch_);
    } else if (running_) {
        drawTree(renderer, *running_);
    }
    renderer.finishFrame();
}

}  // namespace glovane
