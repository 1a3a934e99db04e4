/*
 * Turns requests for a building's or panel's music into calls on one audio output. The track
 * methods all end in playSound(), which records the clip and restarts the music. The output may be
 * null, in which case the clip and the active flag are still kept.
 */
#include "shell/audio_player.h"

#include <string>

#include "platform/audio.h"
#include "platform/log.h"
#include "shell/tables/sound_clips.h"

namespace catcorp {

AudioPlayer::AudioPlayer(AudioOutput* output) : output_(output) {}

void AudioPlayer::playSound(std::string_view clip) {
    clip_ = std::string(clip);
    if (output_ == nullptr) {
        return;
    }
    output_->stopMusic();
    output_->playMusic(clip_, kVolume);
}

void AudioPlayer::MainBGMPlay() {
    playSound(soundclips::PlainBGM);
}

void AudioPlayer::JungleBGMPlay() {
    playSound(soundclips::JungleBGM);
}

void AudioPlayer::SeaBGMPlay() {
    playSound(soundclips::SeaBGM);
}

void AudioPlayer::ForestBGMPlay() {
    playSound(soundclips::ForestBGM);
}

void AudioPlayer::SpaceBGMPlay() {
    playSound(soundclips::SpaceBGM);
}

void AudioPlayer::WorldMapBGMPlay() {
    playSound(soundclips::WorldMapBGM);
}

void AudioPlayer::StoreBGMPlay() {
    playSound(soundclips::StoreBGM);
}

void AudioPlayer::CatchBGMPlay() {
    playSound(soundclips::CatchThiefBGM);
}

// Names must match the table exactly, including case.
void AudioPlayer::playBuildingTrack(std::string_view whereMap) {
    for (const auto& building : soundclips::kBuildingTracks) {
        if (building.whereMap == whereMap) {
            playSound(building.track);
            return;
        }
    }
    logWarning("sound", "no building named '" + std::string(whereMap) +
                            "' for its music; the main building's plays");
    MainBGMPlay();
}

// Leaves clip_ alone. playSound() doesn't look at active_, so a track requested while hidden still
// reaches the output, which setMusicEnabled() has told to keep music off.
void AudioPlayer::setActive(bool active) {
    active_ = active;
    if (output_ != nullptr) {
        output_->setMusicEnabled(active);
    }
}

}  // namespace catcorp
