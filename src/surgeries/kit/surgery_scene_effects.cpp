/*
 * Switches views behind a curtain, plays the short effects and ends the level. Views stay children
 * of the play layer and are shown or hidden by scale alone. Both endings share one flag, which
 * also empties the list of open steps, so no step gets a touch while the ending waits its turn.
 */
#include <utility>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/scene_switch.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "screens/conversation.h"
#include "screens/well_done.h"
#include "surgeries/kit/surgery_scene.h"

// The parts of SurgeryScene that are about what the player sees: views, effects and the end.
namespace glovane {

Layer& SurgeryScene::addView(int z) {
    Layer& view = playLayer_.addChild(std::make_unique<Layer>(), z);
    // Must be checked before the view joins the list, or the first would be hidden too.
    if (!views_.empty()) view.setScale(0);
    views_.push_back(&view);
    return view;
}

void SurgeryScene::showView(Layer& view) {
    for (Layer* each : views_) each->setScale(each == &view ? 1 : 0);
}

void SurgeryScene::ChangeView(Callback atSwitch) {
    isChangingView_ = true;
    if (traits_.emptiesBarAtViewChange) {
        bar_.setToolProgress(0);
        bar_.hide();
    }
    const auto makeSwitch = [this, atSwitch = std::move(atSwitch)] {
        // Cleared before the call-back, so that a further ChangeView begun there keeps its own
        // lock.
        isChangingView_ = false;
        notify(atSwitch);
    };
    // The switch comes 0.5 seconds in, with the curtain fully drawn. Steps can be picked again
    // from then on, while the curtain takes another 0.7 seconds to go.
    addSprite(*this, "KS_ViewChangeBG.png", kCentre, {.z = 100, .opacity = 0})
        .run({delay(0.1f), fadeIn(0.4f), call(makeSwitch), delay(0.3f), fadeOut(0.4f), removeSelf()});
}

void SurgeryScene::ChangeView(Layer& view, Callback atSwitch) {
    ChangeView([this, &view, atSwitch = std::move(atSwitch)] {
        showView(view);
        notify(atSwitch);
    });
}

void SurgeryScene::ToolCmpltPart(float delay, Vec2 point) {
    after(delay, [this, point] {
        engine().audio().playEffect("ToolComplete.mp3");
        auto& sparkle = addChild(std::make_unique<ParticleSystem>("ToolCompleteParticle.plist"), 100);
        sparkle.setPosition(point);
        sparkle.removeWhenFinished();
    });
}

void SurgeryScene::BloodAnimation(Vec2 point) {
    MSSprite& drop = addSprite(*this, "BloodAnim7.png", point, {.scale = 0.5f});
    drop.run({together({animate(0.15f, numbered("BloodAnim%d.png", 0, 7)), fadeOut(0.7f)}), removeSelf()});
    const float wait = 0.1f + 0.05f * engine().random().unit();
    const float fall = 25 + 5 * engine().random().unit();
    // Runs beside the fade, and ends with it when the sprite removes itself. A random value of 0.5
    // gives a wait of 0.125 seconds and a fall of 27.5 units.
    drop.run({delay(wait), moveBy(0.7f, {0, -fall})});
}

void SurgeryScene::endWithStory() {
    if (std::exchange(hasEnded_, true)) return;
    Conversation::preload();
    after(1.0f, [] {
        globals.isEndStory = true;
        replaceScene(Conversation::createScene(), Transition::circularFade(1.0f));
    });
}

void SurgeryScene::endWithPopup(const Finale& finale) {
    if (std::exchange(hasEnded_, true)) return;
    WellDone::preload();
    if (finale.touchLock > 0) TouchMethod(finale.touchLock);
    after(finale.particleAfter,
          [this] { AddParticle(*this, "PhaseCompleteParticle.plist", kCentre, false, 0); });
    // `marksPopup` is copied because `finale` may be gone when the timer fires. With
    // `particleAfter` 0.5 and the default `popupAfter`, the popup comes at 2.3 seconds.
    after(finale.particleAfter + finale.popupAfter, [this, marksPopup = finale.marksPopup] {
        if (!marksPopup) return WellDone::showOver(*this).setTag(0);
        // Raised just for the showOver call; endWithStory, in contrast, leaves it set.
        globals.isEndStory = true;
        WellDone::showOver(*this);
        globals.isEndStory = false;
    });
}

}  // namespace glovane
