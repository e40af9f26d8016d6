#include "platform/headless/recording_audio.h"

#include <algorithm>

namespace glovane {

void RecordingAudio::playMusic(const std::string& path) {
    playEffect(path, true);
    music_ = played_.back();
}

unsigned RecordingAudio::playEffect(const std::string& path, bool /*loop*/) {
    played_.push_back(path.substr(path.rfind('/') + 1));
    return static_cast<unsigned>(played_.size());
}

int RecordingAudio::timesPlayed(std::string_view file) const {
    return static_cast<int>(std::ranges::count(played_, file));
}

}  // namespace glovane
