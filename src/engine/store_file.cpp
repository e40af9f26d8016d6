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

/// The first free one of "<path>.damaged", "<path>.damaged.2" and so on, so that no earlier copy is lost.
std::string nameToSetAside(const std::string& path) {
    std::string name = path + ".damaged";
    std::error_code unknown;
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(name, unknown)); ++copy)
        name = fmt::format("{}.damaged.{}", path, copy);
    return name;
}

std::error_code writeAndSync(const std::string& path, std::string_view content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return lastError();
    std::error_code error;
    while (!content.empty() && !error) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            error = lastError();
    }
    if (!error && ::fsync(file) != 0) error = lastError();
    ::close(file);
    return error;
}

/// Makes a rename outlast a power cut, on the file systems that can.
void syncFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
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

    const std::string copy = nameToSetAside(file);
    std::error_code error;
    std::filesystem::rename(file, copy, error);
    if (error) {
        logWarning(
            fmt::format("{} is damaged and cannot be set aside ({}); {}", name, error.message(), kLeftAlone));
        return std::nullopt;
    }
    logWarning(fmt::format("{} is damaged; it is set aside as {} and the game starts afresh", name, copy));
    return StoreValues{};
}

std::error_code saveStoreFile(const std::string& path, const StoreValues& values) {
    std::filesystem::path file = path;
    struct stat info {};
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Through a link, the file that it leads to is saved, beside itself, and the link stays.
    if (!error) error = followLinks(file, info);
    if (error) return error;
    const std::string draft = file.string() + ".new";
    error = writeAndSync(draft, encode(values));
    if (!error) std::filesystem::rename(draft, file, error);
    if (error)
        ::unlink(draft.c_str());
    else
        syncFolder(file.parent_path());
    return error;
}

}  // namespace glovane
