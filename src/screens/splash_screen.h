#pragma once

#include "engine/layer.h"

namespace glovane {

/// The first scene: one picture for a second, deaf to touches and keys, and then the main menu.
class SplashScreen : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<SplashScreen>(); }
    SplashScreen();

private:
    void RunMyScene();
};

}  // namespace glovane
