#include "engine/store_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <tuple>

#include "engine/folder_lock.h"
#include "engine/log.h"

namespace glovane {
namespace {

/// Some keys are names from outside the game, so any byte must survive the trip.
std::string escaped(std::string_view text) {
    std::string out;
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == '=' || byte == '%')
            out += fmt::format("%{:02x}", byte);
        else
            out += static_cast<char>(byte);
    }
    return out;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%' && i + 2 < text.size()) {
            std::from_chars(&text[i + 1], &text[i + 2] + 1, byte, 16);
            i += 2;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

/// 32-bit FNV-1a.
std::uint32_t checksum(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619U;
    return hash;
}

std::string encode(const StoreValues& values) {
    std::string lines;
    for (const auto& [key, value] : values) lines += fmt::format("{}={}\n", escaped(key), escaped(value));
    return fmt::format("{}checksum {:08x}\n", lines, checksum(lines));
}

std::optional<StoreValues> decode(const std::string& text) {
    StoreValues values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            values.emplace(unescaped(line.substr(0, equals)), unescaped(line.substr(equals + 1)));
    }
    // Only an intact file reads exactly as it would be written, checksum and all.
    if (encode(values) != text) return std::nullopt;
    return values;
}

constexpr mode_t kModeBits = 0777;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Not opened for reading: a folder, a named pipe, a device and so on.
bool isPlainFile(const struct stat& info) {
    return S_ISREG(info.st_mode);
}

std::error_code readWhole(const std::string& path, std::string& content) {
    // Without waiting: a named pipe put there since the file was looked at would block until something
    // writes.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return lastError();
    struct stat info {};
    std::error_code error;
    if (::fstat(file, &info) != 0)
        error = lastError();
    else if (!isPlainFile(info))
        error = std::make_error_code(std::errc::invalid_argument);
    char buffer[4096];
    for (ssize_t got = 1; got != 0 && !error;) {
        got = ::read(file, buffer, sizeof buffer);
        if (got > 0)
            content.append(buffer, static_cast<std::size_t>(got));
        else if (got < 0 && errno != EINTR)
            error = lastError();
    }
    ::close(file);
    return error;
}

/// Follows `path` from link to link, a relative target being taken from the link's own folder, to the first
/// name that is not a link. `info` is what is there, all zero when nothing is.
std::error_code followLinks(std::filesystem::path& path, struct stat& info) {
    constexpr int kMostLinks = 40;
    for (int link = 0;; ++link) {
        info = {};
        if (::lstat(path.c_str(), &info) != 0) {
            info = {};
            return errno == ENOENT || errno == ENOTDIR ? std::error_code{} : lastError();
        }
        if (!S_ISLNK(info.st_mode)) return {};
        if (link == kMostLinks) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        std::error_code error;
        std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return error;
        path = path.parent_path() / target;  // An absolute target replaces the whole path.
    }
}

/// The link above a missing `path` that leads nowhere, if there is one: a folder on a disk that is not
/// mounted, say. Empty when the path is simply not made yet.
std::string danglingLinkAbove(const std::filesystem::path& path) {
    for (auto folder = path.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        struct stat info {};
        if (::lstat(folder.c_str(), &info) != 0) continue;
        if (S_ISLNK(info.st_mode) && ::stat(folder.c_str(), &info) != 0) return folder.string();
        return {};
    }
    return {};
}

/// Gives the file a mode. Only a nicety: a disk that keeps no modes is no reason to lose the content.
void setMode(int handle, mode_t mode) {
    std::ignore = ::fchmod(handle, mode & kModeBits);
}

/// Writes and syncs all of `content`, and closes.
std::error_code writeAndSync(int handle, std::string_view content) {
    std::error_code error;
    while (!content.empty() && !error) {
        const ssize_t written = ::write(handle, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            error = lastError();
    }
    if (!error && ::fsync(handle) != 0) error = lastError();
    ::close(handle);
    return error;
}

/// Copies a damaged store to the first free one of "<file>.damaged", "<file>.damaged.2" and so on, so that no
/// earlier copy is lost. The store itself stays, so that a link to it never leads nowhere, until a save
/// replaces it. Each name is made anew, so nothing planted there is followed or opened.
std::error_code setAside(const std::string& file, std::string_view content, mode_t mode, std::string& copy) {
    for (int number = 1;; ++number) {
        copy = number == 1 ? file + ".damaged" : fmt::format("{}.damaged.{}", file, number);
        const int handle = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (handle < 0 && errno == EEXIST) continue;
        if (handle < 0) return lastError();
        setMode(handle, mode);
        const std::error_code error = writeAndSync(handle, content);
        if (error) ::unlink(copy.c_str());
        return error;
    }
}

/// Writes a draft beside `file` and renames it over `file`, which keeps the mode it had (`old`); a new one
/// has the draft's own, for the owner alone. The draft is this save's own: a name that nothing else has, made
/// anew, never through a link, and gone again whatever happens. So nothing planted beside the store, and no
/// other copy of the game, can redirect, block or cut short this save.
std::error_code replace(const std::filesystem::path& file, const struct stat& old, std::string_view content) {
    std::string draft = file.string() + ".XXXXXX";
    const int handle = ::mkostemp(draft.data(), O_CLOEXEC);
    if (handle < 0) return lastError();
    if (isPlainFile(old)) setMode(handle, old.st_mode);
    std::error_code error = writeAndSync(handle, content);
    if (!error) std::filesystem::rename(draft, file, error);
    if (error) ::unlink(draft.c_str());
    return error;
}

/// What was saved in `file`; null when there is no store there that can be read.
std::optional<StoreValues> storeIn(const std::filesystem::path& file) {
    std::string content;
    if (readWhole(file, content)) return std::nullopt;
    return decode(content);
}

}  // namespace

std::optional<StoreValues> loadStoreFile(const std::string& path) {
    constexpr std::string_view kNotSaved = "this run's progress is not saved";
    constexpr std::string_view kLeftAlone = "it is left as it is, and this run's progress is not saved";
    std::filesystem::path file = path;
    struct stat info {};
    const std::error_code unreachable = followLinks(file, info);
    const std::string name = file == path ? path : fmt::format("{} (a link to {})", path, file.string());
    if (unreachable) {
        logWarning(fmt::format("{} cannot be reached ({}); {}", name, unreachable.message(), kNotSaved));
        return std::nullopt;
    }
    if (info.st_mode == 0) {
        const std::string link = file == path ? danglingLinkAbove(file) : path;
        if (link.empty()) return StoreValues{};
        std::error_code unknown;
        logWarning(fmt::format("{} is a link to {}, which leads nowhere; {}", link,
                               std::filesystem::read_symlink(link, unknown).string(), kLeftAlone));
        return std::nullopt;
    }
    if (!isPlainFile(info)) {
        logWarning(fmt::format("{} is not a file; {}", name, kLeftAlone));
        return std::nullopt;
    }
    std::string content;
    if (const std::error_code error = readWhole(file, content)) {
        logWarning(fmt::format("{} cannot be read ({}); {}", name, error.message(), kLeftAlone));
        return std::nullopt;
    }
    if (auto values = decode(content)) return values;

    std::string copy;
    if (const std::error_code error = setAside(file, content, info.st_mode, copy)) {
        logWarning(
            fmt::format("{} is damaged and cannot be set aside ({}); {}", name, error.message(), kLeftAlone));
        return std::nullopt;
    }
    logWarning(fmt::format("{} is damaged; it is set aside as {} and the game starts afresh", name, copy));
    // Replaced now, so that a start that saves nothing does not find it damaged again. When that cannot be
    // done, this run's first save replaces it.
    StoreValues values;
    saveStoreFile(path, {}, values, std::chrono::milliseconds(0));
    return values;
}

StoreSave saveStoreFile(const std::string& path, const StoreValues& changes, StoreValues& values,
                        std::chrono::milliseconds wait) {
    std::filesystem::path file = path;
    struct stat info {};
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Through a link, the file that it leads to is saved, beside itself, and the link stays.
    if (!error) error = followLinks(file, info);
    StoreSave save{error, file.parent_path().string()};
    if (error) return save;

    // Read, laid over and written under one lock, or a change saved in between would be lost.
    const FolderLock lock(file.parent_path(), wait);
    if (lock.isTaken()) {
        save.error = std::make_error_code(std::errc::operation_would_block);
        return save;
    }
    StoreValues saved = storeIn(file).value_or(values);
    for (const auto& [key, value] : changes) saved.insert_or_assign(key, value);
    save.error = replace(file, info, encode(saved));
    if (save.error) return save;
    lock.syncFolder();
    values = std::move(saved);
    return save;
}

}  // namespace glovane
