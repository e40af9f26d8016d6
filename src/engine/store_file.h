#pragma once

#include <map>
#include <string>
#include <system_error>

/// The store on disk: a line of "key=value" for each entry, then a checksum of them all.
namespace glovane {

using StoreValues = std::map<std::string, std::string, std::less<>>;

/// Empty when there is no such file. A damaged one is renamed to "<path>.damaged", with a warning.
StoreValues loadStoreFile(const std::string& path);

/// Wherever it is cut off, the file holds either its old or its new content.
std::error_code saveStoreFile(const std::string& path, const StoreValues& values);

}  // namespace glovane
