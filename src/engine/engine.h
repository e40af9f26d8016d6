#pragma once

#include <mutex>
#include <vector>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/particle_design.h"
#include "engine/picture_library.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "engine/store.h"

namespace glovane {

/// The engine's services in one place. A host makes one, feeds it input and calls update and draw each frame.
class Engine {
public:
    explicit Engine(Platform platform);
    ~Engine();

    /// Lets game time pass, unless the engine is paused.
    void update(Ticks time);
    void draw();
    /// Runs the task on the engine's thread at the start of the next update. Safe from any thread.
    void post(Callback task);
    /// For a host that must not let its own events overtake them.
    void runPostedTasks();

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// In design units, which are stretched to the real window.
    Size windowSize() const { return designSize_; }
    void setDesignSize(Size size);
    /// How often the host should call update.
    Ticks frameInterval() const { return frameInterval_; }
    void setFrameInterval(Ticks interval) { frameInterval_ = interval; }

    Audio& audio() { return audio_; }
    Files& files() { return files_; }
    FontLibrary& fonts() { return fonts_; }
    Input& input() { return input_; }
    ParticleDesigns& particleDesigns() { return particleDesigns_; }
    PictureLibrary& pictures() { return pictures_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Stage& stage() { return stage_; }
    Store& store() { return store_; }
    /// Null in a game that runs without a picture.
    Renderer* renderer() const { return platform_.renderer; }
    /// Null where there is no Java side.
    JavaSide* java() const { return platform_.java; }
    void openUrl(const std::string& url) const { platform_.openUrl(url); }
    LocalTime localTime() const { return platform_.localTime(); }

private:
    Platform platform_;
    AudioDevice silence_;
    Files files_;
    Store store_;
    Audio audio_;
    FontLibrary fonts_{files_};
    PictureLibrary pictures_;
    Random random_;
    Scheduler scheduler_;
    Stage stage_;
    Input input_{stage_};
    ParticleDesigns particleDesigns_;
    std::mutex postedMutex_;
    std::vector<Callback> posted_;
    Size designSize_;
    Ticks frameInterval_ = kTicksPerSecond / 60;
    bool paused_ = false;
};

/// The engine that is running; there is one at a time.
Engine& engine();

}  // namespace glovane
