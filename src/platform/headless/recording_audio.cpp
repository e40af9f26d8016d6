/*
 * Records the names of sounds instead of playing them. Music passes through playEffect too, so
 * both share one list and one check for damage.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace glovane {
namespace {

/// MP3 with a tag in front or without, and the other kinds that a mixer reads.
bool startsAsSound(const std::string& path) {
    // A file that cannot be opened leaves these zeros, which match no kind, and so counts as
    // damaged.
    std::array<char, 4> bytes{};
    std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size());
    const std::string_view start(bytes.data(), bytes.size());
    const auto isMpegFrame = [](unsigned char first, unsigned char second) {
        return first == 0xFF && (second & 0xE0) == 0xE0;
    };
    return start.starts_with("ID3") || start == "RIFF" || start == "OggS" || start == "fLaC" ||
           isMpegFrame(start[0], start[1]);
}

}  // namespace

void RecordingAudio::playMusic(const std::string& path, const std::function<void()>& onDamaged) {
    playEffect(path, true, onDamaged);
    // playEffect calls onDamaged before it adds the name, so the last entry is this tune even if
    // the callback started another sound.
    music_ = played_.back();
}

unsigned RecordingAudio::playEffect(const std::string& path, bool /*loop*/,
                                    const std::function<void()>& onDamaged) {
    if (onDamaged && !startsAsSound(path)) onDamaged();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    played_.push_back(path.substr(path.rfind('/') + 1));
    return static_cast<unsigned>(played_.size());
}

int RecordingAudio::timesPlayed(std::string_view file) const {
    return static_cast<int>(std::ranges::count(played_, file));
}

}  // namespace glovane
