#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace glovane {

/// A sound device that makes no sound and remembers what it was asked to play, and how. Decoding nothing, it
/// takes a file for damaged when it does not even start as a sound file.
class RecordingAudio : public AudioDevice {
public:
    void playMusic(const std::string& path, const std::function<void()>& onDamaged) override;
    void stopMusic() override { music_.clear(); }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }
    unsigned playEffect(const std::string& path, bool loop, const std::function<void()>& onDamaged) override;
    void pauseAllEffects() override { areEffectsPaused_ = true; }
    void resumeAllEffects() override { areEffectsPaused_ = false; }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    /// How often an effect or a tune of that file name has been started.
    int timesPlayed(std::string_view file) const;
    /// The file name of the tune that is playing; empty for none.
    const std::string& music() const { return music_; }
    /// "playing" or "stopped". Music can be stopped but not paused, so resuming it never restarts a tune.
    std::string_view musicState() const { return music_.empty() ? "stopped" : "playing"; }
    float musicVolume() const { return musicVolume_; }
    /// "paused" from a pause of all effects until they are resumed, else "playing".
    std::string_view effectsState() const { return areEffectsPaused_ ? "paused" : "playing"; }
    float effectsVolume() const { return effectsVolume_; }

private:
    std::vector<std::string> played_;
    std::string music_;
    float musicVolume_ = 1;
    bool areEffectsPaused_ = false;
    float effectsVolume_ = 1;
};

}  // namespace glovane
