#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace glovane {

/// A sound device that makes no sound and remembers what it was asked to play.
class RecordingAudio : public AudioDevice {
public:
    void playMusic(const std::string& path) override;
    void stopMusic() override { music_.clear(); }
    unsigned playEffect(const std::string& path, bool loop) override;

    /// How often an effect or a tune of that file name has been started.
    int timesPlayed(std::string_view file) const;
    /// The file name of the tune that is playing; empty for none.
    const std::string& music() const { return music_; }

private:
    std::vector<std::string> played_;
    std::string music_;
};

}  // namespace glovane
