#include "engine/picture_library.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/files.h"
#include "support/temporary_folder.h"

namespace glovane {
namespace {

TEST(PictureLibraryTest, RefusesIndexLinesThatCannotBeDrawn) {
    struct Line {
        const char* name;
        const char* page;
        const char* numbers;
        bool isTaken;
    };
    // Size, trimmed corner, pixels on the page, page size, pixels per unit.
    const Line lines[] = {
        {"whole.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t64\t2", true},
        {"clear.png", "-", "10\t10\t0\t0\t0\t0\t0\t0\t0\t0\t2", true},
        {"letters.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\tsixty\t64\t2", false},
        {"units.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64px\t64\t2", false},
        {"narrow.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t0\t64\t2", false},
        {"flat.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t0\t2", false},
        {"unscaled.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t64\t0", false},
        {"nan.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t64\tnan", false},
        {"infinite.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t64\tinf", false},
        {"endless.png", "-", "inf\t10\t0\t0\t0\t0\t0\t0\t0\t0\t2", false},
    };
    TemporaryFolder folder;
    std::ofstream index(folder / "pictures.index");
    for (const Line& line : lines) index << fmt::format("{}\t{}\t{}\n", line.name, line.page, line.numbers);
    index.close();

    Files files(folder.path());
    PictureLibrary library(files, nullptr);
    for (const Line& line : lines)
        EXPECT_EQ(!library.find(line.name).name.empty(), line.isTaken) << line.name;
}

}  // namespace
}  // namespace glovane
