/*
 * Plays one tune at a time and up to kChannels effects through SDL_mixer. Each effect file is
 * loaded on first use and kept until the device closes, while a new tune replaces the last. An
 * effect's caller gets an id instead of a channel, because channels are reused; idOnChannel_ links
 * the two.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/log.h"

namespace glovane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kFreeChannel = -1;
constexpr int kEndlessly = -1;
// A tune's first sample carries the tail of its last bar, so that it loops without a dip; a few milliseconds
// of fade keep that from ticking when it starts from silence.
constexpr int kMusicFadeInMs = 5;

// Cuts off the fraction after clamping: with the mixer's maximum of 128, 0.3 gives 38 and anything
// above 1 gives 128.
int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

// The deleter is stored with the pointer, so the right mixer function still runs once the type has
// been reduced to void. A null sound is reported here and stays null.
template <class Sound>
std::shared_ptr<void> hold(Sound* sound, void (*free)(Sound*), const std::function<void()>& onDamaged) {
    if (sound) return std::shared_ptr<Sound>(sound, free);
    if (onDamaged) onDamaged();
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioDevice> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // Logged before the shutdown below, which could replace SDL's error text.
        logDebug(fmt::format("Playing without sound: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerAudio>();
}

MixerAudio::~MixerAudio() {
    // The sounds have to be freed while the mixer is still open, so this cannot be left to the
    // members' own destructors, which run after this body.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& path, const std::function<void()>& onDamaged) {
    // The new file is loaded before the assignment frees the old tune. If loading fails, the old
    // tune stops all the same and silence follows.
    music_ = hold(Mix_LoadMUS(path.c_str()), Mix_FreeMusic, onDamaged);
    if (music_) Mix_FadeInMusic(static_cast<Mix_Music*>(music_.get()), kEndlessly, kMusicFadeInMs);
}

void MixerAudio::resumeMusic() {
    Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    Mix_VolumeMusic(toMixerVolume(volume));
}

unsigned MixerAudio::playEffect(const std::string& path, bool loop, const std::function<void()>& onDamaged) {
    // A damaged file keeps its null entry, so later calls neither read it nor report it again.
    const auto [known, isNew] = effects_.try_emplace(path);
    auto& effect = known->second;
    if (isNew) effect = hold(Mix_LoadWAV(path.c_str()), Mix_FreeChunk, onDamaged);
    if (!effect) return 0;
    const int channel =
        Mix_PlayChannel(kFreeChannel, static_cast<Mix_Chunk*>(effect.get()), loop ? kEndlessly : 0);
    // With every channel busy the effect is dropped, and 0 tells the caller that nothing plays.
    if (channel < 0) return 0;
    return idOnChannel_.at(static_cast<std::size_t>(channel)) = ++lastId_;
}

// If effect 5 played on channel 2 and effect 9 has since taken that channel, stopping 5 finds
// nothing and leaves 9 playing. An id of 0 can at most match a channel that has not been used yet,
// where halting changes nothing.
void MixerAudio::stopEffect(unsigned id) {
    const auto found = std::ranges::find(idOnChannel_, id);
    if (found != idOnChannel_.end()) Mix_HaltChannel(static_cast<int>(found - idOnChannel_.begin()));
}

void MixerAudio::pauseAllEffects() {
    Mix_Pause(kAllChannels);
}

void MixerAudio::resumeAllEffects() {
    Mix_Resume(kAllChannels);
}

void MixerAudio::stopAllEffects() {
    Mix_HaltChannel(kAllChannels);
}

void MixerAudio::setEffectsVolume(float volume) {
    Mix_Volume(kAllChannels, toMixerVolume(volume));
}

}  // namespace glovane
