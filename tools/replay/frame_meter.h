#pragma once

#include <chrono>
#include <vector>

#include "platform/sdl/window.h"

namespace glovane {

/// Draws each frame of a run and measures what it costs. The first frame is the one that opens the scene.
class FrameMeter {
public:
    struct Figures {
        double openMs = 0;
        double frameP99Ms = 0;
        double stallMs = 0;
        std::size_t drawCalls = 0;
        double textureMb = 0;
    };

    explicit FrameMeter(Window& window) : window_(window) {}

    void startFrame();
    void drawAndEndFrame();
    Figures figures() const;

private:
    Window& window_;
    std::chrono::steady_clock::time_point start_;
    RenderStatistics atStart_;
    bool hasOpened_ = false;
    Figures figures_;
    /// Each later frame's work, without the driver's.
    std::vector<double> workMs_;
};

}  // namespace glovane
