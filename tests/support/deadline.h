#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <tuple>

namespace glovane {

/// Ends the test, saying why, if it is still running after so many seconds: something that must not block
/// fails instead of waiting for good. One at a time.
class Deadline {
public:
    Deadline(unsigned seconds, std::string_view failure) {
        length_ = std::min(failure.size(), text_.size() - 1);
        std::copy_n(failure.begin(), length_, text_.begin());
        text_[length_++] = '\n';
        std::signal(SIGALRM, [](int) {
            std::ignore = ::write(STDOUT_FILENO, text_.data(), length_);  // Stderr may be captured.
            std::_Exit(1);
        });
        alarm(seconds);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() { alarm(0); }

private:
    // Where the signal handler can read it.
    static inline std::array<char, 256> text_{};
    static inline std::size_t length_ = 0;
};

}  // namespace glovane
