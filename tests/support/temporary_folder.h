#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace glovane {

/// A new, empty folder that goes with its content at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() { EXPECT_NE(mkdtemp(path_.data()), nullptr); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_ = testing::TempDir() + "glovane-XXXXXX";
};

}  // namespace glovane
