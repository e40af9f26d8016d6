#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glovane::art {

struct ExportReport {
    /// The sheets that had changed and were drawn again.
    std::vector<std::string> exported;
    /// Each as "sheet: picture: what". The sound sheets are exported all the same.
    std::vector<std::string> faults;
};

/// Brings `pictures.index` and `pictures/` in `assetDir` up to date with the sheets in `artDir`.
ExportReport exportArt(const std::filesystem::path& artDir, const std::filesystem::path& assetDir,
                       unsigned jobs);

}  // namespace glovane::art
