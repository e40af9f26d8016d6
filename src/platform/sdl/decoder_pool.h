#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sdl/image.h"

namespace glovane {

/// Decodes picture files on worker threads, in the order asked for unless one is hurried.
class DecoderPool {
public:
    struct Job;
    /// A job whose ticket is dropped before its turn is skipped.
    using Ticket = std::shared_ptr<Job>;

    DecoderPool();

    Ticket start(std::string path);
    /// Moves the job to the head of the queue.
    void hurry(const Ticket& ticket);
    /// Waits for the picture. A job that no worker has begun is done by the caller.
    Image take(const Ticket& ticket);

private:
    void work(const std::stop_token& stop);
    void decode(Job& job, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::weak_ptr<Job>> queue_;
    std::vector<std::jthread> workers_;
};

}  // namespace glovane
