#pragma once

#include <string>
#include <string_view>

/// The exporter's list of pictures, one line a picture, closed by a line that gives their count and a check
/// of them, so that a file cut short, even at the end of a line, or damaged anywhere, shows.
namespace glovane::picture_index {

constexpr std::string_view kName = "pictures.index";

/// `lines` each end in a newline.
std::string sealed(std::string_view lines);

struct Lines {
    std::string_view lines;
    bool isWhole = false;
};
/// The picture lines of an index: all of them if its end line holds, else those before the last newline.
Lines linesOf(std::string_view index);

}  // namespace glovane::picture_index
