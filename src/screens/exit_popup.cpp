/*
 * Covers a running layer with a question and freezes the whole scene tree until it is answered.
 * openOver adds the popup first and calls PauseMethod second, because the freeze climbs from the
 * popup to the topmost node. A touch on a button starts a delay on the backdrop, after which
 * leave, carryOn or showMore runs. The first two go through handBack, which thaws the tree and
 * brings back the banner that the constructor hid.
 */
#include "screens/exit_popup.h"

#include "bridge/demo_class.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/scene_switch.h"
#include "engine/engine.h"
#include "screens/lettering.h"
#include "screens/level_screen.h"
#include "screens/more_app_button.h"
#include "screens/web_pages.h"
#include "screens/window_scale.h"

namespace glovane {
namespace {

constexpr int kZOrder = 1000000;
/// Above whatever a level has lifted out of its tree's order.
constexpr float kGlobalZOrder = 500;
constexpr float kAnswerDelay = 0.4f;
constexpr std::string_view kFont = "ariblk.ttf";

// Reaches the descendants present at the time of the call, but not the node itself. A child added
// later has to be lifted by hand, as PauseMethod does.
void liftAboveLevel(Node& node) {
    for (const auto& child : node.children()) {
        child->setGlobalZOrder(kGlobalZOrder);
        liftAboveLevel(*child);
    }
}

}  // namespace

void ExitPopup::preload() {
    engine().pictures().preload({"Complete_PopupBg.png", "Exit_Popup.png", "Exit_PopupBtn.png"});
}

void ExitPopup::openOver(Node& layer) {
    if (engine().stage().isSwitching()) return;
    layer.addChild(std::make_unique<ExitPopup>(), kZOrder).PauseMethod();
}

ExitPopup::ExitPopup()
    : backdrop_(addPicture(*this, "Complete_PopupBg.png", windowCentre())), panelLayer_(add<Layer>()) {
    demoClass::OrvPromotion_ShowHomeScreenPopup(false);
    demoClass::OrvPromotion_HideMoreButton();
    demoClass::Hide_Banner();

    addPicture(panelLayer_, "Exit_Popup.png", scaledToWindow({580, 389}));
    yesButton_ = &addAnswer("Exit_PopupBtn.png", "Yes", {419, 238});
    noButton_ = &addAnswer("Exit_PopupBtnNo.png", "No", {701, 238});
    moreButton_ = &addMoreButton();
    addLettering(panelLayer_, "Are You Sure You Want To Exit?", {578, 374},
                 {.size = 35, .box = {400, 200}, .font = kFont});
    addLettering(panelLayer_, "Exit", {596, 499}, {.size = 45, .box = {400, 200}, .font = kFont});
    // Has to follow the last picture and lettering, or those added after it would keep their old
    // order and could end up under the level.
    liftAboveLevel(*this);
    setSwallowsTouches(true);
}

Node& ExitPopup::addAnswer(std::string_view picture, std::string_view text, Vec2 position) {
    Node& button = addPicture(panelLayer_, picture, scaledToWindow(position));
    const Size size = button.contentSize();
    addLettering(button, text, size.centre(), {.size = 40, .box = size, .font = kFont});
    return button;
}

// Kept out of reach: the more-apps button has its place.
Node& ExitPopup::addMoreButton() {
    Node& button = addPicture(panelLayer_, "Exit_PopupBtn.png", kOutOfReach);
    addLettering(button, "Free More Ads", button.contentSize().centre() + Vec2{0, 10},
                 {.size = 18, .box = {60, 100}, .font = kFont});
    return button;
}

void ExitPopup::PauseMethod() {
    PauseAllActivity();
    // The freeze starts at the root and takes in the popup too. Without this the popup would stand
    // still along with the level.
    resume();
    // Added after the freeze, so that it keeps running.
    MoreAppBTNCommon::addTo(panelLayer_, {1020, 520}).setGlobalZOrder(kGlobalZOrder);
}

void ExitPopup::ResumeMethod() {
    ResumeAllActivity();
    engine().audio().resumeAllEffects();
    engine().audio().resumeMusic();
}

void ExitPopup::pauseRecursive(Node& node, bool paused) {
    paused ? node.pause() : node.resume();
    for (const auto& child : node.children()) pauseRecursive(*child, paused);
}

void ExitPopup::ResumeActivity(Node& node) {
    node.resume();
    if (!node.children().empty()) ResumeActivity(*node.children().front());
}

void ExitPopup::Tap_Sound() {
    engine().audio().playEffect("Other button.mp3");
}

// Before the popup has a parent this is the popup itself, so a freeze at that point would miss the
// level.
Node& ExitPopup::root() {
    Node* node = this;
    while (node->parent()) node = node->parent();
    return *node;
}

bool ExitPopup::onTouchesBegan(Vec2 /*point*/) {
    // A button that is still playing its tap does not answer again.
    const auto isPressed = [this](Node& button) { return isHit(button) && !button.isRunningActions(); };
    if (isPressed(*yesButton_)) {
        press(*yesButton_);
        actSoon(&ExitPopup::leave);
    } else if (isPressed(*noButton_)) {
        press(*noButton_);
        actSoon(&ExitPopup::carryOn);
    } else if (isPressed(*moreButton_)) {
        TapEffect(*moreButton_);
        Tap_Sound();
        actSoon(&ExitPopup::showMore);
    }
    return true;
}

void ExitPopup::actSoon(void (ExitPopup::*answer)()) {
    // Touches stay off after leave and carryOn, since the popup goes away; showMore turns them on
    // again itself.
    DisableTouch();
    backdrop_.after(kAnswerDelay, [this, answer] { (this->*answer)(); });
}

void ExitPopup::leave() {
    handBack();
    globals.HowManyLevelPlayed = 0;
    demoClass::ShowFullScreenAd();
    after(0.1f, [] { replaceScene(LevelScreen::createScene()); });
}

void ExitPopup::carryOn() {
    handBack();
    // Removal comes last: a detached popup would be its own root, and handBack would then leave
    // the level frozen.
    removeFromParent();
}

void ExitPopup::showMore() {
    // The popup stays open over the frozen level, so touches are all that has to be given back.
    EnableTouch();
    openDeveloperPage();
}

void ExitPopup::handBack() {
    ResumeMethod();
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
}

}  // namespace glovane
