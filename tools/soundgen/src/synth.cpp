/*
 * Turns one instrument note or one named drum hit into mono samples, working out each sample from
 * its time. A note runs an oscillator or noise through an optional filter, then through gain and
 * envelope. A drum starts as a zeroed buffer to which its recipe adds falling sines and filtered
 * noise, and then its ends are faded. Phases are kept in cycles from 0 to 1 and advance by
 * frequency / kRate. Noise is seeded from the note's frequency or by the recipe, so the same input
 * gives the same samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace catcorp::soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Softens a jump of 2 at phase 0 so that it aliases less. The correction climbs from 0 to 1 in the
// last step before the wrap and returns from -1 to 0 in the first step after it. For a saw at
// phase 0, the raw -1 minus a correction of -1 gives 0, the middle of the jump.
double polyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// With floor, negative phases land in the cycle too: -0.25 becomes 0.75.
double wrap(double phase) {
    return phase - std::floor(phase);
}

// One cycle's value at `phase` (0..1) with `step` = frequency / rate.
double oscillator(Wave wave, double phase, double step, double width) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw:
            return 2 * phase - 1 - polyBlep(phase, step);
        case Wave::Square:
            width = 0.5;
            [[fallthrough]];
        case Wave::Pulse: {
            double v = phase < width ? 1.0 : -1.0;
            v += polyBlep(phase, step);
            // The falling edge sits at `width`, so the phase is shifted to make that edge look
            // like phase 0. The sign is flipped because this jump goes down where the one at 0
            // goes up.
            v -= polyBlep(wrap(phase - width + 1.0), step);
            return v;
        }
        case Wave::Noise:
            // Noise has no phase; renderNote draws it from its own generator and does not come
            // here for it.
            return 0;
    }
    return 0;
}

// Attack, decay towards the sustain, release from wherever the key was let go. Reaches 0
// exactly at the end of the release.
class Adsr {
  public:
    // level() reads env_, so the release level is worked out in the body, once env_ is set. A key
    // let go 0.05 s into a 0.1 s attack releases from 0.5, not from 1.
    Adsr(const Envelope& env, double held) : env_(env), held_(held) { releaseFrom_ = level(held); }
    double total() const { return held_ + std::max(env_.release, 0.002); }
    double at(double t) const {
        if (t < held_) {
            return level(t);
        }
        const double r = std::max(env_.release, 0.002);
        const double x = std::min(1.0, (t - held_) / r);
        // The exponential alone would stop at about 2% of the release level, an audible step; the
        // factor (1 - x) brings it to exactly 0 at x = 1.
        return releaseFrom_ * std::exp(-4.0 * x) * (1.0 - x);
    }

  private:
    double level(double t) const {
        // The floors on attack, decay and release keep the divisions defined and the edges free of
        // clicks when an instrument gives 0.
        const double a = std::max(env_.attack, 0.001);
        if (t < a) {
            return t / a;
        }
        const double d = std::max(env_.decay, 0.001);
        // After `decay` seconds about 5% of the way down is left: with a sustain of 0.5 the level
        // is then near 0.525, and it keeps closing in.
        return env_.sustain + (1.0 - env_.sustain) * std::exp(-3.0 * (t - a) / d);
    }
    Envelope env_;
    double held_;
    double releaseFrom_ = 0;
};

// The upper limit, 19845 Hz, stays below half the rate, where the tangent in Filter::set would run
// off to infinity.
double clampCutoff(double hz) {
    return std::clamp(hz, 20.0, 0.45 * kRate);
}

// The extra sample puts the last one at or past `seconds`, where a note's envelope is 0: 0.5 s
// gives 22051 samples, the last at t = 0.5.
std::vector<float> buffer(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::ceil(seconds * kRate)) + 1, 0.0f);
}

// Drums start over 1 ms and fade out over their last 5 ms: no click but their own.
void shapeEnds(std::vector<float>& s) {
    const std::size_t in = std::min<std::size_t>(s.size(), kRate / 1000);
    for (std::size_t i = 0; i < in; ++i) {
        s[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    const std::size_t out = std::min<std::size_t>(s.size(), kRate / 200);
    for (std::size_t i = 0; i < out; ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

struct Tone {
    double startHz;
    double endHz;
    double drop;  // seconds for the pitch to fall
};

// A sine with a falling pitch: kicks, toms, bongos.
void addTone(std::vector<float>& s, Tone tone, double amp, double decay) {
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // After `drop` seconds about 37% of the fall is left: a kick from 170 to 48 Hz with 0.03
        // is then at about 93 Hz. As the pitch moves, the phase has to be summed step by step; f *
        // t would give a wrong pitch.
        const double f = tone.endHz + (tone.startHz - tone.endHz) * std::exp(-t / tone.drop);
        s[i] += static_cast<float>(amp * std::sin(kTwoPi * phase) * std::exp(-t / decay));
        phase = wrap(phase + f / kRate);
    }
}

// Filtered noise with an envelope given as a function of time.
template <class Env>
void addNoise(std::vector<float>& s, FilterMode mode, double hz, double q, double amp, Env env,
              unsigned seed) {
    Filter filter;
    filter.set(mode, hz, q);
    Noise noise(seed);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] += static_cast<float>(amp * env(t) * filter.process(noise.next()));
    }
}

auto decaying(double tau) {
    return [tau](double t) { return std::exp(-t / tau); };
}

using DrumMaker = void (*)(std::vector<float>&);

// Built on the first call and kept. The number in each entry is the length in seconds, and it cuts
// off a sound that is still decaying: the kick's tone is at about 14% after its 0.5 s, which
// shapeEnds then fades to 0.
const std::map<std::string, std::pair<double, DrumMaker>>& drumKit() {
    static const std::map<std::string, std::pair<double, DrumMaker>> kKit{
        {"kick",
         {0.5,
          [](std::vector<float>& s) {
              addTone(s, {170, 48, 0.03}, 0.6, 0.25);
              addNoise(s, FilterMode::LowPass, 3000, 0.7, 0.35, decaying(0.004), 11);
          }}},
        {"snare",
         {0.35,
          [](std::vector<float>& s) {
              addTone(s, {260, 185, 0.02}, 0.45, 0.05);
              addNoise(s, FilterMode::BandPass, 3000, 0.6, 1.0, decaying(0.11), 12);
          }}},
        {"hat",
         {0.12,
          [](std::vector<float>& s) {
              addNoise(s, FilterMode::HighPass, 8000, 0.8, 0.7, decaying(0.022), 13);
          }}},
        {"openhat",
         {0.6,
          [](std::vector<float>& s) {
              addNoise(s, FilterMode::HighPass, 7500, 0.8, 0.55, decaying(0.2), 14);
          }}},
        {"clap",
         {0.4,
          [](std::vector<float>& s) {
              addNoise(
                  s, FilterMode::BandPass, 1300, 1.4, 1.2,
                  [](double t) {
                      double v = 0;
                      // Three bursts 11 ms apart, each dying with a 4 ms time constant, and then a
                      // longer tail from 30 ms. At 11 ms the second burst's 1 meets about 0.06
                      // left of the first.
                      for (double at : {0.0, 0.011, 0.022}) {
                          v += t >= at ? std::exp(-(t - at) / 0.004) : 0.0;
                      }
                      return v + (t >= 0.03 ? 0.7 * std::exp(-(t - 0.03) / 0.11) : 0.0);
                  },
                  15);
          }}},
        {"tom",
         {0.5,
          [](std::vector<float>& s) {
              addTone(s, {190, 120, 0.05}, 0.9, 0.2);
          }}},
        {"tomlo",
         {0.6,
          [](std::vector<float>& s) {
              addTone(s, {130, 82, 0.06}, 0.9, 0.25);
          }}},
        {"tomhi",
         {0.45,
          [](std::vector<float>& s) {
              addTone(s, {260, 170, 0.04}, 0.85, 0.17);
          }}},
        {"bongo",
         {0.3,
          [](std::vector<float>& s) {
              addTone(s, {420, 330, 0.015}, 0.8, 0.09);
              addNoise(s, FilterMode::BandPass, 2200, 1.0, 0.15, decaying(0.01), 16);
          }}},
        {"conga",
         {0.4,
          [](std::vector<float>& s) {
              addTone(s, {280, 215, 0.02}, 0.85, 0.14);
              addNoise(s, FilterMode::BandPass, 1600, 1.0, 0.12, decaying(0.012), 17);
          }}},
        {"shaker",
         {0.15,
          [](std::vector<float>& s) {
              addNoise(
                  s, FilterMode::BandPass, 6500, 1.2, 0.9,
                  [](double t) { return t < 0.015 ? t / 0.015 : std::exp(-(t - 0.015) / 0.04); },
                  18);
          }}},
        {"rim",
         {0.08,
          [](std::vector<float>& s) {
              addTone(s, {1750, 1700, 0.01}, 0.6, 0.01);
              addNoise(s, FilterMode::BandPass, 4200, 1.5, 0.6, decaying(0.006), 19);
          }}},
        {"block",
         {0.12,
          [](std::vector<float>& s) {
              addTone(s, {1050, 980, 0.01}, 0.8, 0.035);
              addTone(s, {2600, 2500, 0.01}, 0.25, 0.015);
          }}},
        {"tick",
         {0.05,
          [](std::vector<float>& s) {
              addNoise(s, FilterMode::BandPass, 3200, 3.0, 2.0, decaying(0.004), 20);
              // Start and end pitch are equal, so the drop time has no effect here, yet it still
              // divides and must not be 0.
              addTone(s, {2400, 2400, 1}, 0.25, 0.006);
          }}},
        {"crash",
         {2.2,
          [](std::vector<float>& s) {
              addNoise(s, FilterMode::HighPass, 4200, 0.6, 0.6, decaying(0.7), 21);
              addNoise(s, FilterMode::BandPass, 6000, 0.8, 0.35, decaying(0.25), 22);
          }}},
    };
    return kKit;
}

}  // namespace

// Computes the coefficients only and leaves ic1_ and ic2_ alone, so the cutoff can move during a
// note without a jump in the output. A higher q means a smaller k_, less damping and a stronger
// resonance.
void Filter::set(FilterMode mode, double cutoffHz, double q) {
    mode_ = mode;
    g_ = std::tan(kPi * clampCutoff(cutoffHz) / kRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float Filter::process(float x) {
    if (mode_ == FilterMode::None) {
        return x;
    }
    // v1 is the band-pass and v2 the low-pass output of the same step; the high-pass is what
    // remains of the input. ic1_ and ic2_ carry the two integrators to the next sample, so samples
    // must come in order and each stream needs its own Filter.
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
        case FilterMode::LowPass:
            return static_cast<float>(v2);
        case FilterMode::BandPass:
            return static_cast<float>(v1);
        case FilterMode::HighPass:
            return static_cast<float>(x - k_ * v1 - v2);
        case FilterMode::None:
            break;
    }
    return x;
}

// A 32-bit xorshift. A state of 0 would stay 0 for good, which the constructor rules out by
// setting the lowest bit. Dividing by 2^31 and taking off 1 maps the state to the range:
// 3221225472 gives 1.5 - 1 = 0.5.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

std::vector<float> renderNote(const Instrument& ins, double frequency, double velocity,
                              double heldSeconds) {
    const Adsr env(ins.env, heldSeconds);
    std::vector<float> out = buffer(env.total());
    const int copies = std::max(1, ins.unison);
    std::vector<double> phases(copies), modPhases(copies, 0.0), detune(copies, 1.0);
    for (int c = 0; c < copies; ++c) {
        // Copies start spread over the cycle, three of them at 0, 1/3 and 2/3, so their peaks do
        // not pile up at the start of the note.
        phases[c] = copies > 1 ? static_cast<double>(c) / copies : 0.0;
        // Runs evenly from -1 to 1, for three copies -1, 0 and 1. A single copy gets 0, as the
        // formula would divide by 0. With 12 cents the outer copies are off by a factor of about
        // 1.007.
        const double spread = copies > 1 ? 2.0 * c / (copies - 1) - 1.0 : 0.0;
        detune[c] = std::pow(2.0, spread * ins.unisonCents / 1200.0);
    }
    Filter filter;
    Noise noise(static_cast<unsigned>(frequency * 1000) + 7);
    const bool filtered = ins.filter != FilterMode::None;
    // Detuned copies drift in and out of phase and add up in power rather than in amplitude, hence
    // the root: four copies play at half gain each.
    const double amp = ins.gain * velocity / std::sqrt(static_cast<double>(copies));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double semis = ins.pitchCurve.empty() ? 0.0 : ins.pitchCurve.at(t);
        if (ins.vibratoHz > 0 && t > ins.vibratoDelay) {
            // The vibrato grows over 0.15 s and its sine counts from the end of the delay, so the
            // pitch leaves the plain note without a jump.
            const double fadeIn = std::min(1.0, (t - ins.vibratoDelay) / 0.15);
            semis += fadeIn * ins.vibratoCents / 100.0 *
                     std::sin(kTwoPi * ins.vibratoHz * (t - ins.vibratoDelay));
        }
        const double f = frequency * std::pow(2.0, semis / 12.0);
        double v = 0;
        if (ins.wave == Wave::Noise) {
            v = noise.next();
        } else {
            const double index =
                ins.fmDecay > 0 ? ins.fmIndex * std::exp(-t / ins.fmDecay) : ins.fmIndex;
            for (int c = 0; c < copies; ++c) {
                const double step = f * detune[c] / kRate;
                if (ins.fmRatio > 0) {
                    // An fmRatio above 0 replaces the chosen wave with a sine whose phase is bent
                    // by a second sine at fmRatio times its frequency. Both phases move on only
                    // after the sample is taken.
                    v += std::sin(kTwoPi * phases[c] + index * std::sin(kTwoPi * modPhases[c]));
                    modPhases[c] = wrap(modPhases[c] + step * ins.fmRatio);
                } else {
                    v += oscillator(ins.wave, phases[c], step, ins.pulseWidth);
                }
                phases[c] = wrap(phases[c] + step);
            }
        }
        if (filtered) {
            // The tangent is costly, so the cutoff is renewed every 16 samples, about 0.36 ms.
            // Sample 0 is among them, which sets the filter's mode before its first use. A cutoff
            // curve, if present, replaces cutoff and filter envelope.
            if ((i & 15) == 0) {
                const double cutoff =
                    !ins.cutoffCurve.empty()
                        ? ins.cutoffCurve.at(t)
                        : ins.cutoff + ins.filterEnvHz * std::exp(-t / ins.filterEnvDecay);
                filter.set(ins.filter, cutoff, ins.resonance);
            }
            v = filter.process(static_cast<float>(v));
        }
        // The envelope comes after the filter, so a resonance that still rings is silenced with
        // the note.
        out[i] = static_cast<float>(v * amp * env.at(t));
    }
    return out;
}

// Asks the same table as renderDrum, so a name accepted here is one that renders.
bool isDrumPiece(const std::string& piece) {
    return drumKit().count(piece) > 0;
}

std::string drumPieceNames() {
    std::string names;
    // The map is ordered by name, so the list is alphabetical, whatever the order in the table.
    for (const auto& [name, piece] : drumKit()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

std::vector<float> renderDrum(const std::string& piece, double velocity) {
    auto it = drumKit().find(piece);
    if (it == drumKit().end()) {
        // An unknown piece gives no samples at all rather than an error.
        return {};
    }
    std::vector<float> s = buffer(it->second.first);
    it->second.second(s);
    shapeEnds(s);
    for (float& x : s) {
        x *= static_cast<float>(velocity);
    }
    return s;
}

double drumPan(const std::string& piece) {
    static const std::map<std::string, double> kPans{
        {"hat", 0.25},    {"openhat", 0.25}, {"shaker", -0.35}, {"bongo", -0.3}, {"conga", 0.3},
        {"tomhi", -0.25}, {"tomlo", 0.25},   {"rim", -0.15},    {"block", 0.2},  {"crash", -0.2}};
    auto it = kPans.find(piece);
    // Pieces not listed, such as the kick and the snare, and unknown names stay at 0.
    return it == kPans.end() ? 0.0 : it->second;
}

}  // namespace catcorp::soundgen
