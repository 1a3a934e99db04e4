/*
 * Makes finished sounds from the score, stores them and describes them in a Markdown page.
 * makeSound renders, levels, rounds and measures one sound; writeSounds and contactPage then work
 * from these results without rendering again. The figures on the page are therefore those of the
 * audio that is written.
 */
#include "generate.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "wav.h"

namespace catcorp::soundgen {
namespace {

namespace fs = std::filesystem;

std::string fixed(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    std::string s = text;
    // A level of -0.04 prints as "-0.0" at one decimal, and is shown without its sign.
    return s == "-0.0" ? "0.0" : s;
}

std::string row(const MadeSound& s) {
    const Loudness& l = s.loudness;
    std::string about = s.about;
    // A bar inside the text would end the table cell early and shift the columns.
    for (char& c : about) {
        if (c == '|') {
            c = '/';
        }
    }
    // The six cells must stay in the order of the header in contactPage.
    return "| " + s.name + " | " + fixed(l.seconds, 2) + " s | " + fixed(l.rmsDb, 1) + " | " +
           fixed(l.loudestDb, 1) + " | " + fixed(l.peakDb, 1) + " | " + about + " |\n";
}

}  // namespace

bool makeSound(const Score& score, const Sound& sound, MadeSound& out, std::string& error) {
    // Clears what an earlier use left in `out`. When rendering fails, the name, kind and
    // description are already set.
    out = MadeSound{};
    out.name = sound.name;
    out.kind = sound.kind;
    out.about = sound.about;
    if (!renderSound(score, sound, out.audio, error)) {
        return false;
    }
    // The order matters: scaling after quantise would move the samples off their 16-bit steps, and
    // measuring earlier would describe audio that differs from the stored one.
    out.level = setLevel(out.audio, sound.kind);
    quantise(out.audio);
    out.loudness = measure(out.audio);
    return true;
}

bool writeSounds(const std::vector<MadeSound>& sounds, const std::string& outDir,
                 std::string& error) {
    std::error_code ec;
    // An existing folder is no error here, so repeated runs write into the same place.
    fs::create_directories(outDir, ec);
    if (ec) {
        error = outDir + ": " + ec.message();
        return false;
    }
    std::set<std::string> written;
    for (const MadeSound& s : sounds) {
        const std::string file = s.name + ".wav";
        if (!writeWav((fs::path(outDir) / file).string(), s.audio, error)) {
            return false;
        }
        written.insert(file);
    }
    // Clearing out starts only after each sound has been written, so a failed write deletes
    // nothing. Sub-folders are not entered, and files with another extension stay.
    for (const auto& entry : fs::directory_iterator(outDir, ec)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".wav" && written.count(file) == 0) {
            fs::remove(entry.path(), ec);
        }
    }
    return true;
}

std::string contactPage(const std::vector<MadeSound>& sounds) {
    std::string page =
        "# Sounds\n\n"
        "Every sound of the game is made from note and envelope sheets of our own\n"
        "(`assets/sounds/_src/*.txt`, their format in `assets/sounds/_src/README.md`) by\n"
        "`tools/soundgen` at build time, into `build/generated/assets/sounds/<name>.wav`\n"
        "(44.1 kHz, 16-bit stereo), where the game finds them by name. No recording is\n"
        "committed.\n\n"
        "The tool writes this page too (`build/generated/sound.md`); the test\n"
        "`SoundFiles.ContactPageIsCurrent` fails when this copy is behind: copy it over.\n\n"
        "Levels are dBFS (0 dB: a full-scale square wave). Effects are set to " +
        fixed(kEffectLoudnessDb, 0) + " dB over their loudest 0.1 s, music to " +
        fixed(kMusicLoudnessDb, 0) +
        " dB over its whole loop (the game\n"
        "plays music at half volume), and no peak goes above " +
        fixed(kPeakCeilingDb, 0) +
        " dB. Each music track is one turn of\n"
        "a loop whose last sample leads into its first.\n\n";
    // Shared by both tables, as music and effects go through the same row().
    const std::string header =
        "| Sound | Length | RMS | Loudest 0.1 s | Peak | What it is |\n"
        "|---|---|---|---|---|---|\n";
    page += "## Music (looping)\n\n" + header;
    // One pass per kind puts music first while each table keeps the order of the score.
    for (const MadeSound& s : sounds) {
        if (s.kind == SoundKind::Music) {
            page += row(s);
        }
    }
    page += "\n## Effects\n\n" + header;
    for (const MadeSound& s : sounds) {
        if (s.kind == SoundKind::Effect) {
            page += row(s);
        }
    }
    return page;
}

}  // namespace catcorp::soundgen
