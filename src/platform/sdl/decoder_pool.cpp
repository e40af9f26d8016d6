/*
 * Hands file paths from callers to worker threads and the decoded pictures back. One mutex guards
 * the queue and the jobs' flags and images, and is let go while a picture is decoded or a thread
 * waits. Whoever first sets a job's begun flag, worker or caller, decodes it; a worker that comes
 * later moves on, and a caller waits for the image.
 */
#include "platform/sdl/decoder_pool.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace glovane {

struct DecoderPool::Job {
    std::string path;
    bool isBegun = false;
    std::optional<Image> image;
};

DecoderPool::DecoderPool() {
    // An unknown thread count of 0 gives one worker, 6 gives three and 16 gives four.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    for (unsigned i = 0; i < count; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

DecoderPool::Ticket DecoderPool::start(std::string path) {
    auto ticket = std::make_shared<Job>(Job{std::move(path)});
    const std::scoped_lock lock(mutex_);
    queue_.push_back(ticket);
    changed_.notify_all();
    return ticket;
}

void DecoderPool::hurry(const Ticket& ticket) {
    const std::scoped_lock lock(mutex_);
    // The older entry stays in the queue; decode() returns at once for it when the flag is set.
    if (!ticket->isBegun) queue_.push_front(ticket);
}

Image DecoderPool::take(const Ticket& ticket) {
    std::unique_lock lock(mutex_);
    decode(*ticket, lock);
    changed_.wait(lock, [&] { return ticket->image.has_value(); });
    // Moves the picture out, so a ticket is good for one take.
    return std::move(*ticket->image);
}

void DecoderPool::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const Ticket job = queue_.front().lock();
        queue_.pop_front();
        if (job) decode(*job, lock);
    }
    // SDL keeps an error text for each thread, and frees it unasked only for threads of its own.
    SDL_TLSCleanup();
}

void DecoderPool::decode(Job& job, std::unique_lock<std::mutex>& lock) {
    if (std::exchange(job.isBegun, true)) return;
    lock.unlock();
    Image image = decodeImage(job.path);
    lock.lock();
    job.image = std::move(image);
    changed_.notify_all();
}

}  // namespace glovane
