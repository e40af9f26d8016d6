#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glovane::art {

/// Unless a picture's data-resolution asks for fewer.
constexpr double kPixelsPerUnit = 2;

/// One picture, cut loose from its sheet.
struct Picture {
    std::string name;
    /// The logical size, in design units.
    double width = 0;
    double height = 0;
    double pixelsPerUnit = kPixelsPerUnit;
    /// How many pixels `svg` shows beyond the frame on each side, for its filters to read.
    int margin = 0;
    /// A whole document with this picture and just the definitions it uses.
    std::string svg;
};

struct Sheet {
    std::vector<Picture> pictures;
    /// Everything wrong with the sheet, each as "picture: what".
    std::vector<std::string> faults;
};

Sheet loadSheet(const std::filesystem::path& file);

}  // namespace glovane::art
