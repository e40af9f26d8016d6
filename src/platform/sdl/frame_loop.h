#pragma once

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/sdl/finger.h"
#include "platform/sdl/window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace glovane {

/// Runs a launched application in a window: events in, frames out, asleep in between.
class FrameLoop {
public:
    FrameLoop(Window& window, Engine& engine, Application& application)
        : window_(window), engine_(engine), application_(application), finger_(engine.input()) {}

    /// Returns when the window is closed or the last scene has ended.
    void run();
    /// Handles the events that are waiting and, unless the window is minimised, makes one frame.
    void runFrame(Ticks time);
    bool hasEnded() const { return isClosed_ || engine_.stage().hasEnded(); }

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void setMinimised(bool minimised);
    /// From shares of the window, measured from its upper-left corner.
    Vec2 toDesign(float x, float y) const;
    Vec2 mouseToDesign(int x, int y) const;

    Window& window_;
    Engine& engine_;
    Application& application_;
    Finger finger_;
    bool isMinimised_ = false;
    bool isClosed_ = false;
};

}  // namespace glovane
