/*
 * Checks the game's sound files by measuring their samples: length, loudness, quiet edges, the
 * balance between tunes and effects, and the seam where a tune loops. `decode` loads a whole file,
 * while `listen` records what the mixer really plays. Both read the bytes as 16-bit stereo at
 * 44100 Hz, so they work only while the fixture has the mixer open in that format.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <numeric>
#include <span>
#include <vector>

namespace glovane {
namespace {

constexpr int kRate = 44100;

struct Tune {
    const char* file;
    int beats;
    int beatsPerMinute;
};
constexpr Tune kTunes[] = {{"main screen music.mp3", 128, 120},
                           {"playarea music.mp3", 128, 96},
                           {"conversation  music.mp3", 96, 108}};
constexpr const char* kEffects[] = {"ToolComplete.mp3",
                                    "ui common tap.mp3",
                                    "particle.mp3",
                                    "Other button.mp3",
                                    "wrong selection.mp3",
                                    "ui popup blink.mp3",
                                    "3 star add in level complete.mp3"};

using Samples = std::span<const float>;

std::string pathOf(const char* file) {
    return std::string(GLOVANE_ASSET_DIR "/") + file;
}

/// The left channel of the mixer's 16-bit stereo, from -1 to 1.
std::vector<float> leftChannel(const Uint8* bytes, std::size_t size) {
    // A stereo frame takes four bytes, two for each channel, so index 2 * i skips the right
    // channel. The division maps -32768 to exactly -1 and 32767 to just under 1.
    std::vector<float> samples(size / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = reinterpret_cast<const Sint16*>(bytes)[2 * i] / 32768.0f;
    }
    return samples;
}

std::vector<float> decode(const char* file) {
    // Mix_LoadWAV converts the file to the format of the open device, whatever rate the file
    // itself has.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(pathOf(file).c_str()),
                                                                     Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(pathOf(file) + ": " + Mix_GetError());
    return leftChannel(chunk->abuf, chunk->alen);
}

double dot(Samples a, Samples b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}
// The root mean square. The samples must not be empty, or 0 / 0 gives NaN.
double loudness(Samples samples) {
    return std::sqrt(dot(samples, samples) / samples.size());
}
// A level of 1 is 0 dB and 0.1 is -20 dB, so the difference of two results compares loudness as a
// ratio.
double decibels(double level) {
    return 20 * std::log10(level);
}
/// What the ear makes of a short sound: the level of its loudest tenth of a second.
double loudestTenth(Samples samples) {
    double loudest = 0;
    // The windows are 4410 samples long. The last one covers just what is left, so a short rest is
    // not thinned out by missing samples.
    for (std::size_t i = 0; i < samples.size(); i += kRate / 10) {
        loudest = std::max(
            loudest, loudness(samples.subspan(i, std::min<std::size_t>(kRate / 10, samples.size() - i))));
    }
    return loudest;
}

void expectAudibleAndUnclipped(Samples samples) {
    EXPECT_GT(loudness(samples), 0.02);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The wave swings both ways, so the peak is the larger of the highest sample and the negated
    // lowest.
    EXPECT_LT(std::max(-lowest, highest), 0.9);
}

/// What the mixer plays in the `count` samples from `seconds` into a looping tune.
std::vector<float> listen(const char* file, double seconds, std::size_t count) {
    struct Recording {
        std::size_t wanted;
        std::vector<float> samples;
        std::promise<void> full;
    } recording{count};
    const auto record = [](void* data, Uint8* bytes, int size) {
        auto& [wanted, samples, full] = *static_cast<Recording*>(data);
        // Silent blocks are dropped only until the first sound. After that silence is kept, as a
        // gap at the seam is what the recording must show.
        const bool notStarted = samples.empty() && std::count(bytes, bytes + size, 0) == size;
        // No block is taken once enough samples are there, which also keeps `set_value` to one
        // call; a second would throw.
        if (notStarted || samples.size() >= wanted) return;
        std::ranges::copy(leftChannel(bytes, size), std::back_inserter(samples));
        if (samples.size() >= wanted) full.set_value();
    };

    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS(pathOf(file).c_str()),
                                                                     Mix_FreeMusic);
    const std::future<void> full = recording.full.get_future();
    Mix_SetPostMix(record, &recording);
    // -1 repeats the tune endlessly. If it cannot start, nothing would fill the recording, so the
    // wait is skipped and the caller gets an empty result.
    if (Mix_FadeInMusicPos(music.get(), -1, 0, seconds) == 0) full.wait();
    // The hook writes to `recording` on this stack from the audio thread, so it must be gone
    // before the function returns.
    Mix_SetPostMix(nullptr, nullptr);
    return recording.samples;
}

class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the device is opened, as SDL picks its driver then. The dummy driver
        // needs no sound hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The final 0 allows no changes to the requested format, on which `leftChannel` relies.
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_F(Sounds, EffectsAreShortStartAtOnceAndDieAway) {
    for (const char* file : kEffects) {
        SCOPED_TRACE(file);
        const std::vector<float> samples = decode(file);
        expectAudibleAndUnclipped(samples);
        EXPECT_LE(samples.size(), 2u * kRate);
        const auto heard =
            std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.01f; });
        EXPECT_LT(heard - samples.begin(), kRate / 200) << "the first 5 ms are silent";
        // The last 220 samples, about 5 ms, must be nearly silent, so that the effect does not
        // break off with a click.
        EXPECT_LT(loudness(Samples(samples).last(kRate / 200)), 0.002);
    }
}

TEST_F(Sounds, TunesAreEquallyLoudAndEffectsAreHeardOverThem) {
    std::vector<double> tunes;
    for (const Tune& tune : kTunes) tunes.push_back(decibels(loudness(decode(tune.file))));
    const auto [quietest, loudest] = std::ranges::minmax(tunes);
    EXPECT_LT(loudest - quietest, 1.5);

    // Measuring against the loudest tune from below and the quietest from above makes the limits
    // hold for each pair of effect and tune.
    for (const char* file : kEffects) {
        SCOPED_TRACE(file);
        const double effect = decibels(loudestTenth(decode(file)));
        EXPECT_GT(effect - loudest, 3);
        EXPECT_LT(effect - quietest, 12);
    }
}

TEST_F(Sounds, TunesDifferAndLastAWholeNumberOfBeats) {
    std::vector<std::vector<float>> openings;
    for (const Tune& tune : kTunes) {
        SCOPED_TRACE(tune.file);
        std::vector<float> samples = decode(tune.file);
        expectAudibleAndUnclipped(samples);
        // 128 beats at 120 a minute last 64 seconds, which is 2822400 samples. For the listed
        // tunes the division leaves no remainder.
        EXPECT_EQ(int(samples.size()), tune.beats * 60 * kRate / tune.beatsPerMinute);
        ASSERT_GE(samples.size(), 45u * kRate);

        // The length asserted above ensures that this cuts the tune to ten seconds and does not
        // pad it with silence.
        samples.resize(std::size_t{10} * kRate);
        for (const auto& other : openings) {
            // The normalised correlation is 1 for the same samples at any volume and near 0 for
            // unrelated ones; the absolute value catches an inverted copy too.
            EXPECT_LT(std::abs(dot(samples, other)) / std::sqrt(dot(samples, samples) * dot(other, other)),
                      0.3);
        }
        openings.push_back(std::move(samples));
    }
}

TEST_F(Sounds, TunesLoopWithoutAGapOrAClick) {
    constexpr std::size_t kMillisecond = kRate / 1000;
    for (const Tune& tune : kTunes) {
        SCOPED_TRACE(tune.file);
        const std::vector<float> samples = decode(tune.file);
        // In the loop the last sample is followed by the first, so a jump between them would be
        // heard as a click.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 0.01);

        // Starts a quarter of a second before the end and records half a second, so the seam lies
        // about in the middle.
        const std::vector<float> heard = listen(tune.file, double(samples.size()) / kRate - 0.25, kRate / 2);
        ASSERT_FALSE(heard.empty()) << Mix_GetError();
        double quietest = 1;
        // Windows of 2 ms move on by 1 ms, so a silent gap of 3 ms would fill at least one of them
        // completely and pull `quietest` to 0.
        for (std::size_t i = kRate / 10; i + 2 * kMillisecond < heard.size(); i += kMillisecond) {
            quietest = std::min(quietest, loudness(Samples(heard).subspan(i, 2 * kMillisecond)));
        }
        EXPECT_GT(quietest, 0.0005);
    }
}

}  // namespace
}  // namespace glovane
