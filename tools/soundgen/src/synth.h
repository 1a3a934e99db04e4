#pragma once

// The synthesiser's voice and the drum kit: one note (or hit) at a time, as mono samples at
// kRate. Notes start from silence and end in silence, so they can be laid anywhere, also
// across a loop's end, without a click.

#include <string>
#include <vector>

#include "score.h"

namespace catcorp::soundgen {

inline constexpr int kRate = 44100;

// A note of `heldSeconds` (the key is released then) with its release tail.
std::vector<float> renderNote(const Instrument& instrument, double frequency, double velocity,
                              double heldSeconds);

bool isDrumPiece(const std::string& piece);
// The drum pieces, for messages: "kick, snare, ...".
std::string drumPieceNames();
std::vector<float> renderDrum(const std::string& piece, double velocity);
// Where a piece sits in the stereo field, added to the kit's own pan.
double drumPan(const std::string& piece);

// A state-variable filter (two poles), the voices' and the mix's.
class Filter {
  public:
    void set(FilterMode mode, double cutoffHz, double q);
    float process(float x);

  private:
    FilterMode mode_ = FilterMode::None;
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// Deterministic white noise in -1..1.
class Noise {
  public:
    explicit Noise(unsigned seed = 0x9E3779B9u) : state_(seed | 1u) {}
    float next();

  private:
    unsigned state_;
};

}  // namespace catcorp::soundgen
