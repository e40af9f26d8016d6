/*
 * Appends a copy of each call to a list and counts entries by method name alone, ignoring the
 * class.
 */
#include "platform/headless/recording_java_side.h"

#include <algorithm>

namespace glovane {

JavaResult RecordingJavaSide::call(const JavaCall& call) {
    calls_.push_back(call);
    return {};
}

int RecordingJavaSide::timesCalled(std::string_view method) const {
    return static_cast<int>(std::ranges::count(calls_, method, &JavaCall::method));
}

}  // namespace glovane
