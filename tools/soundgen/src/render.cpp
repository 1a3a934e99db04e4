/*
 * Builds a sound's stereo mix from its score and then sets its loudness, in two separate steps:
 * renderSound first, setLevel on its result. Distinct notes and drum hits are rendered once into a
 * cache, placed by sample position and summed, after which echo, low-pass and trimming work on the
 * whole mix in place. Music keeps a fixed length, and whatever runs past its end is folded back to
 * the start; an effect grows to fit its tails and is trimmed.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "measure.h"
#include "synth.h"

namespace catcorp::soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One use of a rendered note in the mix. `samples` is borrowed from renderSound's cache, so it
// holds only while that map lives.
struct Placed {
    std::size_t at;
    const std::vector<float>* samples;
    float left, right;
};

// Constant power: a centred voice is as loud as one at either side.
std::pair<float, float> panGains(double pan, double gain) {
    // Pan -1..1 becomes an angle of 0..90 degrees, and the root of two brings a centred voice to
    // gain 1 on both sides; hard left gives 1.41 and 0. The clamp matters because a drum's own pan
    // is added to the voice's.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    return {static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0)),
            static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0))};
}

std::size_t samplesOf(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

// Echoes bounce from left to right. In a loop the delay line wraps round, and a few turns
// settle it on what an endless loop would hold.
void addEcho(Stereo& audio, std::size_t delay, double feedback, double wet, bool loop) {
    const std::size_t n = audio.size();
    std::vector<float> el(n, 0.0f), er(n, 0.0f);
    // On a loop's first turn the samples before `delay` read a line end that is still zero; later
    // turns find there what the turn before wrote.
    const int turns = loop ? 3 : 1;
    const auto fb = static_cast<float>(feedback);
    for (int turn = 0; turn < turns; ++turn) {
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t j;
            if (i >= delay) {
                j = i - delay;
            } else if (loop) {
                // Adding n before subtracting keeps the unsigned index from going below zero. It
                // needs delay < n, which renderSound checks: n 1000, delay 300, i 100 reads 800.
                j = i + n - delay;
            } else {
                continue;
            }
            // The input enters only the left line and the right is fed from the left, so the first
            // echo comes at one delay on the left, the second at two delays on the right.
            const float in = 0.5f * (audio.left[j] + audio.right[j]);
            el[i] = in + fb * er[j];
            er[i] = fb * el[j];
        }
    }
    const auto w = static_cast<float>(wet);
    for (std::size_t i = 0; i < n; ++i) {
        audio.left[i] += w * el[i];
        audio.right[i] += w * er[i];
    }
}

void addLowPass(Stereo& audio, double hz, bool loop) {
    for (std::vector<float>* channel : {&audio.left, &audio.right}) {
        // Each channel needs a filter of its own, since the filter remembers earlier samples.
        Filter filter;
        filter.set(FilterMode::LowPass, hz, 0.707);
        if (loop) {
            // The filter's memory as it stands at the loop's end, for the start.
            for (float x : *channel) {
                filter.process(x);
            }
        }
        for (float& x : *channel) {
            x = filter.process(x);
        }
    }
}

// Drops what is below hearing at the end, fading the last few milliseconds.
void trimTail(Stereo& audio) {
    float peak = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        peak = std::max({peak, std::abs(audio.left[i]), std::abs(audio.right[i])});
    }
    // A ten-thousandth of the peak is 80 dB below it. Full silence has a floor of 0 and is cut to
    // length 0, which renderSound reports.
    const float floor = peak * 1e-4f;
    std::size_t end = audio.size();
    while (end > 0 && std::abs(audio.left[end - 1]) <= floor &&
           std::abs(audio.right[end - 1]) <= floor) {
        --end;
    }
    audio.left.resize(end);
    audio.right.resize(end);
    const std::size_t fade = std::min<std::size_t>(end, kRate * 3 / 1000);
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        audio.left[end - 1 - i] *= g;
        audio.right[end - 1 - i] *= g;
    }
}

}  // namespace

bool renderSound(const Score& score, const Sound& sound, Stereo& out, std::string& error) {
    const double spb = 60.0 / sound.tempo;
    const bool loop = sound.kind == SoundKind::Music;
    const std::size_t loopLength = loop ? samplesOf(sound.lengthBeats * spb) : 0;
    using Key = std::tuple<std::string, double, double, std::size_t>;
    // Owns the rendered samples; the unique_ptr keeps each vector's address fixed for the pointers
    // in `placed`.
    std::map<Key, std::unique_ptr<std::vector<float>>> cache;
    std::vector<Placed> placed;

    for (const Voice& voice : sound.voices) {
        // at() throws on an unknown name, so the score must have passed checkScore.
        const Instrument& ins = score.instruments.at(voice.instrument);
        int turns = 1;
        if (sound.lengthBeats > 0) {
            // A 3-beat voice in 8 beats gets 3 turns, and the test below drops notes starting at
            // beat 8 or later. The 1e-9 stops a rounding error from adding a turn.
            turns = static_cast<int>(std::ceil(sound.lengthBeats / voice.lengthBeats - 1e-9));
        }
        for (int turn = 0; turn < turns; ++turn) {
            for (const Note& note : voice.notes) {
                const double beat = note.startBeat + turn * voice.lengthBeats;
                if (sound.lengthBeats > 0 && beat >= sound.lengthBeats - 1e-9) {
                    continue;
                }
                const std::size_t held = samplesOf(note.lengthBeats * spb * ins.gate);
                Key key{note.piece.empty() ? ins.name : "kit:" + note.piece, note.frequency,
                        note.velocity, note.piece.empty() ? held : 0};
                auto& samples = cache[key];
                if (samples == nullptr) {
                    if (!note.piece.empty()) {
                        if (!isDrumPiece(note.piece)) {
                            error = voice.where + ": the kit has no '" + note.piece + "' (it has " +
                                    drumPieceNames() + ")";
                            return false;
                        }
                        auto hit = renderDrum(note.piece, note.velocity);
                        for (float& x : hit) {
                            x *= static_cast<float>(ins.gain);
                        }
                        samples = std::make_unique<std::vector<float>>(std::move(hit));
                    } else {
                        // The length comes from the rounded sample count, the same value as in the
                        // key, so equal keys mean equal notes.
                        samples = std::make_unique<std::vector<float>>(renderNote(
                            ins, note.frequency, note.velocity, static_cast<double>(held) / kRate));
                    }
                }
                double pan = voice.pan.value_or(ins.pan);
                if (!note.piece.empty()) {
                    pan += drumPan(note.piece);
                }
                auto [l, r] = panGains(pan, voice.gain);
                placed.push_back(Placed{samplesOf(beat * spb), samples.get(), l, r});
            }
        }
    }

    std::size_t length = loopLength;
    std::size_t echoDelay = 0;
    if (sound.echo.delayBeats > 0) {
        echoDelay = samplesOf(sound.echo.delayBeats * spb);
        if (loop && echoDelay >= loopLength) {
            error = sound.where + ": the echo is longer than the loop";
            return false;
        }
    }
    if (!loop) {
        for (const Placed& p : placed) {
            length = std::max(length, p.at + p.samples->size());
        }
        if (echoDelay > 0 && sound.echo.feedback > 0) {
            // Until the echoes fall below a thousandth, at most three seconds more.
            const double bounces = std::log(1e-3) / std::log(sound.echo.feedback);
            length += std::min(samplesOf(3.0), static_cast<std::size_t>(bounces * echoDelay));
        } else {
            length += echoDelay;
        }
    }
    out.resize(length);
    for (const Placed& p : placed) {
        const std::vector<float>& s = *p.samples;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // In a loop of 1000 samples, sample 250 of a note placed at 900 lands on 150.
            const std::size_t at = loop ? (p.at + i) % length : p.at + i;
            out.left[at] += p.left * s[i];
            out.right[at] += p.right * s[i];
        }
    }
    // Echo comes before the filter so that the echoes are filtered too; trimming comes last, on
    // the finished tail.
    if (echoDelay > 0) {
        addEcho(out, echoDelay, sound.echo.feedback, sound.echo.wet, loop);
    }
    if (sound.lowpassHz > 0) {
        addLowPass(out, sound.lowpassHz, loop);
    }
    if (!loop) {
        trimTail(out);
    }
    if (out.size() == 0) {
        error = sound.where + ": '" + sound.name + "' renders to silence";
        return false;
    }
    return true;
}

Levelling setLevel(Stereo& audio, SoundKind kind) {
    const Loudness now = measure(audio);
    Levelling result;
    const double target = kind == SoundKind::Music ? kMusicLoudnessDb : kEffectLoudnessDb;
    result.gainDb = target - (kind == SoundKind::Music ? now.rmsDb : now.loudestDb);
    // The whole sound gets less gain instead of clipping: music at -24 dB RMS wants +6 dB, but
    // with a peak of -3 dB it gets only +2.
    if (now.peakDb + result.gainDb > kPeakCeilingDb) {
        result.gainDb = kPeakCeilingDb - now.peakDb;
        result.peakLimited = true;
    }
    const auto g = static_cast<float>(std::pow(10.0, result.gainDb / 20.0));
    for (std::size_t i = 0; i < audio.size(); ++i) {
        audio.left[i] *= g;
        audio.right[i] *= g;
    }
    return result;
}

}  // namespace catcorp::soundgen
