#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace glovane {

/// Far more than any of the app's files holds (the largest, a tune, is under 2 MB). A larger one is damaged,
/// and reading it whole would stall the game for seconds or fill the memory.
constexpr std::uintmax_t kLargestAsset = std::uintmax_t{64} << 20;

/// Finds the app's files by name: in the search paths first, then in the asset folder. Looking for a file is
/// safe from any thread.
class Files {
public:
    using MissingFileReport = std::function<void(std::string_view name, bool isDamaged)>;

    explicit Files(std::string assetFolder, MissingFileReport onMissing = {})
        : onMissing(std::move(onMissing)), assetFolder_(std::move(assetFolder)) {}

    void setSearchPaths(std::vector<std::string> folders);

    /// The full path of a file that exists. An absolute name is taken as it is.
    std::optional<std::string> find(std::string_view name) const;
    /// As find, for a file the game counts on: a missing one is reported. One larger than kLargestAsset is
    /// refused, and named damaged. An empty name asks for nothing.
    std::optional<std::string> require(std::string_view name) const;
    /// The content of a required file.
    std::optional<std::string> read(std::string_view name) const;
    void reportMissing(std::string_view name) const;
    /// For a required file that is there but cannot be used: it counts as missing.
    void reportDamaged(std::string_view name) const;
    /// Reports the file as damaged when called: for a device that finds out later, while decoding it.
    std::function<void()> damageReporter(std::string_view name) const;

    /// Told the name of each required file that is missing, or that is there but damaged: once a run, however
    /// often the file is asked for.
    MissingFileReport onMissing;

private:
    void report(std::string_view name, bool isDamaged) const;

    std::string assetFolder_;
    mutable std::mutex mutex_;
    std::vector<std::string> searchPaths_;
    mutable std::set<std::pair<std::string, bool>> reported_;
};

}  // namespace glovane
