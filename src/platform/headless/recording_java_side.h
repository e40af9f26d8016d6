#pragma once

#include <string_view>
#include <vector>

#include "engine/java_side.h"

namespace glovane {

/// A Java side on which every method is missing, and that remembers what was called.
class RecordingJavaSide : public JavaSide {
public:
    JavaResult call(const JavaCall& call) override;

    const std::vector<JavaCall>& calls() const { return calls_; }
    int timesCalled(std::string_view method) const;

private:
    std::vector<JavaCall> calls_;
};

}  // namespace glovane
