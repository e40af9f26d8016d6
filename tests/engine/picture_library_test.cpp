/*
 * Checks how the picture library reads its index: which lines it takes, which it refuses, and what
 * it reports. Each test builds index text, has it sealed or damages it, and hands it to a helper
 * that writes it to a temporary folder and loads a library from there. A damaged index is reported
 * once, however many lines are bad, and its good lines remain usable.
 */
#include "engine/picture_library.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/files.h"
#include "engine/picture_index.h"
#include "support/temporary_folder.h"

namespace glovane {
namespace {

/// A library read from the index as given, and what it reported missing or damaged.
struct ReadIndex {
    // The order is fixed: the index must be on disk and the callback in place before the library
    // is built, since it reads and reports while being constructed. The temporary stream closes
    // the file at the end of its statement.
    explicit ReadIndex(const std::string& index) {
        std::ofstream(folder / "pictures.index", std::ios::binary) << index;
        files.onMissing = [this](std::string_view name, bool isDamaged) {
            reports.push_back(fmt::format("{} {}", isDamaged ? "damaged" : "missing", name));
        };
        library.emplace(files, nullptr);
    }

    // A picture that is not in the index comes back with an empty name.
    bool has(const std::string& name) { return !library->find(name).name.empty(); }

    // Members are built in this order: files needs the folder's path, and the library needs files.
    // On destruction the library goes first.
    TemporaryFolder folder;
    Files files{folder.path()};
    std::vector<std::string> reports;
    std::optional<PictureLibrary> library;
};

TEST(PictureLibraryTest, RefusesIndexLinesThatCannotBeDrawn) {
    // The accepted lines include the limits: in corner.png 44 + 20 is just the page's 64, while in
    // below-page.png 45 + 20 is one too many. In past-page.png the sum of the two 3e38 is more
    // than a float can hold. A picture with "-" for a page may have zeros for all its page
    // numbers.
    struct Line {
        const char* name;
        const char* page;
        const char* numbers;
        bool isTaken;
    };
    // Size, trimmed corner, pixels on the page, page size, pixels per unit.
    const Line lines[] = {
        {"whole.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t64\t2", true},
        {"corner.png", "pictures/a-0.page", "10\t10\t-3\t-3\t44\t44\t20\t20\t64\t64\t2", true},
        {"clear.png", "-", "10\t10\t0\t0\t0\t0\t0\t0\t0\t0\t2", true},
        {"letters.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\tsixty\t64\t2", false},
        {"units.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64px\t64\t2", false},
        {"narrow.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t0\t64\t2", false},
        {"flat.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t0\t2", false},
        {"unscaled.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t64\t0", false},
        {"nan.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t64\tnan", false},
        {"infinite.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t20\t20\t64\t64\tinf", false},
        {"endless.png", "-", "inf\t10\t0\t0\t0\t0\t0\t0\t0\t0\t2", false},
        {"no-width.png", "pictures/a-0.page", "0\t10\t0\t0\t0\t0\t20\t20\t64\t64\t2", false},
        {"below-zero.png", "-", "10\t-10\t0\t0\t0\t0\t0\t0\t0\t0\t2", false},
        {"no-pixels.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t0\t0\t20\t64\t64\t2", false},
        {"left-of-page.png", "pictures/a-0.page", "10\t10\t0\t0\t-1\t0\t20\t20\t64\t64\t2", false},
        {"below-page.png", "pictures/a-0.page", "10\t10\t0\t0\t0\t45\t20\t20\t64\t64\t2", false},
        {"past-page.png", "pictures/a-0.page", "10\t10\t0\t0\t3e38\t0\t3e38\t20\t64\t64\t2", false},
    };
    std::string index;
    for (const Line& line : lines) index += fmt::format("{}\t{}\t{}\n", line.name, line.page, line.numbers);

    // The seal is valid, so the report can come only from the lines themselves, and fourteen
    // refused lines still give one report.
    ReadIndex read(picture_index::sealed(index));
    EXPECT_EQ(read.reports, std::vector<std::string>{"damaged pictures.index"});
    for (const Line& line : lines) EXPECT_EQ(read.has(line.name), line.isTaken) << line.name;
}

TEST(PictureLibraryTest, ADamagedIndexIsNamedOnceAndItsWholeLinesAreKept) {
    std::string lines;
    for (int picture = 0; picture < 4; ++picture)
        lines += fmt::format("p{}.png\tpictures/a-0.page\t10\t10\t0\t0\t0\t0\t20\t20\t64\t64\t2\n", picture);
    const std::string whole = picture_index::sealed(lines);
    // The search starts before the final line break, so it finds the end of the third line, and
    // one further is the start of the fourth.
    const std::size_t lastLine = lines.rfind('\n', lines.size() - 2) + 1;
    std::string flipped = whole;
    flipped[lines.find("\t20") + 2] ^= 0x01;  // a 21 that still fits its page
    std::string recounted = whole;
    // This changes a character in the end line that sealing added, leaving all four picture lines
    // whole.
    recounted[lines.size() + 4] = '5';

    struct Damage {
        const char* what;
        std::string index;
        int picturesKept;
    };
    // Cutting three characters takes the last line's final field, so that line is lost. After a
    // cut at a line end the remaining lines are all good, and only the absent end line shows that
    // something is gone.
    const Damage damages[] = {
        {"cut in its last line", whole.substr(0, lines.size() - 3), 3},
        {"cut at a line end", lines.substr(0, lastLine), 3},
        {"without its end line", lines, 4},
        {"cut in its end line", whole.substr(0, whole.size() - 2), 4},
        {"empty", "", 0},
        {"noise", std::string(3000, '\x5a'), 0},
        {"with a flipped byte", flipped, 4},
        {"with another count", recounted, 4},
    };
    for (const auto& [what, index, picturesKept] : damages) {
        ReadIndex read(index);
        EXPECT_EQ(read.reports, std::vector<std::string>{"damaged pictures.index"}) << what;
        int kept = 0;
        for (int picture = 0; picture < 4; ++picture) kept += read.has(fmt::format("p{}.png", picture));
        EXPECT_EQ(kept, picturesKept) << what;
    }

    ReadIndex read(whole);
    EXPECT_TRUE(read.reports.empty());
    EXPECT_TRUE(read.has("p3.png"));
}

}  // namespace
}  // namespace glovane
