#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <system_error>

/// The store on disk: a line of "key=value" for each entry, then a checksum of them all.
namespace glovane {

using StoreValues = std::map<std::string, std::string, std::less<>>;

/// A link is followed, through any chain of links, to the file that it leads to. Empty when there is no such
/// file. A damaged one is copied to "<file>.damaged", or to "<file>.damaged.2" and so on if that is taken,
/// with a warning, and an empty store is saved in its place (by this run's first save when that cannot be
/// done at once), so that its name never leads nowhere. Null, with a warning, when what is there is to be
/// left as it is and not saved over: it cannot be read, so it may well be good, or it cannot be set aside, or
/// it is not a file, or it is a link that leads nowhere (a disk that is not mounted, say). Null too, with a
/// warning, when the path cannot be reached, so that whether a store is there is not known. Nothing is opened
/// that could block.
std::optional<StoreValues> loadStoreFile(const std::string& path);

struct StoreSave {
    std::error_code error;
    std::string folder;  ///< Where the save was made, or where it failed.
};

/// Lays `changes` over the store that is on disk now, so that what another copy of the game saved meanwhile
/// is kept, and saves that. Over `values` when there is no store there that can be read. On success, `values`
/// is what was saved. Wherever it is cut off, the file holds either its old or its new content, and it keeps
/// its mode. Through a link, the file that it leads to is saved, and the link stays. While another copy of
/// the game is saving in the same folder, it waits for up to `wait` and then fails with
/// `operation_would_block`.
StoreSave saveStoreFile(const std::string& path, const StoreValues& changes, StoreValues& values,
                        std::chrono::milliseconds wait);

}  // namespace glovane
