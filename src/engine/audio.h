#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace glovane {

class Files;

/// What the engine needs of a sound device. A platform implements it; this base class is silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Plays looping, in place of any other music. A file that is there but is no sound that the device can
    /// play calls `onDamaged`.
    virtual void playMusic(const std::string& /*path*/, const std::function<void()>& /*onDamaged*/) {}
    virtual void stopMusic() {}
    virtual void resumeMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}

    /// Returns an id for stopEffect; 0 when nothing plays. A damaged file calls `onDamaged`, as for music.
    virtual unsigned playEffect(const std::string& /*path*/, bool /*loop*/,
                                const std::function<void()>& /*onDamaged*/) {
        return 0;
    }
    virtual void stopEffect(unsigned /*id*/) {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    virtual void stopAllEffects() {}
    virtual void setEffectsVolume(float /*volume*/) {}
};

/// Music and effects by file name; a missing or damaged file plays nothing, and is reported. Volumes run from
/// 0 to 1.
class Audio {
public:
    Audio(const Files& files, AudioDevice& device) : files_(files), device_(device) {}

    void playMusic(std::string_view name);
    void stopMusic() { device_.stopMusic(); }
    void resumeMusic() { device_.resumeMusic(); }
    void setMusicVolume(float volume) { device_.setMusicVolume(volume); }

    unsigned playEffect(std::string_view name, bool loop = false);
    void stopEffect(unsigned id) { device_.stopEffect(id); }
    void pauseAllEffects() { device_.pauseAllEffects(); }
    void resumeAllEffects() { device_.resumeAllEffects(); }
    void stopAllEffects() { device_.stopAllEffects(); }
    void setEffectsVolume(float volume) { device_.setEffectsVolume(volume); }

private:
    const Files& files_;
    AudioDevice& device_;
};

}  // namespace glovane
