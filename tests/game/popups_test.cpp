#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/screen_fixture.h"
#include "screens/exit_popup.h"
#include "screens/level_screen.h"
#include "screens/well_done.h"

namespace glovane {
namespace {

using Popups = ScreenTest;

TEST_F(Popups, PauseFreezesTheLevelAndNoResumesItWhereItStood) {
    PlainLevel& level = open<PlainLevel>();
    bool isDue = false;
    level.add<Node>().schedule("Hint", 1.5f, [&] { isDue = true; });
    tap(kCornerButton);
    advance(5);
    tap({900, 100});
    pressBack();
    EXPECT_EQ(all<ExitPopup>().size(), 1);
    EXPECT_EQ(level.touches, 0);

    tapOn("Exit_PopupBtnNo.png");
    tapOn("Exit_PopupBtn.png");
    advance(0.4 + 0.8);
    EXPECT_FALSE(find<ExitPopup>());
    EXPECT_FALSE(isDue);
    advance(0.3);
    EXPECT_TRUE(isDue);
    tap({900, 100});
    EXPECT_EQ(level.touches, 1);
    EXPECT_EQ(java_.timesCalled("showInterstitialAd"), 0) << "Yes came too late";
}

TEST_F(Popups, ResumingActivityFollowsOnlyTheFirstChildren) {
    Node& top = scene().add<Node>();
    Node& first = top.add<Node>();
    Node& grandchild = first.add<Node>();
    Node& second = top.add<Node>();
    ExitPopup::pauseRecursive(top, true);
    ExitPopup::ResumeActivity(top);
    for (Node* node : {&top, &first, &grandchild}) EXPECT_FALSE(node->isPaused());
    EXPECT_TRUE(second.isPaused());
}

TEST_F(Popups, MoreAppsButtonWaitsForTheServiceAndItsFileAlsoWhilePaused) {
    // Nothing decodes pictures here, so the delivered file takes its size from an exported namesake.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("more-apps-" + std::to_string(getpid()));
    std::filesystem::create_directory(folder);
    engine_.files().setSearchPaths({folder});
    const auto callsAfterTap = [this](bool isOn, const std::string& path) {
        globals.isMoreAppShowFromService = isOn;
        globals.MoreAppPath = path;
        frame();
        tap({1020, 520});
        return java_.timesCalled("MoreAppBTNOnClickListenerF");
    };
    ExitPopup::openOver(open<PlainLevel>());
    EXPECT_EQ(callsAfterTap(true, ""), 0);
    EXPECT_EQ(callsAfterTap(true, "AppIcon.png"), 0);
    std::ofstream(folder / "AppIcon.png").put(0);
    EXPECT_EQ(callsAfterTap(false, "AppIcon.png"), 0);
    EXPECT_EQ(callsAfterTap(true, "AppIcon.png"), 1);
    const Sprite* button = sprite("AppIcon.png");
    EXPECT_TRUE(button && button->isVisible());
    std::filesystem::remove_all(folder);
}

TEST_F(Popups, NoPauseOnceALevelHasHandedOver) {
    open<PlainLevel>();
    tap(kCornerButton);
    replaceScene(PlainLevel::createScene(), Transition::circularFade(1));
    advance(2);
    EXPECT_EQ(java_.timesCalled("adhide"), 0);
}

TEST_F(Popups, LevelCompleteUnlocksTheNextLevelAndShieldsTheFinishedOne) {
    globals.SelectedSurgery = 4;
    PlainLevel& level = open<PlainLevel>();
    WellDone::showOver(level);
    EXPECT_TRUE(isStored("isLevelUnlocked_5"));
    advance(0.3);
    tapOn("BTNReplay.png");
    tap({900, 100});
    advance(1);
    tap({900, 100});
    tap(kCornerButton);
    advance(1);
    ASSERT_TRUE(find<WellDone>()) << "a tap during the entry counted";
    EXPECT_FALSE(find<ExitPopup>());
    EXPECT_EQ(level.touches, 0);
}

TEST_F(Popups, LevelCompleteReplaysWithoutTheStoryOrLeavesAfterAnAd) {
    const auto hammer = [this](Node& level, int button) {
        const Node& panel = *WellDone::showOver(level).children().back();
        advance(0.5);
        const Vec2 point = panel.toWorldSpace({181.f + 100 * button, 20});
        for (int taps = 0; taps < 60; ++taps) tap(point);
    };
    hammer(open<PlainLevel>(), 0);
    EXPECT_FALSE(find<WellDone>());
    EXPECT_FALSE(engine_.stage().isSwitching());
    ASSERT_TRUE(find<PlainLevel>());

    hammer(*find<PlainLevel>(), 1);
    EXPECT_TRUE(find<LevelScreen>());
    EXPECT_EQ(java_.timesCalled("showInterstitialAd"), 1);
}

}  // namespace
}  // namespace glovane
