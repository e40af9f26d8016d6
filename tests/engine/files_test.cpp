/*
 * Plants whole, broken and oversized files in a temporary folder, lets the engine load them and
 * counts what follows: opens as the system reports them, and missing or damaged names as onMissing
 * receives them. An OpenCounter has to be made after the planting, because writing a file opens it
 * too. A deadline catches an oversized file being read after all. The store is tested apart, in a
 * folder of its own.
 */
#include "engine/files.h"

#include <fmt/core.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/particle_system.h"
#include "support/deadline.h"
#include "support/engine_test.h"
#include "support/file_content.h"
#include "support/temporary_folder.h"

namespace glovane {
namespace {

/// Counts how often each file of a folder is opened, as the system sees it.
class OpenCounter {
public:
    explicit OpenCounter(const std::string& folder) : queue_(inotify_init1(IN_NONBLOCK)) {
        // With its close between them, no open is merged with the one before, as repeats in a row are.
        EXPECT_GE(inotify_add_watch(queue_, folder.c_str(), IN_OPEN | IN_CLOSE), 0);
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;
    ~OpenCounter() { close(queue_); }

    // Empties the queue into the tally and returns the total for this name since the counter was
    // made. Opens of other files are tallied on the way and kept for later calls.
    int opensOf(const std::string& name) {
        alignas(inotify_event) std::array<char, 4096> events{};
        // The queue does not block: once it is empty, read() returns -1 and the loop ends.
        for (ssize_t got; (got = ::read(queue_, events.data(), events.size())) > 0;) {
            for (const char* at = events.data(); at < events.data() + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // An event about the folder itself carries no name, and its len is 0.
                if (event->len > 0 && (event->mask & IN_OPEN) != 0) ++opens_[event->name];
                // Records vary in length: a fixed head, then len bytes of name.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opens_[name];
    }

private:
    int queue_;
    std::map<std::string, int> opens_;
};

/// The real assets, behind a folder of files planted for the test, which are found first.
class PlantedFilesTest : public EngineTest {
protected:
    PlantedFilesTest() {
        engine_.files().setSearchPaths({folder_.path()});
        engine_.files().onMissing = [this](std::string_view name, bool isDamaged) {
            ++(isDamaged ? damaged_ : missing_)[std::string(name)];
        };
    }

    void plant(const std::string& name, const std::string& content) const {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }
    /// Takes no room on the disk, and reads as that many zeros.
    void plantSparse(const std::string& name, std::uintmax_t bytes) const {
        plant(name, "");
        std::filesystem::resize_file(folder_ / name, bytes);
    }

    const TemporaryFolder folder_;
    std::map<std::string, int> missing_;
    std::map<std::string, int> damaged_;
};

std::string assetContent(const std::string& name) {
    return contentOf(std::string(GLOVANE_ASSET_DIR) + '/' + name);
}

TEST_F(PlantedFilesTest, EachParticleFileIsReadAndNamedOnceHoweverManyEmittersItFeeds) {
    struct Case {
        const char* file;
        bool isWhole;
        int opens;
        int missing;
        int damaged;
    };
    // An oversized file is never opened because its size is judged first, while the malformed one
    // has to be read once to be found out.
    const Case cases[] = {
        {"Whole.plist", true, 1, 0, 0},
        {"Malformed.plist", false, 1, 0, 1},
        {"Missing.plist", false, 0, 1, 0},
        {"Oversized.plist", false, 0, 0, 1},
    };
    plant("Whole.plist", assetContent("LaserEnd.plist"));
    plant("Malformed.plist", assetContent("LaserEnd.plist").substr(0, 300));
    plantSparse("Oversized.plist", kLargestAsset + 1);
    OpenCounter counter(folder_.path());
    const Deadline deadline(20, "particle files took too long to read");
    for (const auto& [file, isWhole, opens, missing, damaged] : cases) {
        SCOPED_TRACE(file);
        // As many as a level starts.
        for (int emitter = 0; emitter < 18; ++emitter) scene().add<ParticleSystem>(file);
        advance(0.1);
        // This lookup is one more request for the same file and must not raise the counts checked
        // below.
        EXPECT_EQ(engine_.particleDesigns().of(file).empty(), !isWhole);
        EXPECT_EQ(counter.opensOf(file), opens);
        EXPECT_EQ(missing_[file], missing);
        EXPECT_EQ(damaged_[file], damaged);
    }
}

TEST_F(PlantedFilesTest, AnAssetBeyondAnyRealSizeIsNamedDamagedOnceAndNeverRead) {
    struct Case {
        std::uintmax_t bytes;
        bool isRefused;
    };
    // The cap itself still passes. 2^31 turns negative in a signed 32-bit size and 2^32 + 1
    // becomes 1 in an unsigned one, so a narrowed size would let them through.
    const Case cases[] = {
        {kLargestAsset, false},          {kLargestAsset + 1, true},
        {std::uintmax_t{1} << 31, true}, {(std::uintmax_t{1} << 32) + 1, true},
        {std::uintmax_t{1} << 40, true},
    };
    for (const auto& [bytes, isRefused] : cases) {
        plantSparse(fmt::format("{}.plist", bytes), bytes);
        plantSparse(fmt::format("{}.mp3", bytes), bytes);
    }
    OpenCounter counter(folder_.path());
    const Deadline deadline(20, "an oversized asset was read");
    for (const auto& [bytes, isRefused] : cases) {
        SCOPED_TRACE(bytes);
        const std::string list = fmt::format("{}.plist", bytes);
        const std::string sound = fmt::format("{}.mp3", bytes);
        const auto content = engine_.files().read(list);
        EXPECT_EQ(content.has_value(), !isRefused);
        EXPECT_EQ(content.value_or("").size(), isRefused ? 0 : bytes);
        EXPECT_EQ(engine_.files().read(list).has_value(), !isRefused);
        EXPECT_EQ(damaged_[list], isRefused ? 1 : 0);
        // Contents are not kept between reads: two requests open an accepted file twice. A refused
        // one is never opened, and the second request does not name it again.
        EXPECT_EQ(counter.opensOf(list), isRefused ? 0 : 2);
        if (!isRefused) continue;

        engine_.audio().playEffect(sound);
        engine_.audio().playMusic(sound);
        EXPECT_EQ(audio_.timesPlayed(sound), 0);
        // Effect and music ask for the same name, which is reported once for both.
        EXPECT_EQ(damaged_[sound], 1);
        EXPECT_EQ(missing_[sound], 0);
    }
}

// The game itself writes the store, and a large one is its own progress.
TEST(StoreSizeTest, TheStoreKeepsNoSuchCap) {
    const TemporaryFolder folder;
    const std::string large(kLargestAsset + 1, 'x');
    // The writing store is gone at the end of this statement, so what the second one loads comes
    // from the disk.
    Store(folder.path()).setString("large", large);
    EXPECT_GT(std::filesystem::file_size(folder / "store.txt"), kLargestAsset);
    const std::string loaded = Store(folder.path()).getString("large");
    EXPECT_EQ(loaded.size(), large.size());
    // Compared as a bool so that a failure does not print both huge strings.
    EXPECT_TRUE(loaded == large);
}

}  // namespace
}  // namespace glovane
