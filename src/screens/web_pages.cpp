/*
 * Opens a configured address as it stands if it contains a colon, and otherwise as a file URL made
 * from the asset's path.
 */
#include "screens/web_pages.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace glovane {
namespace {

std::string fileUrl(const std::string& path) {
    std::string url = "file://";
    for (const unsigned char letter : std::filesystem::absolute(path).string()) {
        // Other bytes become percent escapes: a space turns into %20, and a two-byte UTF-8 letter
        // into two escapes. The unsigned type keeps bytes above 127 within what isalnum accepts.
        const bool isPlain =
            std::isalnum(letter) || std::string_view("/-._~").find(letter) != std::string::npos;
        url += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

/// An address without a scheme names a page among the assets; an empty one opens nothing.
void openPage(const std::string& address) {
    if (address.find(':') != std::string::npos) {
        engine().openUrl(address);
    } else if (const auto path = engine().files().require(address)) {
        engine().openUrl(fileUrl(*path));
    }
}

}  // namespace

void openPrivacyPolicy() {
    openPage(GLOVANE_PRIVACY_PAGE);
}

void openDeveloperPage() {
    openPage(GLOVANE_DEVELOPER_PAGE);
}

}  // namespace glovane
