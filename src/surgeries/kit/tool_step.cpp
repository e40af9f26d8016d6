/*
 * Drives one tool through a step: waiting to be picked, following the finger, then going back or
 * staying in hand. open() offers the slot or, when there is nothing to pick, picks at once. pick()
 * makes the step the level's holder, and touchMoved() and touchEnded() act only while it is. The
 * cursor belongs to the level and outlives the step, so pick() resets it before use. close() ends
 * the hold without the full return that putBack() makes.
 */
#include "surgeries/kit/tool_step.h"

#include <utility>

#include "surgeries/kit/surgery_scene.h"

namespace glovane {

ToolStep::ToolStep(SurgeryScene& level, Tool tool, BarRule bar, Callback onDone)
    : Step(level, std::move(bar), std::move(onDone)), tool_(std::move(tool)) {
    // putBack() reads home without a check, so a part gets its place at construction as the
    // default.
    if (tool_.part && !tool_.home) tool_.home = tool_.part->position();
    if (isHandedOver()) tool_.onLift = Tool::OnLift::StaysInHand;
}

Sprite* ToolStep::source() const {
    return tool_.slot ? tool_.slot : tool_.part;
}

Sprite* ToolStep::held() const {
    return tool_.picture.empty() ? tool_.part : &level_.cursor();
}

bool ToolStep::isInHand() const {
    return level_.stepInHand() == this;
}

Hint ToolStep::invitation() const {
    if (tool_.invite) return tool_.invite;
    return tapHint(source() ? Area(*source()) : *tool_.pickArea);
}

void ToolStep::open() {
    // No finger is passed, so Appears::AtFinger has no effect on this pick.
    if (isHandedOver()) return pick(std::nullopt);
    if (tool_.slot) tool_.slot->setOffered(true);
    level_.hints().showAfter(tool_.inviteAfter, invitation());
}

bool ToolStep::touchBegan(Vec2 finger) {
    if (isHandedOver() || (tool_.slot && !tool_.slot->isOffered())) return false;
    if (level_.stepInHand() && tool_.needsEmptyHand) return false;
    // A part that the cursor carries is not lying there to be picked.
    if (isInHand() && tool_.part && held() != tool_.part) return false;
    // source() is not null here when pickArea is empty, as the hand-over case has already
    // returned.
    if (!(tool_.pickArea ? *tool_.pickArea : Area(*source())).meets(finger)) return false;
    pick(finger);
    return true;
}

void ToolStep::pick(std::optional<Vec2> finger) {
    level_.takeInHand(*this);
    level_.hints().clear();
    if (tool_.slot) {
        tool_.slot->showActive();
        if (tool_.onLift == Tool::OnLift::StaysInHand) tool_.slot->setOffered(false);
    }
    takeBar(tool_.slot ? tool_.slot->idlePicture() : "");

    if (tool_.part) tool_.part->stopAllActions();
    if (!tool_.picture.empty()) {
        MSSprite& cursor = level_.cursor();
        // Clears what an earlier pick left on the cursor, such as the front half of the tweezers,
        // which their onPick then adds anew.
        cursor.removeAllChildren();
        cursor.stopAllActions();
        cursor.setTexture(tool_.picture);
        cursor.show();
        if (source() && tool_.appears == Tool::Appears::AtSource) cursor.setPosition(placeOf(*source()));
        if (tool_.part) tool_.part->hide();
    }
    if (Sprite* sprite = held()) {
        dress(*sprite);
        if (finger && tool_.appears == Tool::Appears::AtFinger) sprite->setPosition(*finger + tool_.grip);
    }

    // exchange() gives the old flag: false at the first pick, which makes this true, and true at
    // later ones.
    const bool isFirstPick = !std::exchange(wasPicked_, true);
    picked(isFirstPick);
    showGuide();
    notify(tool_.onPick);
    if (isFirstPick) notify(tool_.onFirstPick);
}

void ToolStep::dress(Sprite& sprite) const {
    if (tool_.anchor) sprite.setAnchor(*tool_.anchor);
    if (tool_.rotation) sprite.setRotation(*tool_.rotation);
    if (tool_.scale) sprite.setScale(*tool_.scale);
    if (tool_.flipped) sprite.setFlippedX(*tool_.flipped);
    if (tool_.animation) sprite.run(*tool_.animation);
}

void ToolStep::showGuide() {
    level_.hints().show(tool_.guide);
}

void ToolStep::touchMoved(const Stroke& stroke) {
    if (!isInHand() || isPassing_) return;
    level_.levelButton().setVisible(false);
    Stroke withTool = stroke;
    withTool.held = held();
    if (Sprite* sprite = held()) {
        sprite->setPosition(tool_.follow ? tool_.follow(withTool) : stroke.finger + tool_.grip);
        if (tool_.rotation) sprite->setRotation(*tool_.rotation);
    }
    notify(tool_.onMove, withTool);
    // onMove runs first; if it has ended the step, this move does no work.
    if (isOpen()) work(withTool);
}

void ToolStep::workCounted() {
    if (!tool_.keepsGuide) level_.hints().clear();
}

// With nothing held, nothing moves, but the wait still lasts as long as the pass. If the step is
// closed meanwhile, `then` is dropped.
void ToolStep::playPass(const Action& pass, Callback then) {
    isPassing_ = true;
    if (Sprite* sprite = held()) sprite->run(pass);
    level_.busyFor(toSeconds(pass.duration), [this, then = std::move(then)] {
        isPassing_ = false;
        if (isOpen()) then();
    });
}

void ToolStep::touchEnded() {
    if (!isInHand() || isPassing_) return;
    if (tool_.onLift != Tool::OnLift::StaysInHand) {
        release();
        // release() has just emptied the hand, so taking it again must come after. The slot looks
        // idle, yet the next move brings the tool back to the finger without a new pick.
        if (tool_.onLift == Tool::OnLift::SeemsToGoBack) level_.takeInHand(*this);
    } else if (tool_.reminder) {
        level_.hints().showAfter(reminderWait(), tool_.reminder);
    } else if (level_.traits().repeatsGuide) {
        level_.hints().showAfter(tool_.guideAgainAfter.value_or(level_.traits().reminderDelay),
                                 [this](Hints&) { showGuide(); });
    }
}

void ToolStep::release(std::optional<float> wait) {
    putBack();
    level_.hints().clear();
    level_.hints().showAfter(wait.value_or(reminderWait()), tool_.reminder ? tool_.reminder : invitation());
}

float ToolStep::reminderWait() const {
    return tool_.remindAfter.value_or(level_.traits().reminderDelay);
}

void ToolStep::putBack() {
    letGo();
    if (!tool_.picture.empty()) level_.cursor().setPosition(kParked);
    if (tool_.slot) tool_.slot->setOffered(true);
    if (tool_.part) {
        tool_.part->show();
        if (tool_.onLift != Tool::OnLift::StaysWhereLeft) tool_.part->setPosition(*tool_.home);
    }
    notify(tool_.onPutBack);
}

void ToolStep::letGo() {
    level_.emptyHand();
    if (tool_.slot) tool_.slot->showIdle();
    if (tool_.animation && held()) held()->stopAllActions();
}

// Unlike putBack(), this neither shows a hidden part again nor calls onPutBack; whatever depends
// on those has to be settled in onDone.
void ToolStep::close() {
    if (tool_.slot) tool_.slot->setOffered(false);
    if (!isInHand()) return;
    letGo();
    if (!tool_.picture.empty() && !tool_.staysAtEnd) level_.cursor().setPosition(kParked);
}

}  // namespace glovane
