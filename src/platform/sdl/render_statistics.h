#pragma once

#include <chrono>
#include <cstddef>

namespace glovane {

/// What drawing costs, for benchmarks. The totals only grow: subtract two readings to get a frame's share.
struct RenderStatistics {
    std::size_t drawCalls = 0;
    /// Spent inside the graphics driver. Waiting for a picture to be decoded is not part of it.
    std::chrono::nanoseconds driverTime{};
    /// Held by the device now. Pictures that are decoded but have not been drawn yet are not part of it.
    std::size_t textureBytes = 0;
};

/// Adds the time that it lives to the driver's.
class DriverTimer {
public:
    explicit DriverTimer(RenderStatistics& statistics) : statistics_(statistics) {}
    DriverTimer(const DriverTimer&) = delete;
    DriverTimer& operator=(const DriverTimer&) = delete;
    ~DriverTimer() { statistics_.driverTime += std::chrono::steady_clock::now() - start_; }

private:
    RenderStatistics& statistics_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace glovane
