/*
 * Checks that a store keeps its values across runs and does not lose saved progress to crashes,
 * full disks, damage, odd file types, closed folders or other processes. Values live in memory
 * once set; a flush asks for a save and a commit carries it out, while a store's destructor saves
 * what is left. Most tests therefore write through one store and read through a fresh one, which
 * sees only what reached the disk. Others compare the whole folder tree and the warnings on stderr
 * with what is expected.
 */
#include "engine/store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "support/deadline.h"
#include "support/file_content.h"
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
    // The temporary store goes at the end of the statement, and its destructor does the saving.
    void saveLevel(int level) const { Store(folder_.path()).setInt("level", level); }
    // Opens the file anew, so the answer comes from disk and not from another store's memory. A
    // level that is absent reads as 0.
    int savedLevel() const { return Store(folder_.path()).getInt("level"); }

    /// Saves while no file may grow beyond that size. The system then raises SIGXFSZ and fails the write.
    static void saveWithRoomFor(rlim_t bytes, Store& store, int level) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops. The hard one stays, as an ordinary process could not raise it
        // again afterwards.
        const rlimit tight{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        save(store, level);
        setrlimit(RLIMIT_FSIZE, &usual);
    }

    // Gives back all that was written to stderr during the call. Captures cannot be nested, so the
    // function must not start another.
    template <class Function>
    static std::string warningsOf(Function function) {
        testing::internal::CaptureStderr();
        function();
        return testing::internal::GetCapturedStderr();
    }
    // Counts line breaks, so each warning has to be a single line.
    template <class Function>
    static long countWarningsOf(Function function) {
        return std::ranges::count(warningsOf(function), '\n');
    }

    /// What is under `root`, by path: a link's target, a file's content, or the kind of anything else.
    static std::map<std::string, std::string> treeOf(const std::string& root) {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> tree;
        // A folder that may not be read is listed itself, but without what is in it.
        for (const auto& entry :
             fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied)) {
            std::string& what = tree[entry.path().lexically_relative(root).string()];
            // Asks about the entry without following it, so a link counts as a link. Pipes are
            // named and not opened, since reading one could block.
            const fs::file_type type = entry.symlink_status().type();
            if (type == fs::file_type::symlink)
                what = "link to " + fs::read_symlink(entry.path()).string();
            else if (type == fs::file_type::regular)
                what = contentOf(entry.path());
            else
                what = type == fs::file_type::directory ? "folder" : "something else";
        }
        return tree;
    }

    TemporaryFolder folder_;
    std::string file_ = folder_ / "store.txt";
};

TEST_F(StoreTest, KeepsEveryTypeAndAnyKeyAcrossRuns) {
    // Each text serves as key and as value. Written unescaped, "x\nlevel=9" would pass for a level
    // of 9, and "%3d" would come back as "=". The last needs its explicit length, as it starts
    // with a zero byte.
    const std::string awkward[] = {
        "", "a=b", "x\nlevel=9", "100%", "%3d", "checksum 00000000", {"\0\r\xff", 3}};
    {
        // The folders do not exist yet and are made by the store. Leaving this block saves, with
        // no flush or commit.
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
    // Still the default, so the line break in one of the keys did not produce a level.
    EXPECT_EQ(store.getInt("level", 3), 3);
    EXPECT_EQ(store.getInt("100%", 3), 3) << "a value of another type reads as absent";
}

TEST_F(StoreTest, AFlushIsOnDiskWhenTheFrameEnds) {
    Engine engine({.dataFolder = folder_.path()});
    engine.store().setInt("level", 4);
    engine.store().flush();
    // The frame does the commit, so the game itself need only flush.
    engine.update(0);
    EXPECT_EQ(savedLevel(), 4);
}

TEST_F(StoreTest, ASaveCutOffAtAnyByteLeavesTheOldContent) {
    saveLevel(1);
    // Levels 1 and 2 are both one digit, so the new content is as long as the old and each of
    // these limits cuts it short.
    for (rlim_t bytes = 0; bytes < std::filesystem::file_size(file_); ++bytes) {
        // Runs in a child process, so neither the death nor the lowered limit reaches the test.
        // Leaving by _Exit runs no destructors, which makes it like a sudden kill; exit code 9
        // proves that the limit was hit.
        const auto dieWhileSaving = [&] {
            std::signal(SIGXFSZ, [](int) { std::_Exit(9); });
            Store store(folder_.path());
            saveWithRoomFor(bytes, store, 2);
        };
        EXPECT_EXIT(dieWhileSaving(), testing::ExitedWithCode(9), "");
        EXPECT_EQ(savedLevel(), 1) << "cut off after " << bytes << " bytes";
    }
    // Whatever the killed processes left behind must not hinder a later save.
    saveLevel(3);
    EXPECT_EQ(savedLevel(), 3);
}

TEST_F(StoreTest, AFullDiskKeepsTheOldContentUntilThereIsRoomAgain) {
    Store store(folder_.path());
    save(store, 1);
    // With the signal ignored, the write returns an error where it would otherwise end the
    // process.
    const auto usual = std::signal(SIGXFSZ, SIG_IGN);
    saveWithRoomFor(5, store, 2);
    std::signal(SIGXFSZ, usual);
    EXPECT_EQ(savedLevel(), 1);
    EXPECT_EQ(treeOf(folder_.path()).size(), 1U) << "the draft is gone";

    // No value is set again: the failed save must have kept level 2 as still to be written.
    store.flush();
    store.commit();
    EXPECT_EQ(savedLevel(), 2);
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideBesideTheEarlierOnesWithOneWarning) {
    saveLevel(1);
    const std::string good = contentOf(file_);
    // An empty file is damage too. The third has its value changed but keeps the rest, so it still
    // looks well formed and only its checksum can give it away.
    const std::string damagedFiles[] = {std::string(),
                                        good.substr(0, good.find('\n') + 1),
                                        "level=2" + good.substr(7),
                                        good + "junk",
                                        std::string(64, '\0'),
                                        std::string("%=%f")};
    for (const std::string& damaged : damagedFiles) {
        SCOPED_TRACE(damaged);
        std::ofstream(file_) << damaged;
        // Two stores are opened in turn. The first sets the damaged file aside and warns; the
        // second must find nothing left to complain about.
        EXPECT_EQ(countWarningsOf([&] {
                      EXPECT_EQ(savedLevel(), 0);
                      saveLevel(5);
                  }),
                  1);
        EXPECT_EQ(savedLevel(), 5);
    }
    // The first copy has no number and the next ends in .2, so copy n holds the damaged file at
    // index n - 1.
    EXPECT_EQ(contentOf(file_ + ".damaged"), damagedFiles[0]);
    for (std::size_t copy = 2; copy <= std::size(damagedFiles); ++copy)
        EXPECT_EQ(contentOf(fmt::format("{}.damaged.{}", file_, copy)), damagedFiles[copy - 1]) << copy;
}

TEST_F(StoreTest, ADamagedFileWithNoRoomInItsNameForACopyIsLeftAsItIsWithOneWarning) {
    // Even root cannot give a file a name longer than the system takes.
    std::string longest = folder_ / "longest";
    // PATH_MAX counts the closing zero byte, hence the 1. With this many letters the store's own
    // path just fits, and any suffix added to it is too long.
    const std::size_t mostLetters = PATH_MAX - 1 - std::string_view("/store.txt").size();
    while (mostLetters - longest.size() > 102) longest += '/' + std::string(100, 'f');
    // The loop stops with 2 to 102 letters to go, so this last name has 1 to 101 letters and is
    // not empty.
    longest += '/' + std::string(mostLetters - longest.size() - 1, 'f');
    std::filesystem::create_directories(longest);
    std::ofstream(longest + "/store.txt") << "level=2\n";
    const auto before = treeOf(longest);

    const std::string warnings = warningsOf([&] {
        Store store(longest);
        EXPECT_EQ(store.getInt("level"), 0);
        save(store, 5);
        // Without a file to save to, the value still holds in memory. The one warning below covers
        // both the load and the failed save.
        EXPECT_EQ(store.getInt("level"), 5);
    });
    EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << warnings;
    EXPECT_THAT(warnings, testing::HasSubstr("is damaged and cannot be set aside"));
    EXPECT_EQ(treeOf(longest), before);
}

TEST_F(StoreTest, ASaveKeepsTheModeOfTheFileItReplaces) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Without a value no store is laid, and the new one must get mode 0600.
        std::optional<mode_t> mode;  // Of the store there before.
        bool isDamaged = false;
        bool isLinked = false;  // From data/store.txt to real/store.txt.
    };
    const Case cases[] = {
        {"no store yet", std::nullopt},
        {"a store that others may read", 0644},
        {"a store for the owner's group", 0640},
        {"a store that is read only", 0400},
        {"a store that a link leads to", 0644, false, true},
        {"a damaged store, and its copy", 0644, true},
    };
    // Fixes the mask so that results do not depend on who runs the test. It belongs to the whole
    // process and is put back at the end.
    const mode_t usualMask = umask(022);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const TemporaryFolder root;
        // For a linked store this is the file behind the link, whose mode is the one to keep. Its
        // folder is made by the store that saves level 1 there.
        const std::string file = root / (one.isLinked ? "real/store.txt" : "data/store.txt");
        fs::create_directories(root / "data");
        if (one.isLinked) fs::create_symlink("../real/store.txt", root / "data/store.txt");
        if (one.mode) {
            if (one.isDamaged) {
                std::ofstream(file) << "level=1\n";
            } else {
                Store(fs::path(file).parent_path()).setInt("level", 1);
            }
            fs::permissions(file, static_cast<fs::perms>(*one.mode));
        }
        Store store(root / "data");
        save(store, 5);
        const auto modeOf = [](const std::string& path) {
            // stat follows links, and the mask leaves just the permission bits.
            struct stat info {};
            EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
            return info.st_mode & 0777;
        };
        EXPECT_EQ(modeOf(file), one.mode.value_or(0600));
        if (one.isDamaged) {
            EXPECT_EQ(modeOf(file + ".damaged"), *one.mode);
        }
        EXPECT_EQ(fs::is_symlink(root / "data/store.txt"), one.isLinked);
        EXPECT_EQ(Store(root / "data").getInt("level"), 5);
    }
    umask(usualMask);
}

/// Lets folders' permissions hold on this thread for root too, who may otherwise enter and write any folder.
class PermissionsHold {
public:
    // Clears two capabilities in the effective set only. They stay in the permitted set, which is
    // what lets the destructor take them back.
    PermissionsHold() {
        syscall(SYS_capget, &header_, usual_);
        __user_cap_data_struct held[2] = {usual_[0], usual_[1]};
        held[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header_, held);
    }
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;
    ~PermissionsHold() { syscall(SYS_capset, &header_, usual_); }

private:
    // Version 3 spreads the capabilities over two blocks, hence the arrays of two. The 0 stands
    // for the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct usual_[2]{};
};

TEST_F(StoreTest, WhatIsNotAPlainStoreIsReadThroughOrLeftAsItIsWithOneTrueWarning) {
    namespace fs = std::filesystem;
    const auto goodStore = [](const std::string& folder) { Store(folder).setInt("level", 1); };
    const auto mode = [](const std::string& folder, fs::perms perms) { fs::permissions(folder, perms); };
    // One situation found on disk and what must come of it. Paths are relative to the root, and an
    // empty one means that no save or no copy may appear. An empty warning means that stderr must
    // stay empty.
    struct Case {
        const char* what;
        std::function<void(const std::string& root)> lay;  // The store's folder is root/data.
        int levelRead;
        const char* warning;  // {root} is the folder above.
        const char* savedIn = "";
        const char* setAsideAs = "";
        bool permissionsHold = false;
    };
    const Case cases[] = {
        {"a chain of links, one relative and one absolute",
         [&](const std::string& root) {
             goodStore(root + "/real");
             fs::create_directories(root + "/data");
             fs::create_directories(root + "/elsewhere");
             // A relative target counts from the folder the link is in, so this one leads to
             // root/elsewhere.
             fs::create_symlink("../elsewhere/link", root + "/data/store.txt");
             fs::create_symlink(root + "/real/store.txt", root + "/elsewhere/link");
         },
         1, "", "real/store.txt"},
        {"a link to a damaged store",
         [](const std::string& root) {
             fs::create_directories(root + "/data");
             fs::create_directories(root + "/real");
             std::ofstream(root + "/real/store.txt") << "level=1\n";
             fs::create_symlink("../real/store.txt", root + "/data/store.txt");
         },
         0,
         "{root}/data/store.txt (a link to {root}/data/../real/store.txt) is damaged; it is set aside as "
         "{root}/data/../real/store.txt.damaged and the game starts afresh",
         "real/store.txt", "real/store.txt.damaged"},
        {"a link that leads nowhere",
         [](const std::string& root) {
             fs::create_directories(root + "/data");
             fs::create_symlink("../unmounted/store.txt", root + "/data/store.txt");
         },
         0,
         "{root}/data/store.txt is a link to ../unmounted/store.txt, which leads nowhere; it is left as it "
         "is, and this run's progress is not saved"},
        {"a folder that is a link that leads nowhere",
         [](const std::string& root) { fs::create_symlink(root + "/unmounted", root + "/data"); }, 0,
         "{root}/data is a link to {root}/unmounted, which leads nowhere; it is left as it is, and this "
         "run's progress is not saved"},
        {"a link to itself",
         [](const std::string& root) {
             fs::create_directories(root + "/data");
             fs::create_symlink("store.txt", root + "/data/store.txt");
         },
         0,
         "{root}/data/store.txt cannot be reached (Too many levels of symbolic links); this run's progress "
         "is not saved"},
        {"a named pipe",
         [](const std::string& root) {
             fs::create_directories(root + "/data");
             ASSERT_EQ(mkfifo((root + "/data/store.txt").c_str(), 0600), 0);
         },
         0, "{root}/data/store.txt is not a file; it is left as it is, and this run's progress is not saved"},
        {"a folder", [](const std::string& root) { fs::create_directories(root + "/data/store.txt"); }, 0,
         "{root}/data/store.txt is not a file; it is left as it is, and this run's progress is not saved"},
        {"a folder that cannot be entered, with no store in it",
         [&](const std::string& root) {
             fs::create_directories(root + "/data");
             mode(root + "/data", fs::perms::none);
         },
         0, "{root}/data/store.txt cannot be reached (Permission denied); this run's progress is not saved",
         "", "", true},
        {"a file that cannot be read",
         [&](const std::string& root) {
             goodStore(root + "/data");
             mode(root + "/data/store.txt", fs::perms::none);
         },
         0,
         "{root}/data/store.txt cannot be read (Permission denied); it is left as it is, and this run's "
         "progress is not saved",
         "", "", true},
        {"a read-only folder with a good store",
         [&](const std::string& root) {
             goodStore(root + "/data");
             mode(root + "/data", fs::perms::owner_read | fs::perms::owner_exec);
         },
         1, "progress could not be saved in {root}/data: Permission denied", "", "", true},
        {"a link to a good store in a read-only folder",
         [&](const std::string& root) {
             goodStore(root + "/real");
             fs::create_directories(root + "/data");
             fs::create_symlink("../real/store.txt", root + "/data/store.txt");
             mode(root + "/real", fs::perms::owner_read | fs::perms::owner_exec);
         },
         1, "progress could not be saved in {root}/data/../real: Permission denied", "", "", true},
        {"a folder that can be written but not read, so not locked",
         [&](const std::string& root) {
             // A folder that cannot be read cannot be opened for locking, but files in it can
             // still be made and replaced. The save goes ahead without a lock and without a
             // warning.
             goodStore(root + "/data");
             mode(root + "/data", fs::perms::owner_write | fs::perms::owner_exec);
         },
         1, "", "data/store.txt", "", true},
        {"a link planted at the old draft's name",
         [&](const std::string& root) {
             // Writing through this link would overwrite victim.txt. The tree compared at the end
             // includes both, so each must come out unchanged.
             goodStore(root + "/data");
             std::ofstream(root + "/victim.txt") << "not the store";
             fs::create_symlink("../victim.txt", root + "/data/store.txt.new");
         },
         1, "", "data/store.txt"},
        {"a pipe planted at the old draft's name",
         [&](const std::string& root) {
             // Opening a pipe to write blocks while nobody reads it, which the deadline below
             // would catch.
             goodStore(root + "/data");
             ASSERT_EQ(mkfifo((root + "/data/store.txt.new").c_str(), 0600), 0);
         },
         1, "", "data/store.txt"},
        {"a damaged store, with a link and a pipe planted at its copies' names",
         [](const std::string& root) {
             fs::create_directories(root + "/data");
             std::ofstream(root + "/data/store.txt") << "level=1\n";
             std::ofstream(root + "/victim.txt") << "not the store";
             // Both names are taken, though neither by a regular file, so the copy has to go to
             // .damaged.3.
             fs::create_symlink("../victim.txt", root + "/data/store.txt.damaged");
             ASSERT_EQ(mkfifo((root + "/data/store.txt.damaged.2").c_str(), 0600), 0);
         },
         0,
         "{root}/data/store.txt is damaged; it is set aside as {root}/data/store.txt.damaged.3 and the game "
         "starts afresh",
         "data/store.txt", "data/store.txt.damaged.3"},
        {"a read-only folder with a damaged store",
         [&](const std::string& root) {
             fs::create_directories(root + "/data");
             std::ofstream(root + "/data/store.txt") << "level=1\n";
             mode(root + "/data", fs::perms::owner_read | fs::perms::owner_exec);
         },
         0,
         "{root}/data/store.txt is damaged and cannot be set aside (Permission denied); it is left as it is, "
         "and this run's progress is not saved",
         "", "", true},
    };
    std::string saved;
    {
        // A store that holds level 5 and nothing else gives the exact bytes to expect, as the
        // cases lay no other key.
        const TemporaryFolder elsewhere;
        Store(elsewhere.path()).setInt("level", 5);
        saved = contentOf(elsewhere / "store.txt");
    }

    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const TemporaryFolder root;
        one.lay(root.path());
        // Taken before the store is opened, so all that the case does not name must be the same
        // afterwards.
        std::map<std::string, std::string> expected = treeOf(root.path());
        // This must come before the next line, which overwrites the damaged content that is copied
        // here.
        if (*one.setAsideAs) expected[one.setAsideAs] = expected[one.savedIn];
        if (*one.savedIn) expected[one.savedIn] = saved;

        const std::string warnings = warningsOf([&] {
            const Deadline deadline(10, "the store blocked");
            // Declared before the store, so the restriction still holds while the store's
            // destructor runs, and is lifted before the tree is read.
            std::optional<PermissionsHold> permissionsHold;
            if (one.permissionsHold) permissionsHold.emplace();
            Store store(root / "data");
            EXPECT_EQ(store.getInt("level"), one.levelRead);
            save(store, 5);
            EXPECT_EQ(store.getInt("level"), 5);
        });
        const std::string warning = fmt::format(fmt::runtime(one.warning), fmt::arg("root", root.path()));
        // The whole output is compared, so a second warning fails the case as surely as a wrong
        // one.
        EXPECT_EQ(warnings, warning.empty() ? warning : fmt::format("warning: {}\n", warning));
        // Opens the folders again so that their content can be listed and the temporary folder
        // removed.
        for (const char* folder : {"data", "real"})
            if (one.permissionsHold && fs::is_directory(root / folder))
                mode(root / folder, fs::perms::owner_all);
        EXPECT_EQ(treeOf(root.path()), expected);
    }
}

/// Runs `game` in a process of its own, as a second copy of the game. Its exit code is what `game` returns.
template <class Function>
pid_t runInAProcessOfItsOwn(Function game) {
    // The child works on its own copy of the test's memory. It leaves by _Exit, so it does not go
    // on to run the rest of the tests or their clean-up.
    const pid_t process = fork();
    if (process == 0) std::_Exit(game());
    return process;
}

// Waits for the process to end. A death by signal gives 128 plus its number, for example 137 for
// signal 9, and a failed wait gives -1.
int exitCodeOf(pid_t process) {
    int status = 0;
    if (waitpid(process, &status, 0) != process) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(StoreTest, GamesSavingInOneFolderAtOnceKeepWhatTheOthersSaved) {
    constexpr int kGames = 4;
    constexpr int kSaves = 25;
    saveLevel(3);
    // Two pipes form a starting gate: each game reports on the first once it has loaded, then
    // waits on the second.
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> games;
    for (int game = 0; game < kGames; ++game) {
        games.push_back(runInAProcessOfItsOwn([&] {
            // Every game loads the store before any of them saves.
            Store store(folder_.path());
            char byte = 0;
            if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) return 2;
            for (int save = 0; save < kSaves; ++save) {
                // Each game writes keys of its own, from the same early view of the file. A save
                // that wrote just its own view would wipe out what the others had saved since.
                store.setInt(fmt::format("game {} save {}", game, save), save);
                store.flush();
                store.commit();
            }
            return 0;  // The store saves what is left as it goes.
        }));
    }
    const Deadline deadline(30, "the games saving at once blocked");
    // Blocks until as many bytes have come as there are games, so each has loaded its store.
    for (char byte = 0; const pid_t game : games) EXPECT_EQ(read(ready[0], &byte, 1), 1) << game;
    // Each game reads a single byte, so one write of four lets them all go together.
    const std::string starts(kGames, 'x');
    EXPECT_EQ(write(go[1], starts.data(), kGames), kGames);
    for (const pid_t game : games) EXPECT_EQ(exitCodeOf(game), 0);
    for (const int end : {ready[0], ready[1], go[0], go[1]}) close(end);

    // All 4 x 25 keys must be there, as well as the level saved before the games began.
    const Store store(folder_.path());
    EXPECT_EQ(store.getInt("level"), 3);
    for (int game = 0; game < kGames; ++game)
        for (int save = 0; save < kSaves; ++save)
            EXPECT_EQ(store.getInt(fmt::format("game {} save {}", game, save), -1), save) << game;
}

/// Holds the lock on a folder as another copy of the game does while it saves there.
class AnotherCopySaving {
public:
    // The lock belongs to this opening of the folder, so it shuts out a store in the same process
    // as it would one in another. LOCK_NB makes a folder that is already locked fail the test at
    // once.
    explicit AnotherCopySaving(const std::string& folder)
        : handle_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(flock(handle_, LOCK_EX | LOCK_NB), 0);
    }
    AnotherCopySaving(const AnotherCopySaving&) = delete;
    AnotherCopySaving& operator=(const AnotherCopySaving&) = delete;
    // Closing the handle gives up the lock, provided no forked child still holds it open.
    ~AnotherCopySaving() { close(handle_); }

private:
    int handle_;
};

TEST_F(StoreTest, WhileAnotherCopySavesAFrameGoesOnAndTheSaveFollowsOrOnLeavingWaitsALittle) {
    saveLevel(1);
    const std::string before = contentOf(file_);
    Engine engine({.dataFolder = folder_.path()});
    Store& store = engine.store();
    const Deadline deadline(10, "a save waited for another copy for good");
    {
        const AnotherCopySaving another(folder_.path());
        store.setInt("level", 2);
        store.flush();
        // The frames must return though the lock is held, leaving the save for later. The file is
        // compared byte for byte to show that nothing was written.
        engine.update(0);
        engine.update(0);
        EXPECT_EQ(contentOf(file_), before);
    }
    // No new flush is needed: the request is still pending from the frames before.
    engine.update(0);
    EXPECT_EQ(savedLevel(), 2) << "the next frame saves";

    std::optional<AnotherCopySaving> another(folder_.path());
    // Lets go while commitBeforeLeaving is waiting, so the save succeeds late and without a
    // warning.
    std::thread endsSoon([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        another.reset();
    });
    store.setInt("level", 3);
    store.flush();
    EXPECT_EQ(warningsOf([&] { store.commitBeforeLeaving(); }), "");
    // The thread uses the lock object, so it has to finish before that is filled again below.
    endsSoon.join();
    EXPECT_EQ(savedLevel(), 3);

    // Now nobody lets go, so the wait must end by itself with a warning, and level 3 stays on
    // disk. Declared after the engine, the lock is released before the engine shuts down.
    another.emplace(folder_.path());
    store.setInt("level", 4);
    store.flush();
    EXPECT_EQ(
        warningsOf([&] { store.commitBeforeLeaving(); }),
        fmt::format("warning: progress could not be saved in {}: it stayed locked by another program (a "
                    "second copy of the game, say)\n",
                    folder_.path()));
    EXPECT_EQ(savedLevel(), 3);
}

TEST_F(StoreTest, ADamagedStoreBehindALinkIsSetAsideAndTheLinkStillLeadsToAStoreWhenTheGameStopsAtOnce) {
    namespace fs = std::filesystem;
    const Deadline deadline(10, "the game that stops at once blocked");
    // While another copy saves, the damaged store cannot be replaced at once, and stays until the first save.
    for (const bool isAnotherCopySaving : {false, true}) {
        SCOPED_TRACE(isAnotherCopySaving ? "another copy saving" : "no other copy");
        const TemporaryFolder root;
        fs::create_directories(root / "real");
        std::ofstream(root / "real/store.txt") << "level=1\n";
        fs::create_symlink("real/store.txt", root / "store.txt");
        std::optional<AnotherCopySaving> another;
        // The lock is on the real folder, where the file lies, and not on the one that holds the
        // link.
        if (isAnotherCopySaving) another.emplace(root / "real");
        EXPECT_EQ(exitCodeOf(runInAProcessOfItsOwn([&]() -> int {
                      const Store store(root.path());
                      // Exits with 0 if the level reads as absent, so that the default 7 comes
                      // back. _Exit skips the store's destructor, and with it the save that would
                      // replace the damaged file.
                      std::_Exit(store.getInt("level", 7) == 7 ? 0 : 1);  // Before any save.
                  })),
                  0);
        // The child inherited the lock's handle but has ended by now, so this truly frees the
        // folder.
        another.reset();

        EXPECT_EQ(fs::read_symlink(root / "store.txt"), "real/store.txt");
        EXPECT_EQ(contentOf(root / "real/store.txt.damaged"), "level=1\n");
        if (isAnotherCopySaving) {
            // The damaged content is copied aside, yet the original must stay until it can be
            // replaced, or the link would lead nowhere.
            EXPECT_EQ(contentOf(root / "store.txt"), "level=1\n") << "the link leads to the damaged store";
        } else {
            // The silence shows that a sound store was put in place before the child stopped, even
            // though nothing had been saved.
            EXPECT_EQ(warningsOf([&] { EXPECT_EQ(Store(root.path()).getInt("level"), 0); }), "")
                << "the link leads to a good store";
        }
        // Whichever way the game stopped, the next run saves as usual.
        Store(root.path()).setInt("level", 2);
        EXPECT_EQ(Store(root.path()).getInt("level"), 2);
    }
}

TEST_F(StoreTest, AnUnwritableFolderGivesOneWarningAndPlayGoesOn) {
    // Not even root can make a folder inside a file.
    std::ofstream(folder_ / "file") << "x";
    // Opening the store and both saves run into the same obstacle, yet only one warning may
    // appear. The level is then read from memory.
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
