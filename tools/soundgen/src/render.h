#pragma once

// A sound from its sheet: every voice's notes laid out, the echo and the mix's filter, then
// the level set. A music track is rendered as one turn of an endless loop: what rings over
// the loop's end (long notes, release tails, echoes) is folded back onto its start, so the
// last sample leads into the first exactly as the music goes on.

#include <string>
#include <vector>

#include "score.h"

namespace catcorp::soundgen {

struct Stereo {
    std::vector<float> left, right;
    std::size_t size() const { return left.size(); }
    void resize(std::size_t n) {
        left.assign(n, 0.0f);
        right.assign(n, 0.0f);
    }
};

// Where the level of each kind is set (dBFS), and the highest peak allowed.
inline constexpr double kEffectLoudnessDb = -16.0;  // loudest 0.1 s
inline constexpr double kMusicLoudnessDb = -18.0;   // RMS of the whole loop
inline constexpr double kPeakCeilingDb = -1.0;

// The mix before its level is set. False with "file:line: what" on a fault.
bool renderSound(const Score& score, const Sound& sound, Stereo& out, std::string& error);

struct Levelling {
    double gainDb = 0;
    bool peakLimited = false;  // the ceiling kept it below its loudness
};
// Sets the level of the kind: effects by their loudest 0.1 s, music by its whole loop.
Levelling setLevel(Stereo& audio, SoundKind kind);

}  // namespace catcorp::soundgen
