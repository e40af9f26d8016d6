#pragma once

#include <map>

#include "engine/engine.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_java_side.h"
#include "replay/census.h"
#include "replay/game.h"
#include "replay/script.h"

namespace glovane {

/// Runs the game at 1/60 s a frame and does to it what script lines say. A line that cannot be done, or an
/// expectation that is not met, throws a PlayFailure.
class Player {
public:
    /// Launches the game. Without a renderer, nothing is ever drawn or painted, and no texture is made.
    Player(const GameSetup& setup, const Script& script, GlRenderer* renderer = nullptr);

    /// Takes the frame that brings the first scene on: the splash, or the script's level.
    void start();
    /// Plays the script from its start; a failure names the line.
    void playScript();
    void play(const Command& command);
    /// The command with the point of the present hint in place of `hint`.
    Command resolved(Command command);

    const Scene& scene() { return *engine_.stage().runningScene(); }
    bool isFingerDown() const { return isFingerDown_; }
    /// Where the finger is, or was last.
    Vec2 finger() const { return finger_; }
    bool isSecondFingerDown() const { return secondFinger_.has_value(); }
    bool isInBackground() const { return isInBackground_; }
    /// The files that were asked for and do not exist, or that are there but damaged where true.
    const std::map<std::string, bool>& missingFiles() const { return missingFiles_; }

    /// Called before a frame's input, and after its update.
    Callback onFrameStart = [] {};
    Callback onFrameEnd = [] {};
    std::function<void(const std::string& name)> onShot = [](const std::string&) {};

private:
    void deliver(const Command& event);
    void setFingerDown(bool down);
    void frame(const Command& event);
    void check(const Command& expectation);
    /// The first `count` of a name notes what is alive; each later one fails if any of it has grown.
    void count(const std::string& name);

    const Script& script_;
    std::map<std::string, bool> missingFiles_;
    std::mutex missingFilesMutex_;
    std::optional<CountingRenderer> renderer_;
    std::map<std::string, Census, std::less<>> firstCounts_;
    RecordingAudio audio_;
    RecordingJavaSide java_;
    Engine engine_;
    std::unique_ptr<Game> game_;
    Vec2 finger_;
    std::optional<Vec2> secondFinger_;
    bool isFingerDown_ = false;
    bool isInBackground_ = false;
};

/// Rethrows a failure of `play` with the script's name and the command's line in front.
void atLine(const Script& script, const Command& command, const Callback& play);

}  // namespace glovane
