/*
 * Sets up what a level's steps share and passes touches on to the open ones. A new touch stops at
 * the first step that takes it, while moves and lifts go to each step still open. Waits on the
 * play layer hold back new touches only, so a stroke already under way carries on.
 */
#include "surgeries/kit/surgery_scene.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace glovane {

SurgeryScene::SurgeryScene(const LevelTraits& traits)
    : traits_(traits),
      playLayer_(add<Layer>()),
      hints_(*this, traits_.hintLayers, traits_.tapHintDelay),
      cursor_(&addSprite(*this, "", kParked, {.z = 50})),
      bar_(playLayer_.addChild(std::make_unique<ProgressBar>(), 15)),
      levelButton_(*this, {.isSilent = !traits_.buttonClicks}),
      listener_(listenToTouches({
          .onBegan = [this](const Touch& touch) { return onTouchesBegan(touch); },
          .onMoved = [this](const Touch& touch) { onTouchesMoved(touch); },
          .onEnded = [this](const Touch& touch) { onTouchesEnded(touch); },
      })) {
    bar_.setPosition({traits_.barX, 601});
    if (traits_.restartsMusic) {
        engine().audio().stopMusic();
        engine().audio().playMusic("playarea music.mp3");
    }
}

void SurgeryScene::moveCursorTo(Node& parent, int z) {
    // References taken from cursor() before this no longer lead to the level's cursor, so call it
    // before anything keeps one.
    cursor_->removeFromParent();
    cursor_ = &addSprite(parent, "", kParked, {.z = z});
}

bool SurgeryScene::onTouchesBegan(const Touch& touch) {
    touchStart_ = toNodeSpace(touch.location);
    // Tried before the busy check, so that the level button answers during waits and view changes.
    levelButton_.tryTap(touchStart_);
    if (isBusy()) return true;
    for (Step* step : openSteps()) {
        if (step->touchBegan(touchStart_)) break;
    }
    return true;
}

void SurgeryScene::onTouchesMoved(const Touch& touch) {
    const Stroke stroke{toNodeSpace(touch.location), toNodeSpace(touch.previousLocation), touchStart_};
    for (Step* step : openSteps()) {
        // Asked again because a step earlier in the list may have closed this one during the same
        // move. The list is a copy, so a step begun meanwhile cannot upset the loop.
        if (step->isOpen()) step->touchMoved(stroke);
    }
}

void SurgeryScene::onTouchesEnded(const Touch& touch) {
    levelButton_.setVisible(true);
    for (Step* step : openSteps()) {
        if (step->isOpen()) step->touchEnded();
    }
    if (traits_.touchEndLine) {
        const Vec2 point = toNodeSpace(touch.location);
        logDebug(fmt::format(fmt::runtime(traits_.touchEndLine), point.x, point.y));
    }
}

bool SurgeryScene::isBusy() const {
    // Any action run on the play layer itself makes the level busy, not just a wait from busyFor.
    return playLayer_.isRunningActions() || isChangingView_;
}

std::vector<Step*> SurgeryScene::openSteps() const {
    std::vector<Step*> open;
    for (const auto& step : steps_) {
        if (step->isOpen() && !hasEnded_) open.push_back(step.get());
    }
    return open;
}

void SurgeryScene::takeInHand(Step& step) {
    if (inHand_ && inHand_ != &step) inHand_->putBack();
    // Set after putBack, so that a putBack which empties the hand cannot wipe out the new step.
    inHand_ = &step;
}

void SurgeryScene::busyFor(float seconds, Callback then) {
    playLayer_.after(seconds, std::move(then));
}

void SurgeryScene::TouchMethod(float seconds) {
    DisableTouch();
    // The newest lock decides the end: 2 seconds, followed after 1 by a lock of 0.5, frees touches
    // at 1.5.
    schedule("EnableTouch", seconds, [this] { EnableTouch(); });
}

void SurgeryScene::hideBarAfter(float seconds) {
    if (seconds <= 0) return bar_.hide();
    busyFor(seconds, [this] { bar_.hide(); });
}

}  // namespace glovane
