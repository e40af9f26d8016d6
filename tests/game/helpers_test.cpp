#include "common/helpers.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "common/globals.h"
#include "common/helper_actions.h"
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

TEST_F(HelpersTest, TheStoredLanguageIsNotTheOneInUse) {
    SetMultilanguage(3);
    EXPECT_EQ(GetMultilanguage(), 3);
    EXPECT_EQ(globals.LanguageID, 0);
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

TEST_F(HelpersTest, APressAboutAScaleEndsThereAndLeavesABusyNodeAlone) {
    auto& button = scene().add<Node>();
    TapEffect(button, 0.5f, 2);
    advance(0.1);
    EXPECT_FLOAT_EQ(button.scaleX(), 0.55f);
    EXPECT_FLOAT_EQ(button.scaleY(), 1.8f);
    advance(0.2);
    EXPECT_EQ(button.scaleX(), 0.5f);
    EXPECT_EQ(button.scaleY(), 2);

    button.run(delay(1));
    TapEffect(button, 1, 1);
    advance(0.3);
    EXPECT_EQ(button.scaleX(), 0.5f);
}

TEST_F(HelpersTest, APoppingItemVanishesThenBouncesInWithItsSound) {
    const std::pair<void (*)(Node&, float, float), const char*> effects[] = {
        {PopupItemEffect, "ui popup blink.mp3"}, {PopupStarEffect, "3 star add in level complete.mp3"}};
    for (const auto& [effect, sound] : effects) {
        auto& star = scene().add<Node>();
        effect(star, 0.5f, 0.8f);
        EXPECT_EQ(star.scaleX(), 0);
        advance(0.45);
        EXPECT_EQ(audio_.timesPlayed(sound), 0);
        advance(0.1);
        EXPECT_EQ(audio_.timesPlayed(sound), 1);
        advance(0.2);
        EXPECT_FLOAT_EQ(star.scaleX(), 0.8f) << sound;
    }
}

TEST_F(HelpersTest, AFittedSpriteTakesItsScaleFromItsLongerSide) {
    auto& sprite = scene().add<MSSprite>();
    sprite.setContentSize({200, 100});
    AdjustScale1(sprite, 100);
    EXPECT_EQ(sprite.scaleX(), 0.5f);
    sprite.setContentSize({100, 200});
    EXPECT_FLOAT_EQ(getAdjustScale1(sprite, 100), 0.425f) << "a tall one leaves a margin";
}

TEST_F(HelpersTest, TagAndOrderChangeWhenTheSequenceReachesThem) {
    auto& part = scene().add<Node>();
    part.run({moveBy(0.5f, {10, 0}), TagChange(3), ZorderLocal(7), ZorderGlobal(9), fadeOut(0.3f)});
    advance(0.45);
    EXPECT_EQ(part.tag(), 0);
    advance(0.1);
    EXPECT_EQ(part.tag(), 3);
    EXPECT_EQ(part.zOrder(), 7);
    EXPECT_EQ(part.globalZOrder(), 9);
    EXPECT_GT(part.opacity(), 0) << "before the fade is over";

    auto& stopped = scene().add<Node>();
    stopped.run({delay(0.5f), ZorderLocal(4)});
    stopped.stopAllActions();
    advance(1);
    EXPECT_EQ(stopped.zOrder(), 0);
}

TEST_F(HelpersTest, SlotsAndAnimationsAreFoundByName) {
    struct Body : Skeleton {
        std::vector<std::string> slotNames() const override { return {"arm_left", "arm_right", "leg"}; }
        void setSlotVisible(std::string_view slot, bool visible) override {
            shown[std::string(slot)] = visible;
        }
        const Bone* findBone(std::string_view) const override { return nullptr; }
        float animationDuration(std::string_view) const override { return 2; }
        void resetToSetupPose() override { calls.emplace_back("reset"); }
        void setAnimation(int track, std::string_view name, bool loop) override {
            calls.push_back(fmt::format("set {} {} {}", track, name, loop));
        }
        void queueAnimation(int track, std::string_view name, bool loop) override {
            calls.push_back(fmt::format("queue {} {} {}", track, name, loop));
        }
        std::map<std::string, bool> shown;
        std::vector<std::string> calls;
    };
    auto& body = scene().add<Body>();
    body.run({delay(0.5f), SetAnimation(body, "wave", false), AddAnimation(body, "walk", true)});
    advance(0.4);
    EXPECT_THAT(body.calls, testing::IsEmpty());
    advance(0.2);
    EXPECT_THAT(body.calls, testing::ElementsAre("reset", "set 0 wave false", "queue 0 walk true"));

    HideSlotSubStr(body, "arm");
    ShowSlot(body, "leg");
    EXPECT_THAT(body.shown,
                testing::ElementsAre(testing::Pair("arm_left", false), testing::Pair("arm_right", false),
                                     testing::Pair("leg", true)));
    ShowSlotSubStr(body, "right");
    HideSlot(body, "leg");
    EXPECT_THAT(body.shown,
                testing::ElementsAre(testing::Pair("arm_left", false), testing::Pair("arm_right", true),
                                     testing::Pair("leg", false)));
    EXPECT_EQ(GetAnimationDuration(body, "walk"), 2);
}

TEST(SoundActionTest, ItsEffectStopsWithIt) {
    struct Device : AudioDevice {
        unsigned playEffect(const std::string&, bool, const std::function<void()>&) override {
            return playing = 5;
        }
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
