#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace glovane {

/// The key-value store that outlives the process. An absent key reads as the fallback.
class Store {
public:
    /// Kept in a file inside `folder`; with an empty folder name, or a store there that is to be left alone
    /// or cannot be reached, only in memory.
    explicit Store(std::string folder);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Asks for a save. All the flushes of one frame become one write.
    void flush() { isFlushDue_ = true; }
    /// Makes the save that was asked for, if any, keeping what another copy of the game saved meanwhile. The
    /// engine calls it after each frame. While another copy is saving in the same folder, the save is made
    /// after the next frame instead, so that no frame waits for it.
    void commit();
    /// The same, on leaving, when there may be no next frame: it waits a little for another copy's save.
    void commitBeforeLeaving();

private:
    void save(std::chrono::milliseconds wait);

    std::string folder_;
    std::map<std::string, std::string, std::less<>> values_;
    /// What this game has set since it last loaded or saved.
    std::map<std::string, std::string, std::less<>> changes_;
    bool isFlushDue_ = false;
    bool hasWarned_ = false;
};

}  // namespace glovane
