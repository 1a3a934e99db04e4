/*
 * Turns the text sheets of a folder into a Score and checks that it can be rendered. loadScore
 * feeds the files in name order to parseSheet, whose SheetReader works line by line and adds to
 * the shared Score; checkScore runs once all sheets are in. Keywords take effect at once, but a
 * voice's notes are only collected as tokens and parsed when the next keyword or the end of the
 * text closes the voice. The first fault stops the reading and leaves its place and reason in the
 * error string.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "score.h"

namespace catcorp::soundgen {
namespace {

namespace fs = std::filesystem;

// A word of an open voice with the line it stood on. Notes are parsed after the reader has moved
// on, so messages about them can't use the current line.
struct Token {
    std::string text;
    int line = 0;
};

// Splits at any whitespace, which also drops the '\r' that Windows line ends leave, as the files
// are read in binary.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// Reads a whole word as a number or gives nullopt. A fraction is split at its first slash and both
// sides go through this function again, so "1/3" gives 0.333, while "/3" and "1/0" are refused.
std::optional<double> number(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // "1/3" for triplets and other fractions of a beat.
    if (auto slash = text.find('/'); slash != std::string::npos) {
        auto a = number(text.substr(0, slash));
        auto b = number(text.substr(slash + 1));
        if (!a || !b || *b == 0) {
            return std::nullopt;
        }
        return *a / *b;
    }
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "1.5x" is caught by the end pointer. It
    // also accepts "inf" and "nan", which the finite test refuses.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Reads one sheet, keeping track of the open instrument or sound and of the open voice or drum
// block. It holds references to the caller's score and error, which must outlive it, and its line
// count starts at zero, so each sheet needs a new reader.
class SheetReader {
  public:
    SheetReader(std::string fileName, Score& score, std::string& error)
        : file_(std::move(fileName)), score_(score), error_(error) {}

    bool read(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // Counted before blank and comment lines are skipped, so that messages give the line
            // as an editor shows it.
            ++line_;
            // A comment starts with a word beginning "#" (not the sharp of F#3).
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                    line.erase(i);
                    break;
                }
            }
            auto words = splitWords(line);
            if (words.empty()) {
                continue;
            }
            if (!readLine(words, line)) {
                return false;
            }
        }
        // No keyword follows the last voice of a sheet, so it is closed here; without this its
        // notes would be lost.
        return finishVoice();
    }

  private:
    std::string where() const { return file_ + ":" + std::to_string(line_); }

    // Gives back false so that a caller can report and leave in one statement.
    bool fail(const std::string& what) {
        error_ = where() + ": " + what;
        return false;
    }

    // Numbers after the keyword: exactly `need` of them, up to `need + optional`.
    bool numbers(const std::vector<std::string>& words, std::size_t need, std::size_t optional,
                 std::vector<double>& out) {
        // The first word is the keyword, used only in messages. With need 2 and optional 1, two or
        // three numbers pass; the caller looks at the size of `out` to see whether the optional
        // one came.
        const std::size_t given = words.size() - 1;
        if (given < need || given > need + optional) {
            return fail("'" + words[0] + "' takes " + std::to_string(need) +
                        (optional > 0 ? " to " + std::to_string(need + optional) : "") +
                        " numbers");
        }
        out.clear();
        for (std::size_t i = 1; i < words.size(); ++i) {
            auto v = number(words[i]);
            if (!v) {
                return fail("'" + words[i] + "' is not a number");
            }
            out.push_back(*v);
        }
        return true;
    }

    // Reads points such as "0:800 0.1:400", replacing any earlier curve. Times may not go back,
    // because Curve::at searches them in order, but two points may share a time to make a jump.
    bool curve(const std::vector<std::string>& words, Curve& out) {
        out.points.clear();
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto colon = words[i].find(':');
            auto t = colon == std::string::npos ? std::nullopt : number(words[i].substr(0, colon));
            auto v = colon == std::string::npos ? std::nullopt : number(words[i].substr(colon + 1));
            if (!t || !v || *t < 0 || (!out.points.empty() && *t < out.points.back().first)) {
                return fail("'" + words[i] + "' is not a point SECONDS:VALUE in time order");
            }
            out.points.emplace_back(*t, *v);
        }
        if (out.points.empty()) {
            return fail("'" + words[0] + "' needs at least one point");
        }
        return true;
    }

    // "instrument" and "sound" are tested first, so they start a new block wherever they stand.
    // Any other line belongs to the block that is open.
    bool readLine(const std::vector<std::string>& words, const std::string& raw) {
        const std::string& key = words[0];
        if (key == "instrument") {
            return startInstrument(words);
        }
        if (key == "sound") {
            return startSound(words);
        }
        if (instrument_ != nullptr) {
            return instrumentLine(words);
        }
        if (sound_ != nullptr) {
            return soundLine(words, raw);
        }
        return fail("'" + key + "' outside an instrument or a sound");
    }

    bool startInstrument(const std::vector<std::string>& words) {
        // Must come before sound_ is cleared, since closing a voice adds it to the sound it was
        // written in.
        if (!finishVoice()) {
            return false;
        }
        sound_ = nullptr;
        if (words.size() != 2) {
            return fail("write 'instrument NAME'");
        }
        // The score is shared by all sheets, so a name already used in another file is refused
        // too.
        if (auto it = score_.instruments.find(words[1]); it != score_.instruments.end()) {
            return fail("instrument '" + words[1] + "' is defined already at " + it->second.where);
        }
        // A map's elements stay where they are as others are added, so the pointer kept in
        // instrument_ remains good.
        Instrument& ins = score_.instruments[words[1]];
        ins.name = words[1];
        ins.where = where();
        instrument_ = &ins;
        return true;
    }

    bool startSound(const std::vector<std::string>& words) {
        // The open voice has to reach the old sound before the vector grows below, as growth can
        // move the sounds and leave sound_ pointing at freed memory.
        if (!finishVoice()) {
            return false;
        }
        instrument_ = nullptr;
        if (words.size() != 3 || (words[2] != "music" && words[2] != "effect")) {
            return fail("write 'sound NAME music' or 'sound NAME effect'");
        }
        for (const Sound& s : score_.sounds) {
            if (s.name == words[1]) {
                return fail("sound '" + words[1] + "' is defined already at " + s.where);
            }
        }
        score_.sounds.emplace_back();
        sound_ = &score_.sounds.back();
        sound_->name = words[1];
        sound_->where = where();
        sound_->kind = words[2] == "music" ? SoundKind::Music : SoundKind::Effect;
        // An effect's beats are seconds unless it says otherwise.
        sound_->tempo = sound_->kind == SoundKind::Music ? 120 : 60;
        return true;
    }

    // Sets one property of the open instrument. A property that is written twice keeps its later
    // value, and one left out keeps the default from the struct.
    bool instrumentLine(const std::vector<std::string>& words) {
        Instrument& ins = *instrument_;
        const std::string& key = words[0];
        std::vector<double> v;
        if (key == "wave") {
            static const std::map<std::string, Wave> kWaves{
                {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
                {"saw", Wave::Saw},   {"pulse", Wave::Pulse},       {"noise", Wave::Noise}};
            // The word count is tested before words[1] is touched; a missing shape ends up as "not
            // found" and gets the same message as a wrong one.
            auto it = words.size() >= 2 ? kWaves.find(words[1]) : kWaves.end();
            if (it == kWaves.end() || words.size() > 3) {
                return fail("write 'wave sine|triangle|square|saw|pulse [WIDTH]|noise'");
            }
            ins.wave = it->second;
            if (words.size() == 3) {
                auto w = number(words[2]);
                if (ins.wave != Wave::Pulse || !w || *w <= 0 || *w >= 1) {
                    return fail("only a pulse takes a width, between 0 and 1");
                }
                ins.pulseWidth = *w;
            }
            return true;
        }
        if (key == "kit") {
            ins.kit = true;
            // A bare 'kit' gives true; anything after it goes on to fail(), which gives false.
            return words.size() == 1 || fail("'kit' takes nothing");
        }
        if (key == "filter") {
            static const std::map<std::string, FilterMode> kModes{
                {"lowpass", FilterMode::LowPass},
                {"highpass", FilterMode::HighPass},
                {"bandpass", FilterMode::BandPass}};
            auto it = words.size() >= 3 ? kModes.find(words[1]) : kModes.end();
            if (it == kModes.end() || words.size() > 4) {
                return fail("write 'filter lowpass|highpass|bandpass HZ [Q]'");
            }
            // Dropping "filter" puts the mode where numbers() expects the keyword: "filter lowpass
            // 800 2" is read as "lowpass" with the numbers 800 and 2.
            std::vector<std::string> rest(words.begin() + 1, words.end());
            if (!numbers(rest, 1, 1, v)) {
                return false;
            }
            ins.filter = it->second;
            ins.cutoff = v[0];
            ins.resonance = v.size() > 1 ? v[1] : 0.7;
            return true;
        }
        if (key == "unison") {
            if (!numbers(words, 2, 0, v) || v[0] < 1 || v[0] > 8) {
                // numbers() has already written its own message when it fails, and that one is
                // kept. An empty error means the numbers were read but the count is out of range.
                // This relies on parseSheet clearing the error first.
                return error_.empty() ? fail("unison takes 1 to 8 copies and CENTS") : false;
            }
            ins.unison = static_cast<int>(v[0]);
            ins.unisonCents = v[1];
            return true;
        }
        if (key == "env") {
            if (!numbers(words, 4, 0, v)) {
                return false;
            }
            ins.env = Envelope{v[0], v[1], v[2], v[3]};
            return true;
        }
        if (key == "filterenv") {
            if (!numbers(words, 2, 0, v)) {
                return false;
            }
            ins.filterEnvHz = v[0];
            ins.filterEnvDecay = v[1];
            return true;
        }
        if (key == "fm") {
            if (!numbers(words, 2, 1, v)) {
                return false;
            }
            ins.fmRatio = v[0];
            ins.fmIndex = v[1];
            // Without a third number the decay is 0, which holds the index for the whole note.
            ins.fmDecay = v.size() > 2 ? v[2] : 0;
            return true;
        }
        if (key == "vibrato") {
            if (!numbers(words, 2, 1, v)) {
                return false;
            }
            ins.vibratoHz = v[0];
            ins.vibratoCents = v[1];
            ins.vibratoDelay = v.size() > 2 ? v[2] : 0;
            return true;
        }
        if (key == "cutoff") {
            return curve(words, ins.cutoffCurve);
        }
        if (key == "pitch") {
            return curve(words, ins.pitchCurve);
        }
        // Picks the field that a one-number keyword sets; null means the keyword is unknown.
        double* single = key == "gain"   ? &ins.gain
                         : key == "pan"  ? &ins.pan
                         : key == "gate" ? &ins.gate
                                         : nullptr;
        if (single != nullptr) {
            if (!numbers(words, 1, 0, v)) {
                return false;
            }
            *single = v[0];
            return true;
        }
        return fail("an instrument has no '" + key + "'");
    }

    // Handles a line inside a sound. The property keywords are tested first and each closes an
    // open voice or drum block, so notes can't go on after them. What is left is a drum line or
    // more notes, depending on which block is open.
    bool soundLine(const std::vector<std::string>& words, const std::string& raw) {
        Sound& s = *sound_;
        const std::string& key = words[0];
        std::vector<double> v;
        if (key == "about") {
            if (!finishVoice()) {
                return false;
            }
            // Taken from the raw line to keep the spacing inside the text. "about" is the line's
            // first word, so the search finds it, and 5 is its length. With no text after it, both
            // erases leave an empty string.
            const auto at = raw.find("about");
            std::string text = raw.substr(at + 5);
            text.erase(0, text.find_first_not_of(" \t"));
            text.erase(text.find_last_not_of(" \t\r") + 1);
            s.about = text;
            return true;
        }
        if (key == "tempo" || key == "bars" || key == "beats" || key == "lowpass") {
            if (!finishVoice() || !numbers(words, 1, 0, v)) {
                return false;
            }
            if (v[0] <= 0) {
                return fail("'" + key + "' must be above 0");
            }
            if (key == "tempo") {
                s.tempo = v[0];
            } else if (key == "bars") {
                // A bar counts as four beats, so "bars 8" makes a loop of 32.
                s.lengthBeats = 4 * v[0];
            } else if (key == "beats") {
                s.lengthBeats = v[0];
            } else {
                s.lowpassHz = v[0];
            }
            return true;
        }
        if (key == "echo") {
            if (!finishVoice() || !numbers(words, 3, 0, v)) {
                return false;
            }
            // Feedback has to stay below 1 for the echoes to die away, and renderSound takes its
            // logarithm to work out the length of the tail.
            if (v[0] <= 0 || v[1] < 0 || v[1] >= 0.95 || v[2] < 0 || v[2] > 1) {
                return fail("echo takes DELAY-BEATS > 0, FEEDBACK below 0.95 and WET 0..1");
            }
            s.echo = Echo{v[0], v[1], v[2]};
            return true;
        }
        if (key == "voice") {
            return startVoice(words);
        }
        if (key == "drums") {
            return startDrums(words);
        }
        // Only one of the two blocks can be open: 'voice' and 'drums' both call finishVoice first,
        // which closes a voice and sets the drum step back to 0.
        if (drumStep_ > 0) {
            return drumLine(words);
        }
        if (voiceOpen_) {
            // Kept as tokens because a [ ] group may run over several lines.
            for (const auto& w : words) {
                tokens_.push_back(Token{w, line_});
            }
            return true;
        }
        return fail("'" + key + "' is not a property of a sound, and no voice is open");
    }

    // Options after the instrument's name: gain G, pan P, octave N.
    bool voiceOptions(const std::vector<std::string>& words, std::size_t from, Voice& voice) {
        // Options come in pairs of name and number, so a name at the end without its number is
        // reported. The octave goes into the reader and not the voice, because parseNote works it
        // into the frequencies.
        for (std::size_t i = from; i < words.size(); i += 2) {
            auto v = i + 1 < words.size() ? number(words[i + 1]) : std::nullopt;
            if (!v) {
                return fail("'" + words[i] + "' needs a number");
            }
            if (words[i] == "gain") {
                voice.gain = *v;
            } else if (words[i] == "pan") {
                voice.pan = *v;
            } else if (words[i] == "octave") {
                octave_ = *v;
            } else {
                return fail("a voice has no option '" + words[i] + "'");
            }
        }
        return true;
    }

    bool startVoice(const std::vector<std::string>& words) {
        if (!finishVoice()) {
            return false;
        }
        if (words.size() < 2) {
            return fail("write 'voice INSTRUMENT [gain G] [pan P] [octave N]'");
        }
        voice_ = Voice{};
        voice_.instrument = words[1];
        voice_.where = where();
        // Reset before the options are read, so that an octave given to one voice doesn't carry
        // over to the next.
        octave_ = 0;
        voiceOpen_ = true;
        return voiceOptions(words, 2, voice_);
    }

    bool startDrums(const std::vector<std::string>& words) {
        if (!finishVoice()) {
            return false;
        }
        auto step = words.size() >= 3 ? number(words[2]) : std::nullopt;
        if (!step || *step <= 0) {
            return fail("write 'drums KIT STEP-BEATS [gain G]'");
        }
        // A pattern that drumLine copies for each line of the block: it carries the kit, gain and
        // pan, but no notes.
        drums_ = Voice{};
        drums_.instrument = words[1];
        drums_.where = where();
        // Set after finishVoice, which zeroes it. A value above 0 is what marks the drum block as
        // open.
        drumStep_ = *step;
        return voiceOptions(words, 3, drums_);
    }

    // "kick x...x..." : one hit per step; X accented, x normal, o soft, . or - silent.
    bool drumLine(const std::vector<std::string>& words) {
        // Each drum line becomes a voice of its own with its own length, so a short pattern can
        // repeat under a longer one. With a step of 0.25, "kick x...x..." has hits at beats 0 and
        // 1 and lasts 2 beats.
        Voice voice = drums_;
        voice.where = where();
        const std::string& piece = words[0];
        int step = 0;
        for (std::size_t w = 1; w < words.size(); ++w) {
            for (char c : words[w]) {
                // Bar lines are for the eye and take no time.
                if (c == '|') {
                    continue;
                }
                double velocity = c == 'X' ? 1.0 : c == 'x' ? 0.8 : c == 'o' ? 0.45 : 0.0;
                if (velocity == 0.0 && c != '.' && c != '-') {
                    return fail(std::string("'") + c + "' in a drum line: use X x o . or -");
                }
                if (velocity > 0) {
                    voice.notes.push_back(Note{step * drumStep_, drumStep_, 0, piece, velocity});
                }
                ++step;
            }
        }
        if (voice.notes.empty()) {
            return fail("drum line '" + piece + "' has no hits");
        }
        // Silent steps count as well, so the dots after the last hit are part of the length.
        voice.lengthBeats = step * drumStep_;
        sound_->voices.push_back(std::move(voice));
        return true;
    }

    bool parseNote(const Token& token, double& beat, std::vector<Note>& out) {
        const std::string& t = token.text;
        const auto colon = t.find(':');
        if (colon == std::string::npos) {
            error_ = file_ + ":" + std::to_string(token.line) + ": '" + t +
                     "' is not a note NAME:BEATS (C4:1, C4+E4:2, r:0.5)";
            return false;
        }
        std::string length = t.substr(colon + 1);
        double velocity = 0.8;
        if (auto at = length.find('@'); at != std::string::npos) {
            auto vel = number(length.substr(at + 1));
            if (!vel || *vel <= 0 || *vel > 1) {
                error_ = file_ + ":" + std::to_string(token.line) + ": velocity in '" + t +
                         "' is not between 0 and 1";
                return false;
            }
            velocity = *vel;
            // The velocity is cut off so that only the length is left for number().
            length.erase(at);
        }
        auto beats = number(length);
        if (!beats || *beats <= 0) {
            error_ = file_ + ":" + std::to_string(token.line) + ": length in '" + t +
                     "' is not a number of beats";
            return false;
        }
        const std::string pitches = t.substr(0, colon);
        // A rest adds no note but still moves the beat on below.
        if (pitches != "r") {
            std::istringstream in(pitches);
            for (std::string p; std::getline(in, p, '+');) {
                auto f = noteFrequency(p);
                if (!f) {
                    error_ = file_ + ":" + std::to_string(token.line) + ": '" + p +
                             "' is not a note name like C4, F#3 or Bb5";
                    return false;
                }
                // Each octave doubles or halves the frequency: with octave -1, A4 becomes 220 Hz.
                out.push_back(Note{beat, *beats, *f * std::pow(2.0, octave_), {}, velocity});
            }
        }
        beat += *beats;
        return true;
    }

    // Notes and [ ... ]xN groups, from tokens_[i] up to the matching "]".
    bool parseNotes(std::size_t& i, double& beat, std::vector<Note>& out, bool inGroup) {
        // `i` is shared with the nested calls and steps past each token as it is taken. After a
        // group has been read, tokens_[i - 1] is therefore its closing bracket.
        while (i < tokens_.size()) {
            const Token& tok = tokens_[i++];
            if (tok.text == "|") {
                continue;
            }
            if (tok.text == "[") {
                std::vector<Note> group;
                // Notes in a group count from the group's own start, so they can be copied to any
                // beat.
                double groupBeat = 0;
                const int openedAt = tok.line;
                if (!parseNotes(i, groupBeat, group, true)) {
                    return false;
                }
                const std::string& close = tokens_[i - 1].text;
                auto times = close.size() > 2 ? number(close.substr(2)) : std::optional<double>(1);
                if (!times || *times < 1 || *times != std::floor(*times)) {
                    error_ = file_ + ":" + std::to_string(openedAt) +
                             ": a group ends with ']' or ']xN' (N a whole number)";
                    return false;
                }
                for (int r = 0; r < static_cast<int>(*times); ++r) {
                    for (Note n : group) {
                        // `n` is a copy, which leaves the group unshifted for the next round.
                        // "[C4:1 E4:1]x2" at beat 4 puts C4 at 4 and 6 and E4 at 5 and 7, and the
                        // next note follows at 8.
                        n.startBeat += beat + r * groupBeat;
                        out.push_back(n);
                    }
                }
                beat += *times * groupBeat;
                continue;
            }
            // The prefix test lets the closing bracket through with its count still attached; the
            // caller that opened the group reads that count.
            if (tok.text == "]" || tok.text.rfind("]x", 0) == 0) {
                if (!inGroup) {
                    error_ = file_ + ":" + std::to_string(tok.line) + ": ']' without '['";
                    return false;
                }
                return true;
            }
            if (!parseNote(tok, beat, out)) {
                return false;
            }
        }
        if (inGroup) {
            error_ = voice_.where + ": a '[' group is not closed";
            return false;
        }
        return true;
    }

    // Closes the open voice or drum block: parses the collected tokens, then hands the voice to
    // the sound. With no voice open it only ends the drum block, so it may be called at any
    // keyword.
    bool finishVoice() {
        drumStep_ = 0;
        if (!voiceOpen_) {
            return true;
        }
        voiceOpen_ = false;
        std::size_t i = 0;
        double beat = 0;
        if (!parseNotes(i, beat, voice_.notes, false)) {
            return false;
        }
        tokens_.clear();
        // Note lengths are above 0, so the beat stays at 0 only when nothing but bar lines or
        // empty groups was written. A voice of rests passes. checkScore and renderSound divide by
        // this length.
        if (beat <= 0) {
            error_ = voice_.where + ": the voice has no notes";
            return false;
        }
        voice_.lengthBeats = beat;
        sound_->voices.push_back(std::move(voice_));
        return true;
    }

    std::string file_;
    Score& score_;
    std::string& error_;
    int line_ = 0;
    // At most one of instrument_ and sound_ is set; starting one kind of block clears the other.
    Instrument* instrument_ = nullptr;
    Sound* sound_ = nullptr;
    bool voiceOpen_ = false;
    Voice voice_;
    double octave_ = 0;
    std::vector<Token> tokens_;
    Voice drums_;
    double drumStep_ = 0;
};

}  // namespace

// Before the first point the curve has that point's value. Between points it runs straight: with
// (0, 100) and (2, 300), t = 0.5 gives 150. Where two points share a time, that moment takes the
// earlier value and what follows starts from the later one.
double Curve::at(double t) const {
    if (points.empty()) {
        return 0;
    }
    if (t <= points.front().first) {
        return points.front().second;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto& [t1, v1] = points[i];
        if (t <= t1) {
            const auto& [t0, v0] = points[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return points.back().second;
}

// Takes a capital letter, an optional # or b, and one octave digit from 0 to 8. F#3 is 6 semitones
// above C, so its MIDI number is 12 * 4 + 6 = 54, which lies 15 semitones below A4 (69) and gives
// 185 Hz.
std::optional<double> noteFrequency(const std::string& name) {
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semi = kSemis[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semi;
        ++i;
    } else if (name[i] == 'b') {
        --semi;
        ++i;
    }
    // Exactly one character must be left for the octave. The length is tested first, so "C#" is
    // refused before the missing digit is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
        return std::nullopt;
    }
    const int midi = 12 * (name[i] - '0' + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// On a fault, what was read before it stays in the score, so a caller should not go on to use the
// score after false.
bool parseSheet(const std::string& text, const std::string& fileName, Score& score,
                std::string& error) {
    error.clear();
    SheetReader reader(fileName, score, error);
    return reader.read(text);
}

// Runs after all sheets are read, because a voice may name an instrument from a later file.
// renderSound depends on it: it looks instruments up without a test of its own.
bool checkScore(const Score& score, std::string& error) {
    for (const Sound& s : score.sounds) {
        if (s.kind == SoundKind::Music && s.lengthBeats <= 0) {
            error = s.where + ": a music track needs 'bars N' or 'beats N'";
            return false;
        }
        if (s.voices.empty()) {
            error = s.where + ": sound '" + s.name + "' has no voices";
            return false;
        }
        for (const Voice& v : s.voices) {
            auto it = score.instruments.find(v.instrument);
            if (it == score.instruments.end()) {
                error = v.where + ": no instrument named '" + v.instrument + "'";
                return false;
            }
            // A voice that does not fill the loop a whole number of times has lost or gained
            // a beat somewhere.
            const double turns = s.lengthBeats / v.lengthBeats;
            // A loop of 32 beats takes an 8-beat voice 4 times, while 16 beats over 6 gives 2.67
            // and is refused. The tolerance allows for lengths summed from fractions such as 1/3.
            if (s.kind == SoundKind::Music && std::abs(turns - std::round(turns)) > 1e-6) {
                error = v.where + ": the voice lasts " + std::to_string(v.lengthBeats) +
                        " beats, which does not go into the loop's " +
                        std::to_string(s.lengthBeats) + " beats";
                return false;
            }
            // Only drum lines write a piece name into their notes, so the first note tells the two
            // kinds apart. A voice of rests has no notes and counts as a pitched one.
            const bool drumVoice = !v.notes.empty() && !v.notes.front().piece.empty();
            if (drumVoice != it->second.kit) {
                error = v.where + ": '" + v.instrument + "' " +
                        (it->second.kit ? "is a drum kit: use 'drums'"
                                        : "is not a drum kit: use 'voice'");
                return false;
            }
        }
    }
    return true;
}

bool loadScore(const std::string& folder, Score& score, std::string& error) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code the iterator doesn't throw; a folder that can't be opened gives no
    // entries and is reported after the loop.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    // A folder lists its files in no set order. Sorting fixes the order of the sounds, and which
    // of two equal names is reported as the duplicate.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in.good() && !in.eof()) {
            error = path.string() + ": cannot be read";
            return false;
        }
        if (!parseSheet(text.str(), path.filename().string(), score, error)) {
            return false;
        }
    }
    if (score.sounds.empty()) {
        error = folder + ": no sounds found";
        return false;
    }
    return checkScore(score, error);
}

}  // namespace catcorp::soundgen
