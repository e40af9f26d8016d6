/*
 * Draws small scenes, mostly of plain coloured rectangles, and probes single pixels, hulls or the
 * renderer's counters. Colours are chosen so that a wrong order, blend or matrix shows at the
 * probed point. Canvas tests paint into a render texture and see the result with the next frame,
 * and transition tests replace the scene before they advance the clock. Draw calls are a running
 * total, so the cost of one frame is a difference.
 */
#include "desktop/drawing_test.h"
#include "engine/progress_timer.h"
#include "engine/render_texture.h"

namespace glovane {
namespace {

constexpr Rect kWindow{0, 0, 1136, 640};

class RendererTest : public DrawingTest {
protected:
    using DrawingTest::DrawingTest;

    /// A canvas over a blue ground that holds a snapshot, red in its lower half and green in its upper.
    RenderTexture& addSnapshot() {
        addPlain(scene(), kBlue, kWindow);
        auto& canvas = scene().add<RenderTexture>();
        canvas.setPosition(kWindow.centre());
        // This node never joins a scene and is gone when the function returns, so the canvas has
        // to keep a picture and not the node.
        Node original;
        addPlain(original, kRed, {0, 0, 1136, 320});
        addPlain(original, kGreen, {0, 320, 1136, 320});
        canvas.paint(original);
        return canvas;
    }

    void switchFromRedToGreen(Transition transition) {
        addPlain(scene(), kRed, kWindow);
        auto next = std::make_unique<Scene>();
        addPlain(*next, kGreen, kWindow);
        engine_.stage().replace(std::move(next), transition);
        // Gives the stage a turn at no cost in time, so the tests' advances count from the start
        // of the transition.
        engine_.update(0);
    }
};

TEST_F(RendererTest, DrawsByZThenByOrderAddedAcrossMoreTexturesThanOneBatchHolds) {
    // Squares 80 wide stand 40 apart, so each covers the right half of the one before. The probes
    // at i * 40 + 20 meet that overlap, where the later square must win.
    for (int i = 0; i < 20; ++i) addPlain(scene(), {std::uint8_t(i * 12), 90, 90}, {i * 40.f, 500, 80, 80});
    auto& parent = addPlain(scene(), kRed, {100, 100, 200, 200}, 1);
    // Child places count from the parent's corner: this one spans 250 to 350 and, with its z of
    // -1, lies under the parent up to 300.
    addPlain(parent, kGreen, {150, 150, 100, 100}, -1);
    addPlain(scene(), kBlue, {50, 50, 100, 100});
    // The global order outranks z, so the -5 does not put this under the red.
    addPlain(scene(), kWhite, {180, 80, 40, 40}, -5).setGlobalZOrder(1);
    addPlain(scene(), kWhite, {500, 100, 100, 100}).setOpacity(128);
    shoot("draw-order");

    for (int i = 0; i < 20; ++i) EXPECT_TRUE(shows({i * 40.f + 20, 540}, {std::uint8_t(i * 12), 90, 90}));
    EXPECT_TRUE(shows({275, 275}, kRed));
    EXPECT_TRUE(shows({325, 325}, kGreen));
    EXPECT_TRUE(shows({125, 125}, kRed));
    EXPECT_TRUE(shows({75, 75}, kBlue));
    EXPECT_TRUE(shows({200, 110}, kWhite));
    EXPECT_TRUE(shows({550, 150}, {128, 128, 128}));
}

TEST_F(RendererTest, EachErasingBlendTakesItsShareOfASnapshot) {
    const struct {
        Blend blend;
        Colour brush;
        Vec2 at;
        Colour left;
    } cases[] = {
        {Blend::EraseByAlpha, kBlack, {200, 150}, kBlue},
        {Blend::EraseByColour, kWhite, {500, 500}, kBlue},
        // A black brush takes the alpha but no colour, so the ground shines through the red.
        {Blend::EraseByColour, kBlack, {800, 150}, {255, 0, 255}},
    };
    auto& canvas = addSnapshot();
    for (const auto& stamp : cases) {
        Sprite brush(plain(stamp.brush, {100, 100}));
        brush.setBlend(stamp.blend);
        brush.setPosition(stamp.at);
        canvas.paint(brush);
        shoot();
    }
    shoot("erased");

    for (const auto& stamp : cases) EXPECT_TRUE(shows(stamp.at, stamp.left));
    // These mirror the first two stamps about the middle, 640 - 150 = 490 and 640 - 500 = 140, so
    // a canvas erased upside down would fail.
    EXPECT_TRUE(shows({200, 490}, kGreen));
    EXPECT_TRUE(shows({500, 140}, kRed));
}

TEST_F(RendererTest, AStrokeOf200StampsIsOneDrawCall) {
    auto& canvas = addSnapshot();
    Sprite brush(engine_.pictures().find("KS_CottonForErase.png"));
    brush.setBlend(Blend::EraseByAlpha);
    const auto callsOfFrame = [&](int stamps) {
        const auto before = statistics().drawCalls;
        for (int i = 0; i < stamps; ++i) {
            brush.setPosition({150 + i * 4.f, 150 + i * 1.5f});
            canvas.paint(brush);
        }
        shoot("stroke");
        return statistics().drawCalls - before;
    };
    // The first frame still pays for painting the snapshot; the second gives the idle cost.
    callsOfFrame(0);
    const auto idle = callsOfFrame(0);

    EXPECT_EQ(callsOfFrame(200), idle + 1);
    EXPECT_TRUE(shows({150, 150}, kBlue));
    // The last stamp, i = 199, is centred on x = 150 + 796 = 946 and y = 150 + 298.5 = 448.5.
    EXPECT_TRUE(shows({946, 448}, kBlue));
}

TEST_F(RendererTest, ManyLargeLayersStayUnder40DrawCalls) {
    for (int i = 0; i < 80; ++i) addPlain(scene(), kRed, {0, 0, 700, 400});
    shoot();
    EXPECT_LE(statistics().drawCalls, 40U);
}

TEST_F(RendererTest, TimersShowTheirShare) {
    auto& bar = scene().add<BarTimer>(plain(kGreen, {400, 60}), kRightToLeft);
    bar.setPosition({300, 320});
    bar.setPercentage(25);
    auto& clock = scene().add<RadialTimer>(plain(kRed, {300, 300}));
    clock.setPosition({800, 320});
    clock.setPercentage(62.5);
    shoot("timers");

    // The bar spans 100 to 500, so a quarter of it from the right is 400 to 500.
    EXPECT_EQ(hullOf(kGreen).x, 400);
    EXPECT_EQ(hullOf(kGreen).width, 100);
    // 62.5 % of a turn is 225 degrees clockwise from the top. (-100, -120) lies at about 220 and
    // is filled, (-120, -100) at about 230 and is not.
    for (const Vec2 swept : {Vec2{10, 140}, {140, 140}, {140, -140}, {-100, -120}}) {
        EXPECT_TRUE(shows(clock.position() + swept, kRed));
    }
    for (const Vec2 ahead : {Vec2{-120, -100}, {-10, 140}})
        EXPECT_TRUE(shows(clock.position() + ahead, kBlack));
}

TEST_F(RendererTest, AColourMatrixIsReadRowByRow) {
    constexpr ColourMatrix kRedBecomesGreen{0, 0, 0, 1, 0, 0, 0, 0, 0};
    const Quad whole{{{{0, 0}}, {{1136, 0}}, {{1136, 640}}, {{0, 640}}}};
    // The 1 stands in row two, column one, so green out is red in. Read by columns, the matrix
    // would turn red to black.
    window_.renderer().drawQuad(plain(kRed, {}).texture, whole, {.colourMatrix = &kRedBecomesGreen});
    EXPECT_EQ(window_.renderer().readFrame().at(9, 9), kGreen);
}

TEST_F(RendererTest, TheFadeGoesThroughBlack) {
    switchFromRedToGreen(Transition::fade(1));
    // Each scene has half of the second: 0.25 leaves red at half strength, 0.5 is black and 0.75
    // has green halfway up.
    for (const Colour expected : {Colour{128, 0, 0}, kBlack, Colour{0, 128, 0}}) {
        advance(0.25);
        shoot("fade");
        EXPECT_TRUE(shows({100, 100}, expected));
    }
}

class SquareWindowTest : public RendererTest {
protected:
    SquareWindowTest() : RendererTest(600, 600) {}
};

TEST_F(SquareWindowTest, TheCircularFadeIsRoundEvenWhenStretched) {
    switchFromRedToGreen(Transition::circularFade(1));
    advance(0.5);
    shoot("circular-fade");

    const Rect disc = hullOf(kGreen);
    EXPECT_GT(disc.width, 200);
    EXPECT_NEAR(disc.width, disc.height, 2);
    // A diagonal step of 0.33 widths is 0.47 from the centre, inside the radius of 0.5. A step of
    // 0.45 is 0.64 away, where a square would still be green.
    EXPECT_TRUE(shows(disc.centre() + Vec2{1, 1} * (disc.width * 0.33f), kGreen));
    EXPECT_TRUE(shows(disc.centre() + Vec2{1, 1} * (disc.width * 0.45f), kRed));
}

TEST_F(RendererTest, PicturesOutOfSightGiveWayOnTheDeviceAndComeBack) {
    // Twelve backdrops of 11 MB each, all held as a level holds its views.
    std::vector<Sprite*> backdrops;
    for (const char* name :
         {"Splash.png", "WD_BG.png", "KS_BG.png", "HS_ChestIMG.png", "HS_SEBG.png", "AS_SBG.png", "FR_BG.png",
          "SS_S_BG.png", "BT_Bg.png", "GRS_Bg.png", "KDS_Bg.png", "KDS_Bg1.png"}) {
        backdrops.push_back(&scene().add<Sprite>(engine_.pictures().find(name)));
        backdrops.back()->setPosition({568, 320});
        backdrops.back()->hide();
    }
    const auto middleOf = [this](Sprite& backdrop) {
        backdrop.show();
        engine_.draw();
        backdrop.hide();
        return window_.renderer().readFrame().at(568, 320);
    };

    const Colour first = middleOf(*backdrops.front());
    for (Sprite* backdrop : backdrops) middleOf(*backdrop);
    EXPECT_LE(statistics().textureBytes, std::size_t{128} << 20);
    // By now the first backdrop is the one drawn longest ago, so its pixel shows whether a picture
    // that gave way returns unchanged.
    EXPECT_EQ(middleOf(*backdrops.front()), first);
}

}  // namespace
}  // namespace glovane
