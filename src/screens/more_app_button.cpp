/*
 * Waits for a picture that arrives from outside and then turns it into a working button. The
 * constructor leaves the button hidden and starts a check that runs every frame; the check reads
 * two values in globals, and once both allow it, it sets the picture, shows the button and ends
 * itself.
 */
#include "screens/more_app_button.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "common/globals.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace glovane {
namespace {

constexpr std::string_view kWaitForPicture = "WaitForPicture";

}  // namespace

Sprite& MoreAppBTNCommon::addTo(Node& owner, Vec2 position) {
    Sprite& button = owner.addChild(std::make_unique<MoreAppBTNCommon>(), 100).button_;
    button.setPosition(position);
    return button;
}

MoreAppBTNCommon::MoreAppBTNCommon() : button_(addChild(std::make_unique<Sprite>(), 20)) {
    demoClass::OrvPromotion_ShowHomeScreenPopup(false);
    demoClass::OrvPromotion_HideMoreButton();
    button_.setPosition(kOutOfReach);
    button_.hide();
    logDebug("Setting up the more-apps button");
    everyFrame(kWaitForPicture, [this](float) { showOncePictureIsThere(); });
}

void MoreAppBTNCommon::showOncePictureIsThere() {
    // The flag alone is not enough: while no file is found at MoreAppPath, the check returns and
    // tries again on the next frame.
    if (!globals.isMoreAppShowFromService || !engine().files().find(globals.MoreAppPath)) return;
    button_.setFrame(engine().pictures().find(globals.MoreAppPath));
    button_.show();
    unschedule(kWaitForPicture);
}

bool MoreAppBTNCommon::onTouchesBegan(Vec2 /*point*/) {
    if (isHit(button_)) demoClass::MoreAppBTNOnClickListener();
    return true;
}

void MoreAppBTNCommon::onTouchesEnded(Vec2 point) {
    logDebug(fmt::format("{:f},{:f}", point.x, point.y));
}

}  // namespace glovane
