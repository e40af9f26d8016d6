/*
 * Finds files by name and reports those that are missing or damaged. `read` builds on `require`,
 * which builds on `find`, and reports pass through `report`. One mutex guards the search paths and
 * the set of names reported, and as it is not recursive, no method may call another that locks
 * while holding it.
 */
#include "engine/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace glovane {

void Files::setSearchPaths(std::vector<std::string> folders) {
    const std::scoped_lock lock(mutex_);
    searchPaths_ = std::move(folders);
}

std::optional<std::string> Files::find(std::string_view name) const {
    const auto inFolder = [name](const std::string& folder) -> std::optional<std::string> {
        // Joining an absolute name to a folder gives the name alone, so the folder drops out.
        const auto path = std::filesystem::path(folder) / name;
        std::error_code unreadable;
        if (!std::filesystem::is_regular_file(path, unreadable)) return std::nullopt;
        return path.string();
    };
    const std::scoped_lock lock(mutex_);
    for (const std::string& folder : searchPaths_) {
        if (auto path = inFolder(folder)) return path;
    }
    return inFolder(assetFolder_);
}

std::optional<std::string> Files::require(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    auto path = find(name);
    if (!path) {
        reportMissing(name);
        return path;
    }
    std::error_code unreadable;
    // When the size cannot be read, `file_size` returns the largest value there is, which fails
    // the comparison; the error check then lets the path through.
    if (std::filesystem::file_size(*path, unreadable) <= kLargestAsset || unreadable) return path;
    reportDamaged(name);
    return std::nullopt;
}

void Files::reportMissing(std::string_view name) const {
    report(name, false);
}

void Files::reportDamaged(std::string_view name) const {
    report(name, true);
}

std::function<void()> Files::damageReporter(std::string_view name) const {
    // The name is copied because the reporter may be called long after the view has gone; the
    // Files object must still be there.
    return [this, name = std::string(name)] { reportDamaged(name); };
}

void Files::report(std::string_view name, bool isDamaged) const {
    {
        const std::scoped_lock lock(mutex_);
        // Missing and damaged count apart, so one name can be reported once as each. The lock ends
        // before `onMissing`, which may therefore look for files itself.
        if (!reported_.emplace(name, isDamaged).second) return;
    }
    logDebug(std::string(isDamaged ? "Damaged file: " : "Missing file: ").append(name));
    if (onMissing) onMissing(name, isDamaged);
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = require(name);
    if (!path) return std::nullopt;
    const std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace glovane
