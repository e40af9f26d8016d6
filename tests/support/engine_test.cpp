/*
 * Drives an engine frame by frame: every call that shows a scene or touches the screen also runs a
 * frame, so a test can check the outcome at once.
 */
#include "support/engine_test.h"

#include <cmath>

namespace glovane {

EngineTest::EngineTest() : engine_({.assetFolder = GLOVANE_ASSET_DIR, .audio = &audio_, .java = &java_}) {
    engine_.setDesignSize({1136, 640});
    showScene(std::make_unique<Scene>());
}

void EngineTest::showScene(std::unique_ptr<Scene> scene) {
    engine_.stage().replace(std::move(scene));
    frame();
}

void EngineTest::advance(double seconds) {
    // Rounded, as a product just below a whole number would lose a frame if truncated; 0.5 s is 30
    // frames.
    for (long left = std::lround(seconds * 60); left > 0; --left) frame();
}

void EngineTest::press(Vec2 point) {
    finger_ = point;
    engine_.input().touchBegan(0, point);
    frame();
}

void EngineTest::moveFinger(Vec2 point) {
    finger_ = point;
    engine_.input().touchMoved(0, point);
    frame();
}

void EngineTest::lift() {
    engine_.input().touchEnded(0, finger_);
    frame();
}

void EngineTest::tap(Vec2 point) {
    press(point);
    lift();
}

}  // namespace glovane
