#pragma once

// Measures of a rendered sound, in dBFS (0 dB = a full-scale square wave's RMS).

#include "render.h"

namespace catcorp::soundgen {

struct Loudness {
    double seconds = 0;
    double rmsDb = -120;      // over the whole sound
    double loudestDb = -120;  // RMS of its loudest 0.1 s (the whole sound when shorter)
    double peakDb = -120;
};

inline constexpr double kLoudestWindowSeconds = 0.1;

Loudness measure(const Stereo& audio);
double toDb(double linear);

// The step from the last sample to the first, as a loop plays on (largest of both channels).
double seamStep(const Stereo& audio);
// The largest step among the `count` steps either side of the seam (the seam not counted):
// what a step at the seam is heard against.
double stepsAroundSeam(const Stereo& audio, std::size_t count);
// A seam is heard as a click when its step stands out from the steps around it (half as
// large again as the largest of them) or is large in itself.
inline constexpr std::size_t kSeamNeighbourhood = 64;
bool seamJoins(const Stereo& audio);

}  // namespace catcorp::soundgen
