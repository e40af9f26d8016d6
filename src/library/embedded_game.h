#pragma once

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/jni/jni_java_side.h"
#include "platform/sdl/gl_renderer.h"

namespace glovane {

/// The game running inside an app that owns the surface and the frame loop. It lives on the engine's thread.
class EmbeddedGame {
public:
    /// It draws if the thread has an OpenGL ES context, and runs without a picture if not.
    EmbeddedGame(JNIEnv& env, const std::string& assetFolder, const std::string& dataFolder);
    EmbeddedGame(const EmbeddedGame&) = delete;
    EmbeddedGame& operator=(const EmbeddedGame&) = delete;
    ~EmbeddedGame();

    Application& application() { return application_; }
    /// False when the assets are missing.
    bool launch();
    void resize(int width, int height);
    void frame(float seconds);
    /// A point of the surface, in pixels from its upper-left corner, in design units.
    Vec2 toDesign(float x, float y) const;

private:
    Application& application_;
    JniJavaSide java_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    Engine engine_;
    Size surface_{1, 1};
};

}  // namespace glovane
