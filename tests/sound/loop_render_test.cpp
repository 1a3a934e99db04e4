#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "generate.h"
#include "synth.h"

namespace catcorp::soundgen {
namespace {

// A pad held across the loop's end, a pluck on the very first sample, drums and an echo that
// rings into the next turn: all that must come round to the start.
std::string sheet(int bars) {
    return R"(
instrument pad
  wave saw
  unison 2 8
  filter lowpass 1200
  env 0.3 0.5 0.8 1.2
instrument pluck
  wave sine
  fm 2 1.5 0.2
  env 0.002 0.4 0 0.3
instrument kit
  kit
sound Loop music
  tempo 105
  echo 0.75 0.4 0.3
  lowpass 6000
  bars )" + std::to_string(bars) +
           R"(
  voice pad
    r:2 C3+G3:2
  voice pluck
    C5:1 E5:1 G5:1 C6:1
  drums kit 0.5
    kick x..x....
    hat  ..x...xx
)";
}

Stereo renderLoop(int bars) {
    Score score;
    std::string error;
    EXPECT_TRUE(parseSheet(sheet(bars), "loop.txt", score, error) && checkScore(score, error))
        << error;
    Stereo out;
    EXPECT_TRUE(renderSound(score, score.sounds.at(0), out, error)) << error;
    return out;
}

TEST(LoopRender, ALoopPlayedTwiceIsTheMusicGoingOn) {
    // At 105 bpm a beat is exactly 25200 samples, so two bars are two one-bar turns.
    const Stereo one = renderLoop(1);
    const Stereo two = renderLoop(2);
    ASSERT_EQ(one.size(), 4u * 25200u);
    ASSERT_EQ(two.size(), 2 * one.size());
    float worst = 0;
    float loudest = 0;
    for (std::size_t i = 0; i < two.size(); ++i) {
        const std::size_t j = i % one.size();
        worst = std::max(
            {worst, std::abs(two.left[i] - one.left[j]), std::abs(two.right[i] - one.right[j])});
        loudest = std::max(loudest, std::abs(one.left[j]));
    }
    EXPECT_GT(loudest, 0.1f);
    EXPECT_LT(worst, 1e-4f * loudest) << "the end of one turn does not lead into the next";
    EXPECT_TRUE(seamJoins(one)) << seamStep(one) << " against "
                                << stepsAroundSeam(one, kSeamNeighbourhood);
}

TEST(LoopRender, TheSeamCheckSeesAJump) {
    // A tone of whole cycles joins; one cut mid-cycle jumps.
    for (const auto& [cycles, joins] : {std::pair{100.0, true}, std::pair{100.37, false}}) {
        Stereo tone;
        tone.resize(44100);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(tone.size());
            tone.left[i] = tone.right[i] =
                static_cast<float>(0.5 * std::sin(2 * M_PI * cycles * t));
        }
        EXPECT_EQ(seamJoins(tone), joins) << cycles;
    }
}

TEST(LoopRender, EffectsRingOutAndAreLevelled) {
    Score score;
    std::string error;
    ASSERT_TRUE(parseSheet(R"(
instrument bell
  wave sine
  fm 3.5 2 0.2
  env 0.002 0.5 0 0.4
sound Ding effect
  voice bell
    E6:0.1 A6:0.3
sound Knock effect
  voice bell gain 0.05
    C5:0.05
)",
                           "fx.txt", score, error))
        << error;
    for (const Sound& sound : score.sounds) {
        MadeSound made;
        ASSERT_TRUE(makeSound(score, sound, made, error)) << error;
        // The last note is let go at 0.1 + 0.27 s and rings for its 0.4 s release at most.
        EXPECT_GT(made.loudness.seconds, 0.04) << sound.name;
        EXPECT_LT(made.loudness.seconds, 0.8) << sound.name;
        EXPECT_NEAR(made.loudness.loudestDb, kEffectLoudnessDb, 0.2) << sound.name;
        EXPECT_LE(made.loudness.peakDb, kPeakCeilingDb + 0.01) << sound.name;
        EXPECT_EQ(made.audio.left.back(), 0.0f) << sound.name << " ends in silence";
    }
}

}  // namespace
}  // namespace catcorp::soundgen
