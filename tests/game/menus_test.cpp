#include <gmock/gmock.h>

#include <algorithm>

#include "game/screen_fixture.h"
#include "screens/conversation.h"
#include "screens/level_screen.h"
#include "screens/level_start.h"
#include "screens/main_screen.h"

namespace glovane {
namespace {

using Menus = ScreenTest;

constexpr std::string_view kMenuMusic = "main screen music.mp3";

TEST_F(Menus, PlayShowsAnAdAndFadesQuicklyWhenTheServiceAsksForIt) {
    globals.isshowFullAdAtLevelScreenFromService = true;
    open<MainScreen>();
    tapOn("MS_PlayBTN.png");
    advance(0.7);
    EXPECT_EQ(java_.timesCalled("showInterstitialAd"), 1);
    EXPECT_TRUE(find<LevelScreen>());
    EXPECT_FALSE(engine_.stage().isSwitching());
}

TEST_F(Menus, ListOpensOnThePageOfTheLastLevelAndEveryLevelCanBePicked) {
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE(level);
        // The last level picked is another one on the same page: the page's levels in reverse.
        const int first = level / 12 * 12;
        const int last = std::min(first + 11, kLevelCount - 1);
        globals.SelectedSurgery = first + last - level;
        globals.isHospitalStory = false;
        open<LevelScreen>();
        EXPECT_EQ(sprite("LVL_Prev.png")->opacity(), level < 12 ? 100 : 255);
        EXPECT_EQ(sprite("LVL_Next.png")->opacity(), level >= 36 ? 100 : 255);
        frame(2);
        const int row = level % 12 / 4;
        tap({145.f + 284 * (level % 4), 488.f - 143 * row});
        EXPECT_TRUE(find<Levelstart>());
        EXPECT_EQ(globals.SelectedSurgery, level);
        EXPECT_TRUE(globals.isHospitalStory);
        EXPECT_TRUE(isStored("isLevelUnlocked_" + std::to_string(level)));
    }
}

TEST_F(Menus, StartOpensTheStoryOrTheLevelByItsIndex) {
    registerLevel(8, nullptr);
    const auto start = [this](int level) {
        globals.SelectedSurgery = level;
        open<Levelstart>();
        tapOn("BTNStart.png");
        advance(1.6);
    };
    start(6);
    EXPECT_TRUE(find<Conversation>());
    for (const int level : {7, kLevelCount - 1, kLevelCount, -1}) {
        start(level);
        EXPECT_TRUE(find<PlainLevel>()) << level;
    }
    start(8);
    EXPECT_TRUE(find<LevelScreen>()) << "a level that is not registered";
}

TEST_F(Menus, TapsDuringATransitionStartNoSecondSwitch) {
    struct Case {
        SceneFactory screen;
        std::string_view button;
    };
    for (const auto& [screen, button] :
         {Case{MainScreen::createScene, "MS_PlayBTN.png"}, Case{LevelScreen::createScene, "LVL_Thumb3.png"},
          Case{Levelstart::createScene, "BTNStart.png"}, Case{Conversation::createScene, "BTNSkip.png"}}) {
        SCOPED_TRACE(button);
        showScene(screen());
        advance(2);
        const Vec2 point = sprite(button)->worldPosition();
        const int clicks = audio_.timesPlayed("ui common tap.mp3");
        while (!engine_.stage().isSwitching()) tap(point);
        const Scene* incoming = &scene();
        while (engine_.stage().isSwitching()) tap(point);
        advance(1);
        EXPECT_EQ(&scene(), incoming);
        EXPECT_EQ(audio_.timesPlayed("ui common tap.mp3"), clicks + 1);
    }
}

TEST_F(Menus, BackKeyRightAfterHomeOpensTheMainMenuOnce) {
    open<LevelScreen>();
    advance(2);
    tapOn("BTNHome.png");
    advance(0.2);
    pressBack();
    advance(3);
    EXPECT_TRUE(find<MainScreen>());
    EXPECT_EQ(audio_.timesPlayed(kMenuMusic), 1);
}

TEST(PrivacyLink, OpensTheLocalPageOnceForADoubleTap) {
    std::vector<std::string> opened;
    Engine game(
        {.assetFolder = GLOVANE_ASSET_DIR, .openUrl = [&](const auto& url) { opened.push_back(url); }});
    game.setDesignSize({1136, 640});
    game.stage().replace(MainScreen::createScene());
    for (int taps = 0; taps < 2; ++taps) {
        game.update(toTicks(0.1));
        game.input().touchBegan(0, {1001, 34});
        game.input().touchEnded(0, {1001, 34});
    }
    EXPECT_THAT(opened, testing::ElementsAre(testing::MatchesRegex("file:///[^ ]*/privacy.html")));
}

}  // namespace
}  // namespace glovane
