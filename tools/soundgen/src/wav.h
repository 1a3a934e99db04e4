#pragma once

// 16-bit PCM WAV files, as SDL_mixer plays them.

#include <string>

#include "render.h"

namespace catcorp::soundgen {

// Writes through a temporary file and a rename; an unchanged file is left as it is.
bool writeWav(const std::string& path, const Stereo& audio, std::string& error);
// Reads a 16-bit PCM file (mono is read into both channels).
bool readWav(const std::string& path, Stereo& audio, int& rate, std::string& error);
// The samples as they are stored: rounded to 16 bits.
void quantise(Stereo& audio);

}  // namespace catcorp::soundgen
