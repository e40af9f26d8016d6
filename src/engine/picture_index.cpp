/*
 * Writes and verifies the closing line by building it from the lines before it, so both directions
 * share one definition.
 */
#include "engine/picture_index.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/check_sum.h"

namespace glovane::picture_index {
namespace {

std::string endLineOf(std::string_view lines) {
    return fmt::format("end\t{}\t{:08x}\n", std::ranges::count(lines, '\n'), crc32Of(lines));
}

}  // namespace

std::string sealed(std::string_view lines) {
    return std::string(lines) + endLineOf(lines);
}

Lines linesOf(std::string_view index) {
    if (index.ends_with('\n')) {
        // The search starts before the final newline. If there is no other, npos + 1 wraps to 0
        // and the whole text is taken as the end line.
        const std::size_t endLine = index.rfind('\n', index.size() - 2) + 1;
        const std::string_view lines = index.substr(0, endLine);
        if (index.substr(endLine) == endLineOf(lines)) return {lines, true};
    }
    return {index.substr(0, index.rfind('\n') + 1), false};
}

}  // namespace glovane::picture_index
