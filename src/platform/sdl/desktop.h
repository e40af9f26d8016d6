#pragma once

#include <filesystem>
#include <string>

namespace glovane {

/// The folder that the running program lies in.
std::filesystem::path programFolder();
/// Where the user's programs keep their data; empty for a user without a home.
std::filesystem::path userDataFolder();
/// Shows the page in the user's browser. The address reaches it as one argument, and never a shell.
void openInBrowser(const std::string& url);

}  // namespace glovane
