/*
 * Brings up SDL video, a window, an OpenGL ES 2 context and the renderer, in that order, because
 * each needs the one before; the members' reverse destruction takes them down again. After that
 * the window passes its pixel size to the renderer, and a frame is saved, if wanted, and then
 * presented.
 */
#include "platform/sdl/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace glovane {
namespace {

std::runtime_error noGraphics() {
    return std::runtime_error(fmt::format("OpenGL ES 2 is not available ({})", SDL_GetError()));
}

/// Left to choose, SDL ends on a driver that shows nothing, and Wayland complains aloud where it cannot run.
/// SDL_VIDEODRIVER overrides this.
const char* driversWithDisplay() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

SDL_Window* openWindow(Window::Mode mode, int width, int height) {
    // The attributes apply to windows and contexts created later, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow("Glovane Hospital", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags);
}

}  // namespace

Window::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen) {
        // Override priority beats even SDL_VIDEODRIVER in the environment, so an offscreen run
        // does not open a real window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A tool has no event loop that would turn Ctrl+C into an exit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWithDisplay());
    }
    // Otherwise SDL would send a mouse event for each touch as well, and one tap could count
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The hints above come first because the driver is chosen during this call.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Mode mode, int width, int height)
    : mode_(mode),
      video_(mode),
      window_(openWindow(mode, width, height), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // Catches a failed window too, since the context is then left null. The members built so far
    // are released as the exception leaves.
    if (!context_) throw noGraphics();
    // A quarter of the design size each way: 284 by 160 for the default 1136 by 640.
    SDL_SetWindowMinimumSize(window_.get(), width / 4, height / 4);
    if (mode != Mode::Offscreen) SDL_GL_SetSwapInterval(1);
    // Made only now because it needs a current context, which SDL_GL_CreateContext has just
    // provided.
    renderer_ = std::make_unique<GlRenderer>();
    renderer_->setDesignSize({static_cast<float>(width), static_cast<float>(height)});
    followSize();
}

void Window::present() {
    const DriverTimer timer(renderer_->statistics());
    if (mode_ == Mode::Offscreen) {
        // Nothing is swapped offscreen, so waiting here is what gets the frame's remaining work
        // into the driver time.
        glFinish();
    } else {
        SDL_GL_SwapWindow(window_.get());
    }
}

bool Window::saveFrame(const std::string& path) {
    return savePng(renderer_->readFrame(), path);
}

void Window::setIcon(const Image& icon) {
    if (icon.surface()) SDL_SetWindowIcon(window_.get(), icon.surface());
}

// Asks for the drawable size in pixels, which can exceed what size() returns: at a scale of two, a
// window of 1136 by 640 has 2272 by 1280 pixels.
void Window::followSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    renderer_->setPixelSize(width, height);
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace glovane
