#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/files.h"

namespace glovane {

class AudioDevice;
class JavaSide;
class Renderer;

/// The local date and time.
struct LocalTime {
    int month = 0;  ///< 0-11
    int day = 1;    ///< 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// By the system's clock.
LocalTime localTimeNow();

/// Everything a host gives the engine. The devices must outlive it; any of them may be missing.
struct Platform {
    std::string assetFolder;
    /// Where the store keeps its file; empty for a store that is thrown away.
    std::string dataFolder;
    Renderer* renderer = nullptr;
    AudioDevice* audio = nullptr;
    JavaSide* java = nullptr;
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
    std::function<LocalTime()> localTime = [] { return LocalTime{}; };
    std::uint32_t randomSeed = 0;
    /// Files::onMissing, in place before the engine reads its first file, the picture index.
    Files::MissingFileReport onMissingFile;
};

}  // namespace glovane
