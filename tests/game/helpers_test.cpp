#include "common/helpers.h"

#include <gmock/gmock.h>

#include <climits>

#include "common/globals.h"
#include "common/spare/counters.h"
#include "common/spare/effects.h"
#include "common/spare/skeleton_helpers.h"
#include "common/spare/sprite_with_hue.h"
#include "support/engine_test.h"

namespace glovane {
namespace {

class HelpersTest : public EngineTest {
protected:
    ~HelpersTest() override { globals = {}; }
};

TEST_F(HelpersTest, ATapIsTestedInTheSpaceOfTheNodesParent) {
    auto& layer = scene().add<Layer>();
    auto& tray = layer.add<Node>();
    tray.setPosition({100, 100});
    tray.setScale(2);
    auto& tool = tray.add<Node>();
    tool.setContentSize({10, 10});
    EXPECT_TRUE(isTapped(layer, tool, {120, 120}));
    EXPECT_FALSE(isTapped(layer, tool, {121, 120}));
    EXPECT_FALSE(isTapped(layer, nullptr, {120, 120}));
    tray.setScale(0);
    EXPECT_FALSE(isTapped(layer, tool, {100, 100}));
}

TEST_F(HelpersTest, LabelsAreTranslatedAndAnUnknownKeyStandsForItself) {
    globals.towerPositions = PropertyList::parse(
        "<plist><dict><key>go</key><array><string>Play</string><string>Jouer</string></array></dict></"
        "plist>");
    const auto label = [&](const char* key) -> Label& {
        return createLabelTTF(scene(), key, "ariblk.ttf", 30, {200, 100}, {}, kWhite, -5);
    };
    EXPECT_EQ(label("go").text(), "Play");
    EXPECT_EQ(label("stop").text(), "stop");
    globals.LanguageID = 1;
    EXPECT_EQ(label("go").text(), "Jouer");
    EXPECT_EQ(label("go").style().box, (Size{190, 95}));
    globals.LanguageID = 2;
    EXPECT_EQ(label("go").text(), "go");
}

TEST_F(HelpersTest, ToolsStopAtTenAndCountersNeverOverflow) {
    INCTools(7);
    DECTools(1);
    EXPECT_EQ(engine_.store().getInt("GlobalTimerSavedDay"), 0);
    INCTools(INT_MAX);
    EXPECT_EQ(getTools(), 10);
    DECTools(3);
    EXPECT_EQ(getTools(), 7);
    EXPECT_EQ(engine_.store().getInt("GlobalTimerSavedDay"), 1);
    DECCoin(INT_MIN);
    EXPECT_EQ(getCoin(), INT_MAX);
}

TEST_F(HelpersTest, ASkeletonSpriteFollowsItsBoneWhereItIsAllowedTo) {
    struct Arm : Skeleton {
        std::vector<std::string> slotNames() const override { return {}; }
        void setSlotVisible(std::string_view, bool) override {}
        const Bone* findBone(std::string_view name) const override {
            return name == "wrist" ? &wrist : nullptr;
        }
        float animationDuration(std::string_view) const override { return 0; }
        void resetToSetupPose() override {}
        void setAnimation(int, std::string_view, bool) override {}
        void queueAnimation(int, std::string_view, bool) override {}
        Bone wrist{{10, 20}, {2, 2}, 30};
    };
    auto& arm = scene().add<Arm>();
    auto& glove = arm.add<SkeletonSprite>();
    glove.AttachBone(arm, "wrist", {.position = {1, 2}, .rotation = 5});
    glove.CanUpdateScaling = false;
    frame();
    EXPECT_EQ(glove.position(), (Vec2{11, 22}));
    EXPECT_EQ(glove.rotation(), -25);
    EXPECT_EQ(glove.scaleX(), 1);
}

TEST(SoundActionTest, ItsEffectStopsWithIt) {
    struct Device : AudioDevice {
        unsigned playEffect(const std::string&, bool) override { return playing = 5; }
        void stopEffect(unsigned id) override { playing -= id; }
        unsigned playing = 0;
    } device;
    Engine engine({.assetFolder = GLOVANE_ASSET_DIR, .audio = &device});
    engine.stage().replace(std::make_unique<Scene>());
    engine.update(0);
    engine.stage().runningScene()->run(SoundAction("particle.mp3", 1, true));
    engine.update(toTicks(0.5));
    EXPECT_EQ(device.playing, 5);
    engine.update(toTicks(0.5));
    EXPECT_EQ(device.playing, 0);
}

TEST(HueTest, AThirdOfATurnMakesRedGreen) {
    EXPECT_THAT(hueMatrix(120),
                testing::Pointwise(testing::FloatNear(1e-5f), ColourMatrix{0, 0, 1, 1, 0, 0, 0, 1, 0}));
}

}  // namespace
}  // namespace glovane
