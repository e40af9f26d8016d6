#pragma once

#include <map>
#include <optional>
#include <string>
#include <system_error>

/// The store on disk: a line of "key=value" for each entry, then a checksum of them all.
namespace glovane {

using StoreValues = std::map<std::string, std::string, std::less<>>;

/// Empty when there is no such file. A damaged one is renamed to "<path>.damaged", or to "<path>.damaged.2"
/// and so on if that is taken, with a warning. Null, with a warning, when the file is to be left as it is and
/// not saved over: it is there but cannot be read, so it may well be good, or it cannot be set aside.
std::optional<StoreValues> loadStoreFile(const std::string& path);

/// Wherever it is cut off, the file holds either its old or its new content.
std::error_code saveStoreFile(const std::string& path, const StoreValues& values);

}  // namespace glovane
