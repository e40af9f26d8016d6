#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace glovane {

/// Text that a child process writes and its parent reads, even after the child has crashed.
class SharedText {
public:
    SharedText();
    SharedText(const SharedText&) = delete;
    SharedText& operator=(const SharedText&) = delete;
    ~SharedText();

    void addLine(std::string_view line);
    std::string text() const { return bytes_; }
    std::size_t size() const { return length_; }

private:
    char* bytes_;
    std::size_t length_ = 0;
};

/// Calls `run` in a process of its own. So every run starts from untouched process-wide state, and a crash or
/// a sanitizer's report ends that run only. Returns what went wrong, a line each: what `run` added to
/// `problems`, what it threw, or how it died.
std::string runIsolated(const std::function<void(SharedText& problems)>& run);

}  // namespace glovane
