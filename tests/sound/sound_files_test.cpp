// The sounds the build made for the game, read back from the generated assets as the game
// finds them: one file for every name the players use and none besides, loops that join,
// effects of one loudness, and the contact page in step with them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "measure.h"
#include "platform/assets.h"
#include "shell/tables/sound_clips.h"
#include "wav.h"

namespace catcorp::soundgen {
namespace {

namespace fs = std::filesystem;

const fs::path kGenerated = fs::path(CATCORP_BINARY_DIR) / "generated";

Stereo load(std::string_view name) {
    const auto path = AssetPaths().sound(name);
    EXPECT_TRUE(path.has_value()) << "no sound file for " << name;
    Stereo audio;
    if (!path) {
        return audio;
    }
    int rate = 0;
    std::string error;
    EXPECT_TRUE(readWav(path->string(), audio, rate, error)) << error;
    EXPECT_EQ(rate, 44100) << name;
    return audio;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SoundFiles, EveryTrackIsALoopWhoseEndLeadsIntoItsStart) {
    for (std::string_view track : soundclips::kTracks) {
        const Stereo audio = load(track);
        if (audio.size() == 0) {
            continue;
        }
        const Loudness loudness = measure(audio);
        EXPECT_GE(loudness.seconds, 15.0) << track;
        EXPECT_LE(loudness.seconds, 32.0) << track;
        EXPECT_NEAR(loudness.rmsDb, kMusicLoudnessDb, 0.5) << track;
        // The step over the seam does not stand out from the steps around it.
        EXPECT_TRUE(seamJoins(audio))
            << track << ": the seam steps " << seamStep(audio) << " among steps up to "
            << stepsAroundSeam(audio, kSeamNeighbourhood);
    }
}

TEST(SoundFiles, EveryEffectIsShortAndAsLoudAsTheOthers) {
    for (std::string_view effect : soundclips::kEffects) {
        const Stereo audio = load(effect);
        if (audio.size() == 0) {
            continue;
        }
        const Loudness loudness = measure(audio);
        EXPECT_LE(loudness.seconds, 4.0) << effect;
        EXPECT_NEAR(loudness.loudestDb, kEffectLoudnessDb, 1.0) << effect;
        EXPECT_LE(loudness.peakDb, kPeakCeilingDb + 0.05) << effect;
        EXPECT_LE(std::abs(audio.left.front()) + std::abs(audio.left.back()), 0.01f)
            << effect << " starts or ends with a click";
    }
}

TEST(SoundFiles, EverySoundMadeIsOneTheGameNames) {
    std::set<std::string> named(std::begin(soundclips::kTracks), std::end(soundclips::kTracks));
    named.insert(std::begin(soundclips::kEffects), std::end(soundclips::kEffects));
    EXPECT_EQ(named.size(), 8u + 30u);
    std::set<std::string> made;
    for (const auto& entry : fs::directory_iterator(kGenerated / "assets" / "sounds")) {
        made.insert(entry.path().stem().string());
    }
    EXPECT_EQ(made, named);
}

TEST(SoundFiles, ContactPageIsCurrent) {
    const std::string page = readFile(kGenerated / "sound.md");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(readFile(fs::path(CATCORP_SOURCE_DIR) / "docs" / "sound.md"), page)
        << "docs/sound.md is behind the sounds: copy " << (kGenerated / "sound.md").string()
        << " over it";
}

}  // namespace
}  // namespace catcorp::soundgen
