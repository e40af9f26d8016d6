#include "engine/store_file.h"

#include <fcntl.h>
#include <fmt/core.h>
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

std::error_code readWhole(const std::string& path, std::string& content) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return lastError();
    std::error_code error;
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
    constexpr std::string_view kLeftAlone =
        "it is left as it is, and progress is not saved until the game starts again";
    std::string content;
    if (const std::error_code error = readWhole(path, content)) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            return StoreValues{};
        logWarning(fmt::format("{} cannot be read ({}); {}", path, error.message(), kLeftAlone));
        return std::nullopt;
    }
    if (auto values = decode(content)) return values;

    const std::string copy = nameToSetAside(path);
    std::error_code error;
    std::filesystem::rename(path, copy, error);
    if (error) {
        logWarning(
            fmt::format("{} is damaged and cannot be set aside ({}); {}", path, error.message(), kLeftAlone));
        return std::nullopt;
    }
    logWarning(fmt::format("{} is damaged; it is set aside as {} and the game starts afresh", path, copy));
    return StoreValues{};
}

std::error_code saveStoreFile(const std::string& path, const StoreValues& values) {
    const auto folder = std::filesystem::path(path).parent_path();
    const std::string draft = path + ".new";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) error = writeAndSync(draft, encode(values));
    if (!error) std::filesystem::rename(draft, path, error);
    if (error)
        ::unlink(draft.c_str());
    else
        syncFolder(folder);
    return error;
}

}  // namespace glovane
