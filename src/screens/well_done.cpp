/*
 * Shows the level-complete popup and leads on to the level list or back into the same level. The
 * constructor builds it unseen, with a clear background and a panel of scale 0, and records the
 * next level as unlocked; EntryEffect then brings both in over 0.4 seconds. A tap on a button is
 * answered at once, and the change of scene follows after kButtonDelay.
 */
#include "screens/well_done.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "common/globals.h"
#include "common/scene_switch.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "screens/doctor_panel.h"
#include "screens/level_screen.h"
#include "screens/level_table.h"

namespace glovane {
namespace {

constexpr DoctorPanel kPanel{.title = "WELL DONE",
                             .titlePosition = {303, 335},
                             .titleColour = {186, 255, 250},
                             .speech = "Bravo! You Performed Outstanding In The Surgery.",
                             .speechPosition = {394, 171}};

void unlockNextLevel() {
    Store& store = engine().store();
    // The key belongs to the level after the one just played: with SelectedSurgery at 3 it is
    // isLevelUnlocked_4.
    const std::string key = fmt::format("isLevelUnlocked_{}", globals.SelectedSurgery + 1);
    // Replaying a level whose successor is already open ends here and spares the write and the
    // flush.
    if (store.getBool(key)) return;
    store.setBool(key, true);
    store.flush();
}

void leaveForList() {
    globals.HowManyLevelPlayed = 0;
    demoClass::ShowFullScreenAd();
    replaceScene(LevelScreen::createScene(), Transition::fade(0.1f));
}

}  // namespace

void WellDone::preload() {
    engine().pictures().preload({"Complete_PopupBg.png", "WD_PopupBack.png", "WD_PopupChar.png"});
}

WellDone& WellDone::showOver(Node& layer) {
    WellDone& popup = layer.addChild(std::make_unique<WellDone>(), kZOrder);
    popup.setTag(kTag);
    popup.EntryEffect();
    return popup;
}

WellDone::WellDone()
    : background_(addPicture(*this, "Complete_PopupBg.png", windowCentre())),
      panel_(addDoctorPanel(*this, kPanel)),
      replayButton_(addPicture(panel_, "BTNReplay.png", {181, 20})),
      listButton_(addPicture(panel_, "BTNLevel.png", {281, 20})) {
    background_.setOpacity(0);
    panel_.setScale(0);
    setSwallowsTouches(true);
    Start_Vocal();
    unlockNextLevel();
}

void WellDone::EntryEffect() {
    background_.run(fadeIn(0.4f));
    panel_.run(easeBackOut(scaleTo(0.4f, 1)));
}

bool WellDone::onTouchesBegan(Vec2 /*point*/) {
    // While the background's fade is running, taps are claimed but press nothing.
    if (background_.isRunningActions()) return true;
    if (isHit(listButton_)) {
        press(listButton_);
        ++globals.HowManyLevelPlayed;
        background_.after(kButtonDelay, leaveForList);
    } else if (isHit(replayButton_)) {
        press(replayButton_);
        background_.after(kButtonDelay, startSelectedLevel);
    }
    return true;
}

}  // namespace glovane
