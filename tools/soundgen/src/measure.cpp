/*
 * Measures the loudness of a sound and checks whether a loop's end runs smoothly into its start.
 * measure reads the samples once for the averages and the peak, then slides a window over the
 * stored powers for the loudest stretch. seamJoins compares the jump at the loop point with the
 * steps on both sides of it.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace catcorp::soundgen {

double toDb(double linear) {
    // Silence has no logarithm, so levels stop at -120 dB, which is just what 1e-6 gives.
    return linear > 1e-6 ? 20.0 * std::log10(linear) : -120.0;
}

Loudness measure(const Stereo& audio) {
    Loudness result;
    const std::size_t n = audio.size();
    result.seconds = static_cast<double>(n) / kRate;
    if (n == 0) {
        return result;
    }
    std::vector<double> power(n);
    double total = 0;
    double peak = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double l = audio.left[i];
        const double r = audio.right[i];
        // Averages both channels: full scale on one side only gives 0.5, or about -3 dB.
        power[i] = 0.5 * (l * l + r * r);
        total += power[i];
        peak = std::max({peak, std::abs(l), std::abs(r)});
    }
    // A sound shorter than the window is measured as a whole.
    const auto window =
        std::min(n, static_cast<std::size_t>(std::llround(kLoudestWindowSeconds * kRate)));
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += power[i];
        // With a window of 3, sample 3 comes in and sample 0 drops out, leaving 1 to 3.
        if (i >= window) {
            sum -= power[i - window];
        }
        if (i + 1 >= window) {
            loudest = std::max(loudest, sum);
        }
    }
    result.rmsDb = toDb(std::sqrt(total / static_cast<double>(n)));
    result.loudestDb = toDb(std::sqrt(std::max(0.0, loudest) / static_cast<double>(window)));
    result.peakDb = toDb(peak);
    return result;
}

double seamStep(const Stereo& audio) {
    if (audio.size() < 2) {
        return 0;
    }
    const std::size_t last = audio.size() - 1;
    return std::max(std::abs(audio.left[0] - audio.left[last]),
                    std::abs(audio.right[0] - audio.right[last]));
}

double stepsAroundSeam(const Stereo& audio, std::size_t count) {
    const std::size_t n = audio.size();
    double largest = 0;
    // Too short for separate stretches at both ends; the 0 returned lets seamJoins accept only a
    // seam without any jump.
    if (n < 2 * count + 2) {
        return largest;
    }
    auto step = [&](std::size_t from) {
        const std::size_t to = from + 1;
        return std::max(std::abs(audio.left[to] - audio.left[from]),
                        std::abs(audio.right[to] - audio.right[from]));
    };
    for (std::size_t k = 0; k < count; ++k) {
        largest =
            std::max({largest, static_cast<double>(step(k)), static_cast<double>(step(n - 2 - k))});
    }
    return largest;
}

bool seamJoins(const Stereo& audio) {
    const double seam = seamStep(audio);
    // A seam of 0.02 is under the fixed limit but also needs a nearby step of at least about
    // 0.0134.
    return seam <= 0.03 && seam <= 1.5 * stepsAroundSeam(audio, kSeamNeighbourhood);
}

}  // namespace catcorp::soundgen
