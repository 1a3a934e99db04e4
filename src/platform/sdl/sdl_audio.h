#pragma once

#include "platform/host_only.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Music and sound effects through SDL_mixer. One looping music track at a time, and effect
// channels that each cut their own previous effect. Without a sound card (or with no
// sound file for a name) everything stays silent and the game carries on; each missing file
// is logged once.
namespace catcorp::sdl {

class SdlAudio final : public AudioOutput {
  public:
    static constexpr int kChannels = 8;

    // Sounds are found through the asset folders (sounds/<name>.ogg or .wav).
    explicit SdlAudio(AssetPaths paths);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playMusic(std::string_view track, float volume = 0.5f) override;
    void stopMusic() override;
    // Off pauses the track where it is; on resumes it.
    void setMusicEnabled(bool enabled) override;
    void playEffect(int channel, std::string_view clip, float volume = 1.0f) override;
    void stopEffect(int channel) override;
    // Off stops the effects sounding and ignores new ones until switched on.
    void setEffectsEnabled(bool enabled) override;
    bool available() const override { return open_; }

    // The track last asked for ("" when none); kept while music is switched off.
    const std::string& currentMusic() const { return music_; }
    // True while the track is heard (playing and not paused).
    bool isMusicPlaying() const;
    // Name of the effect the channel is sounding now ("" when silent or without a device).
    std::string effectPlaying(int channel) const;

  private:
    Mix_Music* music(const std::string& name);
    Mix_Chunk* chunk(const std::string& name);

    AssetPaths paths_;
    bool open_ = false;
    bool musicOn_ = true;
    bool effectsOn_ = true;
    std::string music_;
    std::map<std::string, Mix_Music*, std::less<>> musics_;  // null: no file, already logged
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::string playing_[kChannels];
};

}  // namespace catcorp::sdl
