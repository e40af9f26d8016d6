#include "engine/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>

namespace glovane {
namespace {

std::atomic<bool> isVerbose = false;

void write(std::string_view prefix, std::string_view line) {
    // Not fmt::print, which throws when stderr is closed.
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace

void setVerbose(bool verbose) {
    isVerbose = verbose;
}

void logDebug(std::string_view line) {
    if (isVerbose) write("", line);
}

void logWarning(std::string_view line) {
    write("warning: ", line);
}

}  // namespace glovane
