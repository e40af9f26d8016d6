#pragma once

#include "platform/sdl/gl_renderer.h"

struct SDL_Window;

namespace glovane {

/// A window with an OpenGL ES 2 context and the renderer that draws into it. There is one at a time.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        Offscreen,  ///< Needs no display; for screenshots, benchmarks and tests.
    };

    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 2.
    explicit Window(Mode mode, int width = 1136, int height = 640);

    GlRenderer& renderer() { return *renderer_; }
    /// Shows the frame that has been drawn. Offscreen, it waits until the driver has finished the frame.
    void present();
    /// Saves the frame that has been drawn as a PNG file; call it before present. Returns whether that
    /// worked.
    [[nodiscard]] bool saveFrame(const std::string& path);

    void setIcon(const Image& icon);
    /// Tells the renderer the window's present size.
    void followSize();
    /// In the units of mouse positions, which on a dense display are larger than pixels.
    Size size() const;

private:
    /// Keeps SDL's video side running.
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Mode mode_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace glovane
