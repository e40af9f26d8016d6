/*
 * Finds folders through the Linux /proc link and environment variables, and passes addresses to
 * SDL, logging a warning if it refuses one.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/log.h"

namespace glovane {
namespace {

std::filesystem::path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, as its meaning would depend on the working folder.
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::filesystem::path programFolder() {
    std::error_code unknown;
    // With the error code, an unreadable link gives an empty path instead of throwing.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::filesystem::path userDataFolder() {
    if (auto chosen = pathInEnvironment("XDG_DATA_HOME"); !chosen.empty()) return chosen;
    const auto home = pathInEnvironment("HOME");
    return home.empty() ? home : home / ".local/share";
}

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logWarning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace glovane
