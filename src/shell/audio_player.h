#pragma once

// The music player: one looping track at a time, the game's `MainBGM`. Each building and
// each full-screen panel with music of its own asks for its track; asking again starts it
// again from its beginning. Hidden (music switched off in the settings) it is silent, and
// the track it was given keeps its place for when it is shown again. With no audio output
// (unit tests of the logic) it only remembers what it was asked.

#include <string>
#include <string_view>

namespace catcorp {

class AudioOutput;

class AudioPlayer {
  public:
    static constexpr float kVolume = 0.5f;

    explicit AudioPlayer(AudioOutput* output);
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Stops what plays, sets the clip and plays it looping from its start at kVolume.
    void playSound(std::string_view clip);

    void MainBGMPlay();
    void JungleBGMPlay();
    void SeaBGMPlay();
    void ForestBGMPlay();
    void SpaceBGMPlay();
    void WorldMapBGMPlay();
    // The store, the CEO room and the collection book.
    void StoreBGMPlay();
    void CatchBGMPlay();
    // The track of the office building named by WhereMap ("main", "jungle", "sea", "forest",
    // "space"), as coming back from a full-screen panel plays it. An unknown name is logged
    // and plays the main building's.
    void playBuildingTrack(std::string_view whereMap);

    // Shows or hides the player: hidden silences the music where it is.
    void setActive(bool active);
    bool active() const { return active_; }

    // The track last set ("" before any).
    const std::string& clip() const { return clip_; }

  private:
    AudioOutput* output_;
    std::string clip_;
    bool active_ = true;
};

}  // namespace catcorp
