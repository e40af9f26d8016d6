#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace glovane {

/// All the bytes of a file; empty when it cannot be read.
inline std::string contentOf(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

}  // namespace glovane
