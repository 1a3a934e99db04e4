#pragma once

// The sound sheets: instruments (a voice of the synthesiser or the drum kit) and sounds (a
// looping track or a one-shot effect), read from our own text files in assets/sounds/_src.
// The format is described in assets/sounds/_src/README.md.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace catcorp::soundgen {

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise };
enum class FilterMode { None, LowPass, HighPass, BandPass };

// A breakpoint curve over a note's time: (seconds from the note's start, value), linear in
// between, held after the last point.
struct Curve {
    std::vector<std::pair<double, double>> points;
    bool empty() const { return points.empty(); }
    double at(double t) const;
};

struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
};

struct Instrument {
    std::string name;
    std::string where;  // file:line of its definition, for messages
    bool kit = false;   // the drum kit: its notes are drum pieces
    Wave wave = Wave::Sine;
    double pulseWidth = 0.25;
    int unison = 1;  // detuned copies of the oscillator
    double unisonCents = 0;
    Envelope env;
    FilterMode filter = FilterMode::None;
    double cutoff = 20000;
    double resonance = 0.7;  // filter Q
    double filterEnvHz = 0;  // added to the cutoff at the note's start, decaying
    double filterEnvDecay = 0.2;
    Curve cutoffCurve;   // replaces cutoff and its envelope when given
    double fmRatio = 0;  // 0: no frequency modulation
    double fmIndex = 0;
    double fmDecay = 0;  // seconds for the index to fall to a third; 0 holds it
    double vibratoHz = 0;
    double vibratoCents = 0;
    double vibratoDelay = 0;
    Curve pitchCurve;  // semitones added over the note's time
    double gain = 0.5;
    double pan = 0;     // -1 left .. 1 right
    double gate = 0.9;  // share of the written length the key is held
};

// One note (or drum hit) of a voice, in beats from the start of the sound.
struct Note {
    double startBeat = 0;
    double lengthBeats = 1;
    double frequency = 0;  // Hz; 0 for a drum hit
    std::string piece;     // the drum piece ("kick", "snare", ...) for kit voices
    double velocity = 0.8;
};

struct Voice {
    std::string instrument;
    std::string where;
    double gain = 1.0;
    std::optional<double> pan;  // overrides the instrument's
    std::vector<Note> notes;
    double lengthBeats = 0;  // of one pass of its written notes; a track repeats it
};

struct Echo {
    double delayBeats = 0;  // 0: none
    double feedback = 0;
    double wet = 0;
};

enum class SoundKind { Music, Effect };

struct Sound {
    std::string name;
    std::string where;
    SoundKind kind = SoundKind::Effect;
    std::string about;  // one line for the contact page
    double tempo = 120;
    double lengthBeats = 0;  // music: the loop; effects: 0 = until the last note has rung out
    Echo echo;
    double lowpassHz = 0;  // a gentle filter over the whole mix; 0: none
    std::vector<Voice> voices;
};

struct Score {
    std::map<std::string, Instrument> instruments;
    std::vector<Sound> sounds;  // in the order read
};

// Reads one sheet into `score` (instruments and sounds add up across sheets). On a fault
// returns false with "file:line: what" in `error`.
bool parseSheet(const std::string& text, const std::string& fileName, Score& score,
                std::string& error);
// Reads every *.txt of a folder (sorted by name), then checks that each voice names a known
// instrument and each music track has a length.
bool loadScore(const std::string& folder, Score& score, std::string& error);
bool checkScore(const Score& score, std::string& error);

// "C4" -> 261.63 Hz (A4 = 440); nullopt for anything else.
std::optional<double> noteFrequency(const std::string& name);

}  // namespace catcorp::soundgen
