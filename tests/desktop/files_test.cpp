/*
 * Gives the engine damaged and absent files and checks that it carries on, shows or plays nothing
 * of them and reports them; further tests check which pages PageCache holds and when it lets them
 * go. Damaged files are written to a temporary folder, and the reports of the file system are
 * gathered through `onMissing`. The page cache tests replace the renderer with PageSpy, so they
 * follow the lifetime of textures without loading any picture.
 */
#include <SDL.h>
#include <fmt/core.h>

#include <fstream>

#include "desktop/drawing_test.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "platform/sdl/image.h"
#include "platform/sdl/mixer_audio.h"
#include "support/deadline.h"
#include "support/file_content.h"
#include "support/temporary_folder.h"

namespace glovane {
namespace {

class DamagedFileTest : public DrawingTest {
protected:
    /// An empty file, noise, and the real asset cut short.
    std::vector<std::string> damagedCopiesOf(const std::string& asset, const std::string& ending,
                                             std::size_t keptBytes = 200) {
        // `value` throws if the real asset cannot be read, so the cut copy is never made from
        // nothing.
        const std::string whole = engine_.files().read(asset).value();
        return {write("empty" + ending, ""), write("noise" + ending, std::string(4000, '\x5A')),
                write("cut" + ending, whole.substr(0, keptBytes))};
    }
};

TEST_F(DamagedFileTest, PicturesFontsAndParticlesDrawNothingAndCountAsMissing) {
    // A multiset keeps repeated names, so the check at the end can tell one report from two.
    std::multiset<std::string> reported;
    engine_.files().onMissing = [&](std::string_view name, bool isDamaged) {
        if (isDamaged) reported.emplace(name);
    };
    std::vector<std::string> mustBeReported;
    // Blue fills the whole window and the broken assets go to its centre, so a pixel of any other
    // colour means that one of them drew something.
    addPlain(scene(), kBlue, {0, 0, 1136, 640});
    auto& centre = scene().add<Node>();
    centre.setPosition({568, 320});
    for (const auto& file : damagedCopiesOf("icon.png", "-by-name.png")) {
        EXPECT_EQ(engine_.pictures().find(file).size, Size{}) << file;
        mustBeReported.push_back(file);
    }
    PageCache pages(engine_.files(), window_.renderer());
    for (const auto& [asset, ending] :
         {std::pair{"icon.png", ".png"}, {"pictures/screen-icon-0.page", ".page"}}) {
        for (const auto& file : damagedCopiesOf(asset, ending)) {
            // Only the texture is exchanged: the frame keeps its size of 200 by 200, so whatever
            // the damaged page supplied would be drawn large enough to be seen.
            SpriteFrame onDamagedPage = plain(kRed, {200, 200});
            pages.declare(file, onDamagedPage.size);
            onDamagedPage.texture = pages.textureOf(file);
            centre.add<Sprite>(onDamagedPage);
            mustBeReported.push_back(file);
        }
    }
    // A font cut in its outlines still opens.
    for (const auto& file : damagedCopiesOf("ariblk.ttf", ".ttf", 300000)) {
        centre.add<Label>("Text", TextStyle{file});
        mustBeReported.push_back(file);
    }
    // The particle files are not added to `mustBeReported`; the test only asks that they draw
    // nothing.
    for (const auto& file : damagedCopiesOf("LaserEnd.plist", ".plist")) centre.add<ParticleSystem>(file);
    // Gives the particle systems 12 updates in which they could emit something before the picture
    // is taken.
    advance(0.2);
    shoot();
    EXPECT_TRUE(hullOfAllBut(kBlue).isEmpty());
    for (const auto& file : mustBeReported) EXPECT_EQ(reported.count(file), 1U) << file;
}

TEST_F(DamagedFileTest, SoundsPlayNothingAndLeaveTheMixerWorking) {
    // Override priority makes the hint win over an environment variable, and it must be set before
    // the mixer opens.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto audio = MixerAudio::open();
    ASSERT_TRUE(audio);
    for (const auto& file : damagedCopiesOf("particle.mp3", ".mp3")) {
        int reports = 0;
        const auto report = [&] { ++reports; };
        EXPECT_EQ(audio->playEffect(file, false, report), 0U) << file;
        // Playing the effect again must not report it again, so the count is 1 for both effects
        // and 1 for the tune, 2 in all.
        audio->playEffect(file, false, report);
        audio->playMusic(file, report);
        EXPECT_EQ(reports, 2) << file << ": an effect once, a tune each time it starts";
    }
    const auto isWhole = [] { ADD_FAILURE() << "a whole sound taken for damaged"; };
    audio->playMusic(engine_.files().find("playarea music.mp3").value(), isWhole);
    // An id other than 0 shows that an effect still starts after all the failed ones.
    EXPECT_NE(audio->playEffect(engine_.files().find("particle.mp3").value(), true, isWhole), 0U);
}

TEST(DamagedPngTest, ACutAnywhereFailsAtOnce) {
    const std::string whole = contentOf(GLOVANE_FIXTURE_DIR "/extra-chunks.png");
    ASSERT_EQ(whole.size(), 218U) << "a picture with chunks before and after its pixels";
    const TemporaryFolder folder;
    // Includes both ends: length 0 is an empty file, and 218 is the whole picture, the only one
    // that must decode.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const std::string path = folder / fmt::format("cut-{}.png", length);
        std::ofstream(path, std::ios::binary) << whole.substr(0, length);
        // Made anew for each length, so that its message names the cut at which the decoder hangs.
        const Deadline deadline(20, fmt::format("still decoding the first {} bytes", length));
        const Image image = decodeImage(path);
        if (length < whole.size()) {
            EXPECT_EQ(image.surface(), nullptr) << "the first " << length << " bytes";
        } else {
            ASSERT_EQ(image.width() * image.height(), 8 * 6);
            // (7, 5) is the last of the 8 by 6 pixels, so it is right only if decoding got to the
            // end. Full red at alpha 128 is stored as 128.
            EXPECT_EQ(image.at(7, 5), (Colour{128, 0, 0, 128})) << "half-transparent red, premultiplied";
        }
    }
}

/// Notes which pages are loaded.
class PageSpy : public GlRenderer {
public:
    // Returns an empty texture without opening the file, and keeps just a weak pointer, so that
    // the cache and its users alone decide how long the texture lives.
    std::shared_ptr<Texture> loadTexture(const std::string& path, std::function<void()>) override {
        auto texture = std::make_shared<Texture>();
        loaded_[std::filesystem::path(path).stem()] = texture;
        return texture;
    }
    std::string held() const {
        std::string names;
        // The map is sorted, so the names come in alphabetical order whatever the order of
        // loading. An expired texture adds nothing, and each name is followed by a space.
        for (const auto& [name, texture] : loaded_) names += texture.expired() ? "" : name + " ";
        return names;
    }

private:
    std::map<std::string, std::weak_ptr<Texture>> loaded_;
};

using PageCacheTest = DrawingTest;

TEST_F(PageCacheTest, LoadsAheadWithinItsBudgetAndFreesWhatNoSceneShows) {
    PageSpy spy;
    PageCache cache(engine_.files(), spy);
    // With this size no more than three pages fit, which is why `00-vein-0` is left out of the
    // first prefetch.
    const Size thirdOfBudget{4000, 3200};
    for (const std::string page : {"00-bone-0", "00-skin-0", "00-skin-1", "00-vein-0", "01-skin-0"}) {
        write(page, "");
        cache.declare(page, thirdOfBudget);
    }

    auto knee = cache.textureOf("00-skin-0");
    cache.prefetch();
    EXPECT_EQ(spy.held(), "00-bone-0 00-skin-0 00-skin-1 ");
    // `01-skin-0` needs room, so a page nobody uses has to go. `00-skin-0` must stay, because
    // `knee` still holds it.
    auto heart = cache.textureOf("01-skin-0");
    cache.prefetch();
    EXPECT_EQ(spy.held(), "00-skin-0 00-skin-1 01-skin-0 ");
    // With `knee` gone nothing uses the `00` pages, so they are freed. The next prefetch must not
    // bring them back, as the page asked for last begins with `01`.
    knee.reset();
    cache.releaseUnused();
    cache.prefetch();
    EXPECT_EQ(spy.held(), "01-skin-0 ");
}

TEST_F(PageCacheTest, SaysOnceARunThatAPageIsMissingOrDamaged) {
    std::multiset<std::string> reported;
    engine_.files().onMissing = [&](std::string_view name, bool isDamaged) {
        reported.emplace(fmt::format("{} {}", isDamaged ? "damaged" : "missing", name));
    };
    PageSpy spy;
    PageCache cache(engine_.files(), spy);
    cache.declare("pictures/absent-0.page", {64, 64});
    // Each round goes through what a scene does with the cache, yet three rounds must leave one
    // report for each file.
    for (int scene = 0; scene < 3; ++scene) {
        EXPECT_FALSE(cache.textureOf("pictures/absent-0.page"));
        cache.prefetch();
        cache.releaseUnused();
        // `damageReporter` returns a function, and the second pair of brackets calls it at once.
        engine_.files().damageReporter("pictures/broken-0.page")();
    }
    EXPECT_EQ(reported, (std::multiset<std::string>{"missing pictures/absent-0.page",
                                                    "damaged pictures/broken-0.page"}));
}

}  // namespace
}  // namespace glovane
