#pragma once

#include <atomic>
#include <future>
#include <vector>

namespace glovane::art {

/// Calls `work` with 0 to count - 1, started in that order, on `jobs` threads. Passes on an exception.
template <typename Work>
void parallelFor(std::size_t count, unsigned jobs, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    while (workers.size() < jobs) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        }));
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace glovane::art
