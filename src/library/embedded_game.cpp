/*
 * Runs the engine inside a host app that supplies the surface, the thread and the calls for each
 * frame. The constructor gathers the devices and lends them to the engine, launch connects the
 * engine to the link and starts the application, and frame then advances and draws it.
 */
#include "embedded_game.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "app/native_entry.h"
#include "engine/log.h"
#include "engine/picture_index.h"
#include "platform/jni/engine_link.h"
#include "platform/sdl/mixer_audio.h"

namespace glovane {
namespace {

/// After a stall the game slows down rather than jumps ahead.
constexpr float kLongestFrameSeconds = 0.25f;

// Without a current context glGetString returns null. That, or a renderer that fails to start,
// leaves the game without a picture.
std::unique_ptr<GlRenderer> rendererForCurrentContext() {
    if (!glGetString(GL_VERSION)) return nullptr;
    try {
        return std::make_unique<GlRenderer>();
    } catch (const std::runtime_error& error) {
        logWarning(error.what());
        return nullptr;
    }
}

void openUrlInApp(const std::string& url) {
    callJava({kEngineActivity, "openUrl", "(Ljava/lang/String;)V", {url}});
}

}  // namespace

// The engine gets plain pointers to the devices, so engine_ must stay declared after them: it is
// then built last and destroyed first.
EmbeddedGame::EmbeddedGame(JNIEnv& env, const std::string& assetFolder, const std::string& dataFolder)
    : application_(nativeEntry()),
      java_(env),
      renderer_(rendererForCurrentContext()),
      audio_(MixerAudio::open()),
      engine_({.assetFolder = assetFolder,
               .dataFolder = dataFolder,
               .renderer = renderer_.get(),
               .audio = audio_.get(),
               .java = &java_,
               .openUrl = openUrlInApp,
               .localTime = localTimeNow,
               .randomSeed = std::random_device{}()}) {}

bool EmbeddedGame::launch() {
    if (!engine_.pictures().isUsable()) {
        logWarning(
            fmt::format("the game's assets are missing or damaged: {} is not whole", picture_index::kName));
        return false;
    }
    engineLink().connect(&engine_);
    return application_.launch();
}

// The link is cut first, then the tasks already posted run while the engine and its devices still
// exist.
EmbeddedGame::~EmbeddedGame() {
    engineLink().connect(nullptr);
    engine_.runPostedTasks();
}

void EmbeddedGame::resize(int width, int height) {
    // Ignoring empty sizes keeps surface_ above zero, since toDesign divides by it.
    if (width <= 0 || height <= 0) return;
    surface_ = {static_cast<float>(width), static_cast<float>(height)};
    if (renderer_) renderer_->setPixelSize(width, height);
}

void EmbeddedGame::frame(float seconds) {
    // A stall of 1 s advances the game by 0.25 s, or 150,000 ticks; zero or negative time advances
    // it by none.
    engine_.update(seconds > 0 ? toTicks(std::min(seconds, kLongestFrameSeconds)) : 0);
    engine_.draw();
}

Vec2 EmbeddedGame::toDesign(float x, float y) const {
    const Size design = engine_.windowSize();
    return {x / surface_.width * design.width, (1 - y / surface_.height) * design.height};
}

}  // namespace glovane
