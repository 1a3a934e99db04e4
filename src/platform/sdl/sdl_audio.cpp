/*
 * Turns sound names into SDL_mixer playback, loading each sound on first use and keeping it until
 * the destructor. Play calls go through music() or chunk(), which also remember a failed load as
 * null, so a name is tried once. The constructor sets open_ only when the device opened; without
 * it the public methods leave the mixer alone but still record the wanted track and the on/off
 * switches. Music switched off is paused and keeps its place, while effects switched off are
 * halted.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_log.h"

namespace catcorp::sdl {
namespace {

int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(AssetPaths paths) : paths_(std::move(paths)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarningOnce("audio", std::string("no sound, playing silently: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        logWarningOnce("audio",
                       std::string("no sound device, playing silently: ") + Mix_GetError());
        // Undone here because the destructor returns early while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) {
        return;
    }
    // Playback stops first, then the handles are freed while the device is still open; the
    // libraries close last.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, m] : musics_) {
        if (m != nullptr) {
            Mix_FreeMusic(m);
        }
    }
    for (auto& [name, c] : chunks_) {
        if (c != nullptr) {
            Mix_FreeChunk(c);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlAudio::music(const std::string& name) {
    if (auto it = musics_.find(name); it != musics_.end()) {
        return it->second;
    }
    Mix_Music* m = nullptr;
    const auto path = paths_.sound(name);
    if (!path) {
        logWarningOnce("audio", "no sound file for music '" + name + "'");
    } else if ((m = Mix_LoadMUS(path->string().c_str())) == nullptr) {
        logWarningOnce("audio", "cannot read " + path->string() + ": " + Mix_GetError());
    }
    musics_.emplace(name, m);
    return m;
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* c = nullptr;
    const auto path = paths_.sound(name);
    if (!path) {
        logWarningOnce("audio", "no sound file for effect '" + name + "'");
    } else if ((c = Mix_LoadWAV(path->string().c_str())) == nullptr) {
        logWarningOnce("audio", "cannot read " + path->string() + ": " + Mix_GetError());
    }
    chunks_.emplace(name, c);
    return c;
}

void SdlAudio::playMusic(std::string_view track, float volume) {
    // Recorded before the device check, so currentMusic() answers even when nothing can sound.
    music_ = std::string(track);
    if (!open_) {
        return;
    }
    // Asking for the track already playing restarts it from the beginning.
    Mix_HaltMusic();
    if (music_.empty()) {
        return;
    }
    if (Mix_Music* m = music(music_)) {
        Mix_VolumeMusic(mixVolume(volume));
        if (Mix_PlayMusic(m, -1) != 0) {
            logWarningOnce("audio", "cannot play '" + music_ + "': " + Mix_GetError());
        } else if (!musicOn_) {
            Mix_PauseMusic();  // starts in its place, heard once music is switched on
        }
    }
}

void SdlAudio::stopMusic() {
    music_.clear();
    if (open_) {
        Mix_HaltMusic();
    }
}

bool SdlAudio::isMusicPlaying() const {
    // A paused track still counts as playing for Mix_PlayingMusic, hence the second test.
    return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudio::setMusicEnabled(bool enabled) {
    musicOn_ = enabled;
    if (!open_) {
        return;
    }
    if (enabled) {
        Mix_ResumeMusic();
    } else {
        Mix_PauseMusic();
    }
}

void SdlAudio::playEffect(int channel, std::string_view clip, float volume) {
    if (!open_ || !effectsOn_ || channel < 0 || channel >= kChannels) {
        return;
    }
    // Halted before the lookup, so a clip that cannot be loaded still silences the channel.
    Mix_HaltChannel(channel);
    playing_[channel].clear();
    const std::string name(clip);
    if (Mix_Chunk* c = chunk(name)) {
        Mix_Volume(channel, mixVolume(volume));
        if (Mix_PlayChannel(channel, c, 0) == channel) {
            playing_[channel] = name;
        } else {
            logWarningOnce("audio", "cannot play '" + name + "': " + Mix_GetError());
        }
    }
}

void SdlAudio::stopEffect(int channel) {
    if (open_ && channel >= 0 && channel < kChannels) {
        Mix_HaltChannel(channel);
        playing_[channel].clear();
    }
}

std::string SdlAudio::effectPlaying(int channel) const {
    // playing_ keeps its name when an effect runs out or setEffectsEnabled halts it, so the mixer
    // decides whether that name still holds.
    if (!open_ || channel < 0 || channel >= kChannels || Mix_Playing(channel) == 0) {
        return {};
    }
    return playing_[channel];
}

void SdlAudio::setEffectsEnabled(bool enabled) {
    effectsOn_ = enabled;
    if (!enabled && open_) {
        Mix_HaltChannel(-1);
    }
}

}  // namespace catcorp::sdl
