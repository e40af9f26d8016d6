/*
 * Shows the doctor's panel over the ward and leads on to the selected level or back to the list.
 * onTouchesBegan gives start or backToList to a delayed call on the background, and while that is
 * pending further taps are swallowed, so only one scene switch gets started.
 * globals.SelectedSurgery must be set before the player taps the start button.
 */
#include "screens/level_start.h"

#include "common/globals.h"
#include "common/scene_switch.h"
#include "screens/conversation.h"
#include "screens/doctor_panel.h"
#include "screens/lettering.h"
#include "screens/level_screen.h"
#include "screens/level_table.h"
#include "screens/ward.h"

namespace glovane {
namespace {

constexpr DoctorPanel kPanel{.title = "LEVEL START",
                             .titlePosition = {300, 335},
                             .speech = "Hey Doc! Come On, Let's Start The Surgery.",
                             .speechPosition = {383, 179}};

void start() {
    // Numbers from 0 up to kStoryLevelCount - 1 go through the story first. The rest skip it, and
    // a negative one ends up at level 0 through createLevelScene.
    if (globals.SelectedSurgery >= 0 && globals.SelectedSurgery < kStoryLevelCount) {
        replaceScene(Conversation::createScene(), Transition::circularFade(1));
    } else {
        startSelectedLevel();
    }
}

void backToList() {
    replaceScene(LevelScreen::createScene(), Transition::fade(0.1f));
}

}  // namespace

Levelstart::Levelstart()
    : background_(addWard(*this)),
      panel_(addDoctorPanel(*this, kPanel)),
      listButton_(addPicture(panel_, "BTNLevel.png", {260, 20})),
      startButton_(addPicture(panel_, "BTNStart.png", {412, 19})),
      closeButton_(addPicture(panel_, "BTNClose.png", {543, 320})) {
    addLettering(startButton_, "START", startButton_.contentSize().centre() + Vec2{0, 5},
                 {.size = 85, .box = {160, 50}})
        .setShadow({0, 76, 17}, {2, -2});
    Start_Vocal();
}

bool Levelstart::onTouchesBegan(Vec2 /*point*/) {
    if (background_.isRunningActions()) return true;
    for (Node* button : {&startButton_, &listButton_, &closeButton_}) {
        if (!isHit(*button)) continue;
        press(*button);
        background_.after(kButtonDelay, button == &startButton_ ? start : backToList);
        break;
    }
    return true;
}

}  // namespace glovane
