/*
 * Holds all values as text in memory and saves changes to a file when asked. The setters update
 * values_ and note the change in changes_; flush only marks a save as due, and commit makes it.
 * saveStoreFile lays the changes over what the file holds by then and puts the result in values_,
 * so another copy's saves show up here too.
 */
#include "engine/store.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/log.h"
#include "engine/store_file.h"

namespace glovane {
namespace {

std::string fileIn(const std::string& folder) {
    return (std::filesystem::path(folder) / "store.txt").string();
}

template <class Number>
Number parseOr(std::string_view text, Number fallback) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number in range: "12x", an empty text and an overflow all give the
    // fallback.
    return error == std::errc{} && stop == end ? number : fallback;
}

}  // namespace

Store::Store(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    if (auto values = loadStoreFile(fileIn(folder_)))
        values_ = *std::move(values);
    else
        folder_.clear();  // What is in the file may be good progress, so this run's is kept in memory only.
}

Store::~Store() {
    // Changes that nobody asked to save are saved as well.
    flush();
    commitBeforeLeaving();
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    // An absent key reads as empty text, which like any text but the two words gives the fallback.
    return text == "true" || (text != "false" && fallback);
}

int Store::getInt(std::string_view key, int fallback) const {
    return parseOr(getString(key), fallback);
}

float Store::getFloat(std::string_view key, float fallback) const {
    return parseOr(getString(key), fallback);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Store::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Store::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Store::setFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same float.
    setString(key, fmt::format("{}", value));
}

void Store::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    // A new key set to an empty text already equals its fresh entry but still has to be saved,
    // hence isNew.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changes_.insert_or_assign(entry->first, entry->second);
}

void Store::commit() {
    save(std::chrono::milliseconds(0));
}

void Store::commitBeforeLeaving() {
    // Long enough for another copy's save to a slow disk, short enough for a phone's leaving.
    save(std::chrono::seconds(1));
}

void Store::save(std::chrono::milliseconds wait) {
    // With nothing to write or nowhere to write it, the request is dropped.
    if (!isFlushDue_ || changes_.empty() || folder_.empty()) {
        isFlushDue_ = false;
        return;
    }
    const StoreSave saved = saveStoreFile(fileIn(folder_), changes_, values_, wait);
    // The lock on the folder was held by another save for the whole wait.
    const bool isLocked = saved.error == std::errc::operation_would_block;
    if (isLocked && wait.count() == 0) return;  // Still due, for the next frame.
    isFlushDue_ = false;
    // After a failure the changes stay, so the next flush tries again.
    if (!saved.error) changes_.clear();
    // Reached by exchange only after a failure, so the first failure is logged and later ones in
    // this run are not.
    if (!saved.error || std::exchange(hasWarned_, true)) return;
    const std::string why = isLocked ? "it stayed locked by another program (a second copy of the game, say)"
                                     : saved.error.message();
    logWarning(fmt::format("progress could not be saved in {}: {}", saved.folder, why));
}

}  // namespace glovane
