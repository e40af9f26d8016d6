#pragma once

#include <chrono>
#include <filesystem>

namespace glovane {

/// A lock on a folder, held while it lives, so that two copies of the game never save in it at once. The
/// folder itself is locked: nothing can be planted in its place, and nothing is left behind.
class FolderLock {
public:
    /// Tries for up to `wait`. A folder that cannot be opened for reading, or whose disk knows no locks, is
    /// neither locked nor taken: a save there goes ahead without the lock.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Something else held the lock all the while: another copy of the game saving there, say.
    bool isTaken() const { return isTaken_; }
    /// Makes a rename in the folder outlast a power cut, on the disks that can.
    void syncFolder() const;

private:
    int handle_ = -1;
    bool isTaken_ = false;
};

}  // namespace glovane
