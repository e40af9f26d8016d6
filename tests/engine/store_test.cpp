#include "engine/store.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "support/temporary_folder.h"

namespace glovane {
namespace {

class StoreTest : public testing::Test {
protected:
    static void save(Store& store, int level) {
        store.setInt("level", level);
        store.flush();
        store.commit();
    }
    void saveLevel(int level) const { Store(folder_.path()).setInt("level", level); }
    int savedLevel() const { return Store(folder_.path()).getInt("level"); }

    /// Saves while no file may grow beyond that size. The system then raises SIGXFSZ and fails the write.
    static void saveWithRoomFor(rlim_t bytes, Store& store, int level) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        save(store, level);
        setrlimit(RLIMIT_FSIZE, &usual);
    }

    template <class Function>
    static std::string warningsOf(Function function) {
        testing::internal::CaptureStderr();
        function();
        return testing::internal::GetCapturedStderr();
    }
    template <class Function>
    static long countWarningsOf(Function function) {
        return std::ranges::count(warningsOf(function), '\n');
    }

    static std::string contentOf(const std::string& path) {
        std::ostringstream content;
        content << std::ifstream(path).rdbuf();
        return content.str();
    }
    /// Each entry's name and, for a file, its content.
    static std::string listingOf(const std::string& folder) {
        std::string listing;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            listing += entry.path().filename().string() + (entry.is_directory() ? "/\n" : ":\n");
            if (entry.is_regular_file()) listing += contentOf(entry.path());
        }
        return listing;
    }

    TemporaryFolder folder_;
    std::string file_ = folder_ / "store.txt";
};

TEST_F(StoreTest, KeepsEveryTypeAndAnyKeyAcrossRuns) {
    const std::string awkward[] = {
        "", "a=b", "x\nlevel=9", "100%", "%3d", "checksum 00000000", {"\0\r\xff", 3}};
    {
        Store store(folder_ / "not/made/yet");
        store.setBool("off", false);
        store.setInt("number", -7);
        store.setFloat("ratio", 0.1f);
        for (const std::string& text : awkward) store.setString(text, text);
    }
    const Store store(folder_ / "not/made/yet");
    EXPECT_FALSE(store.getBool("off", true));
    EXPECT_EQ(store.getInt("number"), -7);
    EXPECT_EQ(store.getFloat("ratio"), 0.1f);
    for (const std::string& text : awkward) EXPECT_EQ(store.getString(text, "absent"), text);
    EXPECT_EQ(store.getInt("level", 3), 3);
    EXPECT_EQ(store.getInt("100%", 3), 3) << "a value of another type reads as absent";
}

TEST_F(StoreTest, AFlushIsOnDiskWhenTheFrameEnds) {
    Engine engine({.dataFolder = folder_.path()});
    engine.store().setInt("level", 4);
    engine.store().flush();
    engine.update(0);
    EXPECT_EQ(savedLevel(), 4);
}

TEST_F(StoreTest, ASaveCutOffAtAnyByteLeavesTheOldContent) {
    saveLevel(1);
    for (rlim_t bytes = 0; bytes < std::filesystem::file_size(file_); ++bytes) {
        const auto dieWhileSaving = [&] {
            std::signal(SIGXFSZ, [](int) { std::_Exit(9); });
            Store store(folder_.path());
            saveWithRoomFor(bytes, store, 2);
        };
        EXPECT_EXIT(dieWhileSaving(), testing::ExitedWithCode(9), "");
        EXPECT_EQ(savedLevel(), 1) << "cut off after " << bytes << " bytes";
    }
    saveLevel(3);
    EXPECT_EQ(savedLevel(), 3);
}

TEST_F(StoreTest, AFullDiskKeepsTheOldContentUntilThereIsRoomAgain) {
    Store store(folder_.path());
    save(store, 1);
    const auto usual = std::signal(SIGXFSZ, SIG_IGN);
    saveWithRoomFor(5, store, 2);
    std::signal(SIGXFSZ, usual);
    EXPECT_EQ(savedLevel(), 1);

    store.flush();
    store.commit();
    EXPECT_EQ(savedLevel(), 2);
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideBesideTheEarlierOnesWithOneWarning) {
    saveLevel(1);
    const std::string good = contentOf(file_);
    const std::string damagedFiles[] = {std::string(),
                                        good.substr(0, good.find('\n') + 1),
                                        "level=2" + good.substr(7),
                                        good + "junk",
                                        std::string(64, '\0'),
                                        std::string("%=%f")};
    for (const std::string& damaged : damagedFiles) {
        SCOPED_TRACE(damaged);
        std::ofstream(file_) << damaged;
        EXPECT_EQ(countWarningsOf([&] {
                      EXPECT_EQ(savedLevel(), 0);
                      saveLevel(5);
                  }),
                  1);
        EXPECT_EQ(savedLevel(), 5);
    }
    EXPECT_EQ(contentOf(file_ + ".damaged"), damagedFiles[0]);
    for (std::size_t copy = 2; copy <= std::size(damagedFiles); ++copy)
        EXPECT_EQ(contentOf(fmt::format("{}.damaged.{}", file_, copy)), damagedFiles[copy - 1]) << copy;
}

TEST_F(StoreTest, AFileThatCannotBeReadOrSetAsideIsLeftAsItIsWithOneWarning) {
    // Even root can neither read a folder as a file nor give a file a name longer than the system takes.
    const std::string unreadable = folder_ / "unreadable";
    std::filesystem::create_directories(unreadable + "/store.txt");
    std::string longest = folder_ / "longest";
    const std::size_t mostLetters = PATH_MAX - 1 - std::string_view("/store.txt").size();
    while (mostLetters - longest.size() > 102) longest += '/' + std::string(100, 'f');
    longest += '/' + std::string(mostLetters - longest.size() - 1, 'f');
    std::filesystem::create_directories(longest);
    std::ofstream(longest + "/store.txt") << "level=2\n";

    for (const std::string& folder : {unreadable, longest}) {
        const std::string before = listingOf(folder);
        const std::string warnings = warningsOf([&] {
            Store store(folder);
            EXPECT_EQ(store.getInt("level"), 0);
            save(store, 5);
            EXPECT_EQ(store.getInt("level"), 5);
        });
        EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << warnings;
        EXPECT_THAT(warnings, testing::Not(testing::HasSubstr("set aside as")));
        EXPECT_EQ(listingOf(folder), before);
    }
}

TEST_F(StoreTest, AnUnwritableFolderGivesOneWarningAndPlayGoesOn) {
    // Not even root can make a folder inside a file.
    std::ofstream(folder_ / "file") << "x";
    EXPECT_EQ(countWarningsOf([&] {
                  Store store(folder_ / "file/data");
                  save(store, 1);
                  save(store, 2);
                  EXPECT_EQ(store.getInt("level"), 2);
              }),
              1);
}

}  // namespace
}  // namespace glovane
