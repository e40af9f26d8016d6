#include <climits>

#include "app/native_entry.h"
#include "common/globals.h"
#include "engine/engine.h"
#include "support/temporary_folder.h"

namespace glovane {
namespace {

class LaunchTest : public testing::Test {
protected:
    struct Volumes : AudioDevice {
        void setMusicVolume(float volume) override { music = volume; }
        void setEffectsVolume(float volume) override { effects = volume; }
        float music = 1;
        float effects = 1;
    };

    /// Ends the game, if one is running, and starts it again on the same saved data.
    Store& launchOn(int day) {
        engine_.reset();
        globals = {};
        engine_.emplace(Platform{.assetFolder = GLOVANE_ASSET_DIR,
                                 .dataFolder = data_.path(),
                                 .audio = &volumes_,
                                 .localTime = [day] { return LocalTime{.day = day}; }});
        EXPECT_TRUE(application_.launch());
        engine_->update(0);
        return engine_->store();
    }

    TemporaryFolder data_;
    Volumes volumes_;
    Application& application_ = nativeEntry();
    std::optional<Engine> engine_;
};

TEST_F(LaunchTest, TheFirstLaunchSavesItsKeysAndShowsAScene) {
    launchOn(26);
    const Store saved(data_.path());
    const std::pair<const char*, const char*> keys[] = {{"CurrentDay", "26"},
                                                        {"Item0", ""},
                                                        {"Item1", "false"},
                                                        {"Item30", "false"},
                                                        {"Item31", ""},
                                                        {"AdScaleRatio", "1"},
                                                        {"Scale_Ratio", "1"},
                                                        {"Ad_Gravity_Bottom", "false"},
                                                        {"SpineResetData", "1000"},
                                                        {"SpineIndex", "1"},
                                                        {"IsAppOpenFirsTime_Spine", "false"},
                                                        {"SpineDataFlag_", ""}};
    for (const auto& [key, value] : keys) EXPECT_EQ(saved.getString(key), value) << key;
    EXPECT_EQ(engine_->stage().runningScene()->contentSize(), (Size{1136, 640}));
    EXPECT_FALSE(globals.towerPositions.isMissing());
    EXPECT_TRUE(globals.isIphone5);
}

TEST_F(LaunchTest, TheDailyItemsLastUntilAnotherDay) {
    launchOn(26).setBool("Item7", true);
    EXPECT_TRUE(launchOn(26).getBool("Item7"));
    EXPECT_FALSE(launchOn(27).getBool("Item7"));
    EXPECT_EQ(engine_->store().getInt("CurrentDay"), 27);
}

TEST_F(LaunchTest, ForgetsCachedSkeletonsButNoMoreThanTheCacheHolds) {
    for (const auto& [count, lastCleared] : {std::pair{1002, 1002}, std::pair{INT_MAX, 1199}}) {
        Store& before = launchOn(1);
        before.setInt("SpineResetData", count);
        for (const int key : {1000, lastCleared, lastCleared + 1}) {
            before.setString(std::to_string(key), "atlas" + std::to_string(key));
            before.setBool("SpineDataFlag_atlas" + std::to_string(key), true);
        }
        const Store& after = launchOn(1);
        for (const int key : {1000, lastCleared, lastCleared + 1})
            EXPECT_EQ(after.getBool("SpineDataFlag_atlas" + std::to_string(key)), key > lastCleared) << key;
        EXPECT_EQ(after.getInt("SpineResetData"), 1000);
    }
}

TEST_F(LaunchTest, TheBackgroundSavesPausesAndHushesUntilTheReturn) {
    launchOn(1).setBool("IsWalkThrough", true);
    globals.music = 0;
    application_.enterBackground();
    EXPECT_TRUE(Store(data_.path()).getBool("IsWalkThrough"));
    EXPECT_TRUE(engine_->isPaused());
    EXPECT_EQ(volumes_.music, 1e-7f);
    EXPECT_EQ(volumes_.effects, 1e-7f);

    application_.enterForeground();
    EXPECT_FALSE(engine_->isPaused());
    EXPECT_EQ(volumes_.music, 0);
    EXPECT_EQ(volumes_.effects, 1);
}

}  // namespace
}  // namespace glovane
