/*
 * Drives the game from SDL's event queue and a steady clock. Each pass of run() measures the time
 * since the last one, and runFrame() handles the waiting events, lets the finger deliver its move,
 * then updates, draws and presents. Pointer events go through one Finger in design coordinates,
 * while window events change the size or the minimised state. While minimised nothing is updated
 * or drawn, and the loop sleeps until an event comes.
 */
#include "platform/sdl/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace glovane {
namespace {

using Clock = std::chrono::steady_clock;
using GameTime = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;

constexpr Finger::Source kMouse = INT64_MIN;
/// After a longer hold-up the game goes on from where the player last saw it.
constexpr Ticks kLongestFrame = toTicks(0.25);

}  // namespace

void FrameLoop::run() {
    auto previous = Clock::now();
    auto due = previous;
    while (!hasEnded()) {
        const auto now = Clock::now();
        runFrame(std::min(std::chrono::round<GameTime>(now - previous).count(), kLongestFrame));
        previous = now;
        if (isMinimised_ && !hasEnded()) {
            // With a null argument the event stays in the queue, for the next runFrame() to
            // handle.
            SDL_WaitEvent(nullptr);
            // Leaves the time asleep out of the next frame.
            previous = Clock::now();
        } else {
            due += std::chrono::round<Clock::duration>(GameTime(engine_.frameInterval()));
            // A late frame moves the schedule up to now, so lost time is not made up by a burst of
            // frames without sleep.
            due = std::max(due, Clock::now());
            std::this_thread::sleep_until(due);
        }
    }
}

void FrameLoop::runFrame(Ticks time) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    finger_.endFrame();
    // Checked after the events, since one of them may just have minimised or restored the window.
    if (isMinimised_) return;
    engine_.update(time);
    engine_.draw();
    window_.present();
}

void FrameLoop::handle(const SDL_Event& event) {
    const bool isLeftButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_QUIT:
            isClosed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) engine_.input().keyReleased(Key::Back);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (isLeftButton) finger_.press(kMouse, mouseToDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            finger_.move(kMouse, mouseToDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isLeftButton) finger_.lift(kMouse);
            break;
        case SDL_FINGERDOWN:
            finger_.press(event.tfinger.fingerId, toDesign(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            finger_.move(event.tfinger.fingerId, toDesign(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            finger_.lift(event.tfinger.fingerId);
            break;
        default:
            break;
    }
}

void FrameLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            window_.followSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, which would leave the finger down.
            finger_.cancel();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            setMinimised(false);
            break;
        default:
            break;
    }
}

void FrameLoop::setMinimised(bool minimised) {
    // A window may report both minimised and hidden; the application is told once for each change.
    if (minimised == isMinimised_) return;
    isMinimised_ = minimised;
    if (minimised) {
        finger_.cancel();
        application_.enterBackground();
    } else {
        application_.enterForeground();
    }
}

// A mouse can be dragged out of the window, but a finger never leaves the screen.
Vec2 FrameLoop::toDesign(float x, float y) const {
    const Size design = engine_.windowSize();
    // SDL counts y downwards and the design upwards: y = 0.25 on a design 640 high gives 0.75 *
    // 640 = 480.
    return {std::clamp(x, 0.f, 1.f) * design.width, (1 - std::clamp(y, 0.f, 1.f)) * design.height};
}

Vec2 FrameLoop::mouseToDesign(int x, int y) const {
    const Size size = window_.size();
    return toDesign(static_cast<float>(x) / size.width, static_cast<float>(y) / size.height);
}

}  // namespace glovane
