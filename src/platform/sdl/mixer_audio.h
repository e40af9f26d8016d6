#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio.h"

namespace glovane {

/// Sound through SDL2_mixer. A file that cannot be decoded plays nothing; an effect's is reported once.
class MixerAudio : public AudioDevice {
public:
    /// Null where there is no sound device.
    static std::unique_ptr<AudioDevice> open();
    ~MixerAudio() override;

    void playMusic(const std::string& path, const std::function<void()>& onDamaged) override;
    void stopMusic() override { music_.reset(); }
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    unsigned playEffect(const std::string& path, bool loop, const std::function<void()>& onDamaged) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    static constexpr int kChannels = 24;

    // The mixer's own types stay out of this header. Freeing a sound also stops it.
    std::shared_ptr<void> music_;
    std::map<std::string, std::shared_ptr<void>> effects_;
    std::array<unsigned, kChannels> idOnChannel_{};
    unsigned lastId_ = 0;
};

}  // namespace glovane
