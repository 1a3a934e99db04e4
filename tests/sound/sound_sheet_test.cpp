/*
 * Checks how sheet text becomes a Score. A shared helper feeds a small instrument list and then a
 * sheet into one Score, so the sheet can use the instruments defined before it. One test looks at
 * the timed notes that come out, another at the messages for rejected sheets, and the last checks
 * note names alone through the frequencies they give.
 */
#include <gtest/gtest.h>

#include <string>

#include "score.h"

namespace catcorp::soundgen {
namespace {

// The cases need one instrument of each sort: a drums line that names keys instead of kit has to
// be rejected.
constexpr const char* kInstruments = R"(
instrument keys
  wave sine
  env 0.01 0.2 0.5 0.1
instrument kit
  kit
)";

// The && chain stops at the first failure, so error keeps the reason of the step that failed. The
// check runs last because it looks at the complete score.
bool parse(const std::string& sheet, Score& score, std::string& error) {
    return parseSheet(kInstruments, "instruments.txt", score, error) &&
           parseSheet(sheet, "sheet.txt", score, error) && checkScore(score, error);
}

TEST(SoundSheet, NotesGroupsAndDrumLinesBecomeTimedNotes) {
    Score score;
    std::string error;
    ASSERT_TRUE(parse(R"(
sound Tune music   # a comment
  tempo 90
  bars 1
  voice keys octave 1
    | C4:1 [ F#3:0.5 r:0.5 ]x2 Bb3+D4:1/3@0.5 r:2/3
  drums kit 0.25
    kick x.X.
)",
                      score, error))
        << error;
    ASSERT_EQ(score.sounds.size(), 1u);
    const Sound& s = score.sounds[0];
    EXPECT_EQ(s.kind, SoundKind::Music);
    EXPECT_DOUBLE_EQ(s.tempo, 90);
    EXPECT_DOUBLE_EQ(s.lengthBeats, 4);
    ASSERT_EQ(s.voices.size(), 2u);
    const auto& notes = s.voices[0].notes;
    // Rests add no note: C4, two turns of F#3 and the two chord notes make five.
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_NEAR(notes[0].frequency, 523.25, 0.01);  // C4 an octave up
    EXPECT_DOUBLE_EQ(notes[2].startBeat, 2.0);      // the group's second turn
    EXPECT_NEAR(notes[2].frequency, 369.99, 0.01);
    EXPECT_DOUBLE_EQ(notes[3].startBeat, 3.0);  // both notes of the chord
    EXPECT_DOUBLE_EQ(notes[4].startBeat, 3.0);
    EXPECT_DOUBLE_EQ(notes[4].lengthBeats, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(notes[4].velocity, 0.5);
    // 1 beat for C4, 2 for the two turns of the group, 1/3 for the chord and 2/3 of rest add up to
    // 4; the thirds are why this compares with a tolerance.
    EXPECT_NEAR(s.voices[0].lengthBeats, 4.0, 1e-12);
    const auto& hits = s.voices[1].notes;
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].piece, "kick");
    // One drum character lasts 0.25 beats, so the X in third place falls at 2 * 0.25 = 0.5.
    EXPECT_DOUBLE_EQ(hits[1].startBeat, 0.5);
    EXPECT_DOUBLE_EQ(hits[1].velocity, 1.0);
}

TEST(SoundSheet, FaultsNameTheFileAndTheLine) {
    struct Case {
        const char* sheet;
        const char* error;
    };
    // An open group or a voice of the wrong length is reported at the voice's own line, not at the
    // line of its notes.
    const Case cases[] = {
        {"sound A effect\n  voice keys\n    C4:1 H4:1\n", "sheet.txt:3: 'H4' is not a note"},
        {"sound A effect\n  voice keys\n    C4\n", "sheet.txt:3: 'C4' is not a note NAME:BEATS"},
        {"sound A effect\n  voice keys\n    [ C4:1\n", "sheet.txt:2: a '[' group is not closed"},
        {"sound A effect\n  voice piano\n    C4:1\n", "sheet.txt:2: no instrument named 'piano'"},
        {"sound A effect\n  drums keys 0.25\n    kick x\n", "is not a drum kit"},
        {"sound A effect\n  drums kit 0.25\n    kick x?\n", "sheet.txt:3: '?' in a drum line"},
        {"sound A music\n  voice keys\n    C4:1\n", "sheet.txt:1: a music track needs"},
        {"sound A music\n  bars 1\n  voice keys\n    C4:1 D4:2\n",
         "sheet.txt:3: the voice lasts 3.000000 beats, which does not go into"},
        {"sound A effect\n  echo 1 0.99 0.5\n", "sheet.txt:2: echo takes"},
        {"instrument keys\n", "sheet.txt:1: instrument 'keys' is defined already"},
        {"tempo 90\n", "sheet.txt:1: 'tempo' outside"},
    };
    for (const Case& c : cases) {
        Score score;
        std::string error;
        EXPECT_FALSE(parse(c.sheet, score, error)) << c.sheet;
        // The expected text need only occur somewhere in the message, so a case may give just the
        // telling part.
        EXPECT_NE(error.find(c.error), std::string::npos) << error << "\nwanted: " << c.error;
    }
}

TEST(SoundSheet, NoteNames) {
    EXPECT_NEAR(*noteFrequency("A4"), 440.0, 1e-9);
    EXPECT_NEAR(*noteFrequency("C4"), 261.626, 1e-3);
    EXPECT_NEAR(*noteFrequency("Bb3"), *noteFrequency("A#3"), 1e-9);
    for (const char* bad : {"", "C", "c4", "H2", "C#", "C10", "Cb"}) {
        EXPECT_FALSE(noteFrequency(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace catcorp::soundgen
