/*
 * Keeps counters and a language number in the engine's store. Gains and losses go through add(),
 * which reads, clamps, writes and flushes; no value is cached here, so each getter asks the store
 * again.
 */
#include "common/spare/counters.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/engine.h"

namespace glovane {
namespace {

constexpr int kMostTools = 10;

// Sums in 64 bits, so a total beyond the range of int is clamped instead of overflowing. There is
// no floor at 0: taking 5 from 3 leaves -2.
void add(std::string_view key, std::int64_t amount, int most = INT_MAX) {
    Store& store = engine().store();
    store.setInt(key, static_cast<int>(std::clamp<std::int64_t>(store.getInt(key) + amount, INT_MIN, most)));
    store.flush();
}

void storeTheTime() {
    const LocalTime now = engine().localTime();
    Store& store = engine().store();
    store.setInt("GlobalTimerSavedMonth", now.month);
    store.setInt("GlobalTimerSavedDay", now.day);
    store.setInt("GlobalTimerSavedHour", now.hour);
    store.setInt("GlobalTimerSavedMin", now.minute);
    store.setInt("GlobalTimerSavedSec", now.second);
}

}  // namespace

int GetMultilanguage() {
    return engine().store().getInt("LanguageID");
}

void SetMultilanguage(int language) {
    engine().store().setInt("LanguageID", language);
}

int getCoin() {
    return engine().store().getInt("GameCoin");
}

void INCCoin(int amount) {
    add("GameCoin", amount);
}

// Widened before the sign is turned, because the negative of INT_MIN does not fit an int.
void DECCoin(int amount) {
    add("GameCoin", -std::int64_t{amount});
}

int getDiamond() {
    return engine().store().getInt("GameDiamond");
}

void INCDiamond(int amount) {
    add("GameDiamond", amount);
}

void DECDiamond(int amount) {
    add("GameDiamond", -std::int64_t{amount});
}

int getChefCap() {
    return engine().store().getInt("GameChefCap");
}

void INCChefCap(int amount) {
    add("GameChefCap", amount);
}

void DECChefCap(int amount) {
    add("GameChefCap", -std::int64_t{amount});
}

int getTools() {
    return engine().store().getInt("GameTools");
}

void INCTools(int amount) {
    // A full stock stays full, whatever the amount.
    add("GameTools", getTools() >= kMostTools ? 0 : amount, kMostTools);
}

// The stock is tested before it drops. From 10, taking 3 stores the time and leaves 7; taking 2
// more leaves the stored time alone.
void DECTools(int amount) {
    if (getTools() >= kMostTools) storeTheTime();
    add("GameTools", -std::int64_t{amount}, kMostTools);
}

}  // namespace glovane
