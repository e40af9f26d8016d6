/*
 * Pushes hand-made SDL events, runs the loop for one frame and compares what the scene's listeners
 * and the application callbacks wrote down. frameAfter returns the log and empties it, so
 * successive calls in a test build on the loop's state but read only their own frame. Expected
 * places are in design units with y upwards, while mouse events count window pixels from the top
 * left.
 */
#include "platform/sdl/frame_loop.h"

#include <SDL.h>
#include <fmt/core.h>

#include "desktop/drawing_test.h"

namespace glovane {
namespace {

/// The window is half the design size, and everything that reaches the game is written to `heard_`.
class FrameLoopTest : public DrawingTest, private Application {
protected:
    FrameLoopTest() : DrawingTest(568, 320) {
        const auto note = [this](const char* what) {
            return [this, what](const Touch& touch) {
                heard_ += fmt::format("{} {:.0f},{:.0f}; ", what, touch.location.x, touch.location.y);
                return true;
            };
        };
        scene().listenToTouches({note("down"), note("move"), note("up")});
        scene().listenToKeys({[this](Key) { heard_ += "back; "; }});
    }

    std::string frameAfter(const std::vector<SDL_Event>& events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        loop_.runFrame(kTicksPerSecond / 60);
        return std::exchange(heard_, {});
    }

    FrameLoop loop_{window_, engine_, *this};

private:
    ContextAttributes contextAttributes() const override { return {}; }
    bool launch() override { return true; }
    void onBackground() override { heard_ += "background; "; }
    void onForeground() override { heard_ += "foreground; "; }

    std::string heard_;
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}
SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}
SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
}
SDL_Event windowEvent(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

TEST_F(FrameLoopTest, AFastMouseMovesOnceAFrameAndStaysOnTheScreen) {
    EXPECT_EQ(frameAfter({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}), "");
    // Window pixel (10, 20) doubles to (20, 40), and 640 - 40 = 600 turns it over. The three
    // motions end at pixel 50, so a single move to 100 is heard.
    EXPECT_EQ(
        frameAfter({button(SDL_MOUSEBUTTONDOWN, 10, 20), motion(11, 20), motion(12, 20), motion(50, 20)}),
        "down 20,600; move 100,600; ");
    EXPECT_EQ(frameAfter({}), "");
    // The release must not overtake the pending motion: the move comes first, and both are held to
    // the corner of the screen.
    EXPECT_EQ(frameAfter({motion(60, 20), motion(-40, 999), button(SDL_MOUSEBUTTONUP, -40, 999)}),
              "move 0,0; up 0,0; ");
}

TEST_F(FrameLoopTest, OnlyTheFirstFingerCounts) {
    // Finger places are shares of the window from its top: 0.5 * 1136 = 568 and (1 - 0.25) * 640 =
    // 480. Finger 8 and a mouse with no button down add nothing.
    EXPECT_EQ(frameAfter({touch(SDL_FINGERDOWN, 7, 0.5, 0.25), touch(SDL_FINGERDOWN, 8, 0, 0),
                          touch(SDL_FINGERMOTION, 8, 1, 1), touch(SDL_FINGERUP, 8, 1, 1), motion(1, 1)}),
              "down 568,480; ");
    // Losing the focus ends the touch where it last was, so the finger's own release at 0,0 goes
    // unheard.
    EXPECT_EQ(frameAfter({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), touch(SDL_FINGERUP, 7, 0, 0)}),
              "up 568,480; ");
}

TEST_F(FrameLoopTest, AMinimisedGameIsInTheBackgroundAndDrawsNothing) {
    addPlain(scene(), kRed, {0, 0, 9, 9});
    EXPECT_EQ(frameAfter({windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}),
              "background; ");
    EXPECT_EQ(statistics().drawCalls, 0U);
    EXPECT_EQ(frameAfter({windowEvent(SDL_WINDOWEVENT_SHOWN), windowEvent(SDL_WINDOWEVENT_RESTORED)}),
              "foreground; ");
    EXPECT_EQ(statistics().drawCalls, 1U);
}

TEST_F(FrameLoopTest, EscapeGoesBackAndTheLastSceneEndsTheLoop) {
    EXPECT_EQ(frameAfter({{.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}}}), "back; ");
    // run() returns once the stage has ended, so the pop has to be timed beforehand.
    scene().after(0.05f, [this] { engine_.stage().pop(); });
    loop_.run();
    EXPECT_TRUE(engine_.stage().hasEnded());
}

}  // namespace
}  // namespace glovane
