#pragma once

// Every sound of the score, rendered, levelled and measured as it is stored; and the contact
// page that lists them.

#include <string>
#include <vector>

#include "measure.h"
#include "render.h"
#include "score.h"

namespace catcorp::soundgen {

struct MadeSound {
    std::string name;
    SoundKind kind = SoundKind::Effect;
    std::string about;
    Stereo audio;  // 16-bit values, as written
    Loudness loudness;
    Levelling level;
};

bool makeSound(const Score& score, const Sound& sound, MadeSound& out, std::string& error);

// Writes <outDir>/<name>.wav for each sound and removes WAV files of sounds no longer in the
// score.
bool writeSounds(const std::vector<MadeSound>& sounds, const std::string& outDir,
                 std::string& error);

// docs/sound.md: each sound with its length and loudness, music first, in score order.
std::string contactPage(const std::vector<MadeSound>& sounds);

}  // namespace catcorp::soundgen
