#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "platform/sdl/window.h"

namespace glovane {

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};

/// A fixture with the real assets and the real renderer, offscreen. An empty scene is running when a test
/// starts. Each test has a folder for files of its own, which the engine searches first.
class DrawingTest : public testing::Test {
protected:
    explicit DrawingTest(int width = 1136, int height = 640);
    ~DrawingTest() override;

    Scene& scene() { return *engine_.stage().runningScene(); }
    RenderStatistics& statistics() { return window_.renderer().statistics(); }
    /// Lets time pass in frames of 1/60 s, without drawing.
    void advance(double seconds);

    /// A picture of one opaque colour.
    SpriteFrame plain(Colour colour, Size size);
    Sprite& addPlain(Node& parent, Colour colour, const Rect& box, int z = 0);
    /// Writes a file into the test's folder and returns its path.
    std::string write(const std::string& name, std::string_view content);

    /// Draws a frame for the checks below. A named one is kept as shots/NAME.png in the build folder.
    void shoot(const std::string& name = {});
    testing::AssertionResult shows(Vec2 point, Colour colour) const;
    /// The hull of the pixels of that colour.
    Rect hullOf(Colour colour) const;
    /// The hull of the pixels of any other colour.
    Rect hullOfAllBut(Colour colour) const;

    Window window_;
    Engine engine_;

private:
    Rect hullWhere(Colour colour, bool matches) const;

    std::filesystem::path folder_;
    Image shot_;
};

}  // namespace glovane
