/*
 * Stretches a picture over the window, each axis by its own factor, then after a second makes two
 * bridge calls and hands over to the main menu 0.1 seconds later.
 */
#include "screens/splash_screen.h"

#include "bridge/demo_class.h"
#include "common/scene_switch.h"
#include "screens/main_screen.h"
#include "screens/window_scale.h"

namespace glovane {

SplashScreen::SplashScreen() {
    demoClass::OrvPromotion_HideMoreButton();
    const Vec2 scale = windowScale();
    addPicture(*this, "Splash.png", windowCentre()).setScale(scale.x, scale.y);
    schedule("RunMyScene", 1, [this] { RunMyScene(); });
}

void SplashScreen::RunMyScene() {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadOrvPromotion();
    after(0.1f, [] { replaceScene(MainScreen::createScene()); });
}

}  // namespace glovane
