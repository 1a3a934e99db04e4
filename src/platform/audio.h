#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catcorp {

// The sound device as the game sees it: one looping music track and a few effect channels.
// Sounds are named ("PlainBGM", "Click1"); the implementation finds the file
// (assets/sounds/<name>.ogg or .wav). When there is no audio device everything is a silent
// no-op. Named AudioOutput (not AudioPlayer) because the game has its own music-player
// component of that name.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // Starts a track from its beginning, even when it is already playing, looping.
    virtual void playMusic(std::string_view track, float volume = 0.5f) = 0;
    virtual void stopMusic() = 0;
    // Off silences the music (the track keeps its place); on lets it be heard again.
    virtual void setMusicEnabled(bool enabled) = 0;

    // Plays a one-shot effect on a channel, cutting whatever that channel was playing.
    virtual void playEffect(int channel, std::string_view clip, float volume = 1.0f) = 0;
    virtual void stopEffect(int channel) = 0;
    virtual void setEffectsEnabled(bool enabled) = 0;

    // False when the device could not be opened (the game carries on silently).
    virtual bool available() const = 0;
};

// Plays nothing and remembers what it was asked, for tests and machines without sound.
class SilentAudioOutput final : public AudioOutput {
  public:
    struct Call {
        std::string what;  // "music", "stopMusic", "effect", "stopEffect"
        std::string name;
        int channel = -1;
    };

    void playMusic(std::string_view track, float volume) override;
    void stopMusic() override;
    void setMusicEnabled(bool enabled) override { musicEnabled_ = enabled; }
    void playEffect(int channel, std::string_view clip, float volume) override;
    void stopEffect(int channel) override;
    void setEffectsEnabled(bool enabled) override { effectsEnabled_ = enabled; }
    bool available() const override { return false; }

    const std::vector<Call>& calls() const { return calls_; }
    const std::string& currentMusic() const { return music_; }
    bool musicEnabled() const { return musicEnabled_; }
    bool effectsEnabled() const { return effectsEnabled_; }

  private:
    std::vector<Call> calls_;
    std::string music_;
    bool musicEnabled_ = true;
    bool effectsEnabled_ = true;
};

}  // namespace catcorp
