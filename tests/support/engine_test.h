#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/engine.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_java_side.h"

namespace glovane {

/// A fixture with an engine that has the real assets but no window, sound or saved data. An empty scene is
/// running when a test starts.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    Scene& scene() { return *engine_.stage().runningScene(); }
    /// Switches to the scene without a transition; takes one frame.
    void showScene(std::unique_ptr<Scene> scene);

    /// One frame, as long as asked.
    void frame(double seconds = 1.0 / 60) { engine_.update(toTicks(seconds)); }
    /// Lets time pass in frames of 1/60 s.
    void advance(double seconds);

    // Each is one touch event and then one frame.
    void press(Vec2 point);
    void moveFinger(Vec2 point);
    void lift();
    void tap(Vec2 point);

    RecordingAudio audio_;
    RecordingJavaSide java_;
    Engine engine_;

private:
    Vec2 finger_;
};

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace glovane
