/*
 * Sets up the title, the play button, two sound switches and the privacy link, and starts the
 * music afresh. A touch goes to the first of these that it hits: play, the link, music, effects.
 * The background's own action is the lock: while a delayed call or a plain delay runs on it,
 * touches are turned down, so play cannot start two scene changes.
 */
#include "screens/main_screen.h"

#include "bridge/demo_class.h"
#include "common/globals.h"
#include "common/scene_switch.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "screens/level_screen.h"
#include "screens/more_app_button.h"
#include "screens/web_pages.h"

namespace glovane {
namespace {

constexpr Vec2 kPlayButtonPosition{694, 225};

/// The title and the play button each pick their own rest, so that they seldom move together.
Action rest() {
    // The length, 4 to 6 seconds, is drawn once when the action is built. Every round of the
    // repeated action then rests equally long.
    return delay(4 + engine().random().below(3));
}

/// The first visit of a run is left in peace.
void offerPromotion() {
    // True means that an earlier visit has been made. The check has to come before the write, or
    // the first visit would get the popup too.
    if (globals.isFirstTime) demoClass::OrvPromotion_ShowHomeScreenPopup(true);
    globals.isFirstTime = true;
}

void openLevelList() {
    // Read once, so that the ad and the choice of transition cannot disagree. With an ad the
    // switch is a quick fade of a tenth of a second.
    const bool showsAd = globals.isshowFullAdAtLevelScreenFromService;
    if (showsAd) demoClass::ShowFullScreenAd();
    replaceScene(LevelScreen::createScene(), showsAd ? Transition::fade(0.1f) : Transition::circularFade(1));
}

}  // namespace

void MainScreen::restartMusic() {
    engine().audio().stopMusic();
    engine().audio().playMusic("main screen music.mp3");
}

MainScreen::MainScreen()
    : background_(addPicture(*this, "MS_BG.png", windowCentre())),
      music_{globals.music, &Audio::setMusicVolume, "MSMusicON.png", "MSMusicOff.png"},
      effects_{globals.effects, &Audio::setEffectsVolume, "MSEffectON.png", "MSEffectOff.png"} {
    // Tells LevelScreen to leave the music started below running.
    globals.FromMain = true;
    restartMusic();
    addPicture(*this, "MS_Char.png", {246, 213});
    addTitle();
    addPlayButton();
    addToggle(music_, {1075, 295});
    addToggle(effects_, {1075, 185});
    after(1, offerPromotion);
    Start_Vocal();
    MoreAppBTNCommon::addTo(*this, {engine().windowSize().width - 85, 508});
    addPrivacyLink();
}

void MainScreen::addTitle() {
    // Only the width grows, to 1.2, before the title springs back to its normal size.
    const Action stretch = sequence({scaleTo(0.5f, 1.2f, 1), easeElasticOut(scaleTo(1, 1), 0.3f), rest()});
    addPicture(*this, "MS_Title.png", {701, 434}).run(repeatForever(stretch));
}

void MainScreen::addPlayButton() {
    // Height and hops are drawn once per visit: 4 to 6 high, one or two hops. The jump has no
    // offset, so each round ends where it began and the button does not creep away.
    const int height = 4 + engine().random().below(3);
    const int hops = 1 + engine().random().below(2);
    playButton_ = &addPicture(*this, "MS_PlayBTN.png", kPlayButtonPosition);
    playButton_->run(repeatForever(sequence({jumpBy(0.6f, {}, height, hops), rest()})));
}

void MainScreen::addToggle(Toggle& toggle, Vec2 position) {
    toggle.button = &addPicture(*this, toggle.onPicture, position);
    // The button starts with its on picture, so a volume of 0 shows only after this call, which
    // needs button to be set.
    toggle.apply();
}

void MainScreen::addPrivacyLink() {
    privacyLink_ = &add<Label>(
        "Privacy Policy", TextStyle{.font = "arial", .size = 40, .colour = {0, 0, 0}, .isSystemFont = true});
    privacyLink_->setPosition({1001, 34});
}

bool MainScreen::onTouchesBegan(Vec2 /*point*/) {
    if (background_.isRunningActions()) return false;
    if (isHit(*playButton_)) {
        pressPlay();
    } else if (isHit(*privacyLink_)) {
        press(*privacyLink_);
        openPrivacyPolicy();
        // No scene change follows, so this delay just holds the lock while the press plays out.
        background_.run(delay(kButtonDelay));
    } else if (!tryToggle(music_)) {
        tryToggle(effects_);
    }
    return true;
}

void MainScreen::onKeyReleased(Key key) {
    if (key == Key::Back) demoClass::getInstance();
}

void MainScreen::pressPlay() {
    // The tap may catch the button in the middle of a hop, and stopping it would leave it hanging
    // there. It is put back in its place before the press is played.
    playButton_->stopAllActions();
    playButton_->setPosition(kPlayButtonPosition);
    press(*playButton_);
    background_.after(kButtonDelay, openLevelList);
}

bool MainScreen::tryToggle(const Toggle& toggle) {
    if (!isHit(*toggle.button) || toggle.button->isRunningActions()) return false;
    press(*toggle.button);
    // Anything but 0 counts as on: a volume of 0.5 goes to 0, and the next tap gives 1, not 0.5.
    toggle.volume = toggle.volume == 0 ? 1 : 0;
    toggle.apply();
    return true;
}

// The setter is a pointer to an Audio method, so one body serves both music and effects.
void MainScreen::Toggle::apply() const {
    (engine().audio().*setVolume)(volume);
    button->setTexture(volume == 0 ? offPicture : onPicture);
}

}  // namespace glovane
