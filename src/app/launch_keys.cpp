#include "app/launch_keys.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/scene_switch.h"
#include "engine/store.h"

namespace glovane {
namespace {

/// The skeleton cache lives in memory, but lists its atlases in the store, under numbers from here up.
constexpr int kFirstAtlasKey = 1000;
constexpr int kSkeletonCacheSlots = 200;
constexpr int kDailyItems = 30;

void forgetCachedSkeletons(Store& store) {
    // A damaged count must not send the launch through keys that the cache can never have made.
    const int lastKey = std::min(store.getInt("SpineResetData"), kFirstAtlasKey + kSkeletonCacheSlots - 1);
    for (int key = kFirstAtlasKey; key <= lastKey; ++key)
        store.setBool(fmt::format("SpineDataFlag_{}", store.getString(std::to_string(key))), false);
    store.setInt("SpineIndex", 1);
    store.setBool("IsAppOpenFirsTime_Spine", false);
    store.setInt("SpineResetData", kFirstAtlasKey);
}

void resetDailyItems(Store& store, int dayOfMonth) {
    if (store.getInt("CurrentDay") == dayOfMonth) return;
    store.setInt("CurrentDay", dayOfMonth);
    for (int item = 1; item <= kDailyItems; ++item) store.setBool(fmt::format("Item{}", item), false);
}

}  // namespace

void writeLaunchKeys(Store& store, int dayOfMonth) {
    forgetCachedSkeletons(store);
    store.setFloat("AdScaleRatio", 1);
    store.setFloat(kScaleRatioKey, 1);
    store.setBool("Ad_Gravity_Bottom", false);
    resetDailyItems(store, dayOfMonth);
    store.flush();
}

}  // namespace glovane
