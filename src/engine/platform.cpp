/*
 * Splits the system's time into local fields; the month already counts from 0, as LocalTime wants.
 */
#include "engine/platform.h"

#include <ctime>

namespace glovane {

LocalTime localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace glovane
