/*
 * Runs the engine in an offscreen window and lets tests judge its drawing by colour. A test puts
 * nodes into the scene, moves time on with `advance` and takes a picture with `shoot`. `shows` and
 * the hull methods read that stored picture and not the live scene, so a later change counts only
 * after another `shoot`.
 */
#include "desktop/drawing_test.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

namespace glovane {
namespace {

// Each channel may be off by up to 4, so 251 passes for 255 and 250 does not. Alpha is not
// compared.
bool isAbout(Colour a, Colour b) {
    constexpr int kTolerance = 4;
    return std::abs(a.red - b.red) <= kTolerance && std::abs(a.green - b.green) <= kTolerance &&
           std::abs(a.blue - b.blue) <= kTolerance;
}

}  // namespace

// The engine gets the window's renderer, so the window must be made before it and destroyed after
// it, as the order of the members ensures. The process id keeps test processes that run side by
// side out of each other's folder.
DrawingTest::DrawingTest(int width, int height)
    : window_(Window::Mode::Offscreen, width, height),
      engine_({.assetFolder = GLOVANE_ASSET_DIR, .renderer = &window_.renderer()}),
      folder_(std::filesystem::temp_directory_path() / fmt::format("glovane-drawing-{}", getpid())) {
    std::filesystem::create_directories(folder_);
    engine_.files().setSearchPaths({folder_});
    engine_.setDesignSize({1136, 640});
    engine_.stage().replace(std::make_unique<Scene>());
    engine_.update(0);
}

DrawingTest::~DrawingTest() {
    std::filesystem::remove_all(folder_);
}

void DrawingTest::advance(double seconds) {
    // Rounds to whole frames: 0.2 seconds make 12 updates, and 0.008 seconds make none.
    for (long left = std::lround(seconds * 60); left > 0; --left) engine_.update(kTicksPerSecond / 60);
}

SpriteFrame DrawingTest::plain(Colour colour, Size size) {
    const std::array pixel{colour.red, colour.green, colour.blue, colour.alpha};
    // A texture of a single pixel, stretched over the whole size, is enough for one colour.
    return {
        "", size, {0, 0, size.width, size.height}, {0, 0, 1, 1}, window_.renderer().makeTexture(1, 1, pixel)};
}

Sprite& DrawingTest::addPlain(Node& parent, Colour colour, const Rect& box, int z) {
    auto& sprite = parent.addChild(std::make_unique<Sprite>(plain(colour, {box.width, box.height})), z);
    sprite.setPosition(box.centre());
    return sprite;
}

std::string DrawingTest::write(const std::string& name, std::string_view content) {
    const auto path = folder_ / name;
    // The name may contain folders, as in `pictures/a.page`, and these must exist before the file
    // can be opened.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the content is written
    // out before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

void DrawingTest::shoot(const std::string& name) {
    engine_.draw();
    shot_ = window_.renderer().readFrame();
    if (name.empty()) return;
    std::filesystem::create_directories(GLOVANE_SHOT_DIR);
    EXPECT_TRUE(savePng(shot_, fmt::format("{}/{}.png", GLOVANE_SHOT_DIR, name)));
}

// Points and hulls are in pixels with y up: design units, in a window of the design size.
testing::AssertionResult DrawingTest::shows(Vec2 point, Colour colour) const {
    // The rows of the picture count from the top: in a height of 640, y = 0 is row 639.
    const Colour found = shot_.at(static_cast<int>(point.x), shot_.height() - 1 - static_cast<int>(point.y));
    if (isAbout(found, colour)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}) is {} {} {}", point.x, point.y, found.red, found.green, found.blue);
}

Rect DrawingTest::hullOf(Colour colour) const {
    return hullWhere(colour, true);
}

Rect DrawingTest::hullOfAllBut(Colour colour) const {
    return hullWhere(colour, false);
}

Rect DrawingTest::hullWhere(Colour colour, bool matches) const {
    // Starts with the box inside out, so the first pixel found sets all four edges. If none is
    // found, the result has a negative width and height.
    int left = shot_.width();
    int bottom = shot_.height();
    int right = 0;
    int top = 0;
    for (int y = 0; y < shot_.height(); ++y) {
        for (int x = 0; x < shot_.width(); ++x) {
            if (isAbout(shot_.at(x, shot_.height() - 1 - y), colour) != matches) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            // The right and top edges lie beyond the pixel: a single one at x = 5 gives 5 to 6, a
            // width of 1.
            right = std::max(right, x + 1);
            top = std::max(top, y + 1);
        }
    }
    return {float(left), float(bottom), float(right - left), float(top - bottom)};
}

}  // namespace glovane
