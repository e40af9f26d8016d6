/*
 * Locks a folder through an open handle to it, trying again every few milliseconds until the wait
 * is over.
 */
#include "engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace glovane {

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    constexpr std::chrono::milliseconds kRetryEvery(5);
    handle_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    // The lock is tried before the clock is read, so even a wait of 0 gets one try.
    while (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Any other error leaves the folder unlocked but not taken, with the handle still open for
        // `syncFolder`.
        if (errno != EWOULDBLOCK) return;
        if (std::chrono::steady_clock::now() >= giveUp) {
            isTaken_ = true;
            return;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
}

FolderLock::~FolderLock() {
    if (handle_ >= 0) ::close(handle_);  // Which lets the lock go.
}

void FolderLock::syncFolder() const {
    if (handle_ >= 0) ::fsync(handle_);
}

}  // namespace glovane
