#include "screens/level_button.h"

#include "common/helpers.h"
#include "engine/actions.h"
#include "screens/exit_popup.h"

namespace glovane {

LevelButton::LevelButton(Node& layer, Options options)
    : layer_(layer), sprite_(addPicture(layer, "BTNLevel.png", {54, 584}, 100)), options_(options) {}

bool LevelButton::tryTap(Vec2 point) {
    if (!isTapped(layer_, sprite_, point) || !sprite_.isVisible() || sprite_.isRunningActions()) return false;
    ExitPopup::preload();
    TapEffect(sprite_);
    if (!options_.isSilent) TapSound();
    // The last delay stands still under the popup, and so keeps the button busy for a second after it.
    sprite_.run(
        {delay(options_.secondsToPopup), call([&layer = layer_] { ExitPopup::openOver(layer); }), delay(1)});
    return true;
}

}  // namespace glovane
