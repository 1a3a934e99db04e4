/*
 * Exercises SdlAudio with real WAV files made on the spot: looping music, effects on numbered
 * channels, the two on/off switches, and the cases where a sound, a channel or the whole device is
 * missing. The fixture writes one music track and two clips, each long enough to be still playing
 * when a test asks about it. State is read back through the player's own queries, so nothing has
 * to be heard.
 */
#include "platform/sdl/sdl_audio.h"
#include "test_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace catcorp::sdl {
namespace {

namespace fs = std::filesystem;

// Writes a mono 16-bit WAV of `seconds` of a square wave.
void writeWav(const fs::path& path, double seconds) {
    const std::uint32_t rate = 22050;
    // Five seconds give 22050 x 5 = 110250 samples, or 220500 bytes of data.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes as they lie in memory. WAV fields are little-endian, so this relies on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, then two bytes per sample.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM; the next field is the single channel.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
    // 16-bit mono.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The sign flips every 50 samples, so one wave takes 100 samples, which is 220.5 Hz at
        // this rate.
        u16(static_cast<std::uint16_t>((i / 50) % 2 ? 8000 : -8000));
    }
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = freshTestDir("catcorp_audio");
        fs::create_directories(dir_ / "sounds");
        writeWav(dir_ / "sounds" / "PlainBGM.wav", 5.0);
        writeWav(dir_ / "sounds" / "Click1.wav", 5.0);
        writeWav(dir_ / "sounds" / "Click2.wav", 5.0);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(AudioTest, MusicLoopsAndEffectsCutTheirOwnPlayerOnly) {
    // The first root does not exist, so the sounds are found only if the lookup goes on to the
    // second.
    SdlAudio audio(AssetPaths({dir_ / "missing-root", dir_}));
    ASSERT_TRUE(audio.available()) << "tests run with SDL_AUDIODRIVER=dummy";
    audio.playMusic("PlainBGM");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "PlainBGM");

    audio.playEffect(0, "Click1");
    audio.playEffect(1, "Click2");
    EXPECT_EQ(audio.effectPlaying(0), "Click1");
    audio.playEffect(0, "Click2");  // cuts Click1 on channel 0, leaves channel 1 alone
    EXPECT_EQ(audio.effectPlaying(0), "Click2");
    EXPECT_EQ(audio.effectPlaying(1), "Click2");
    audio.stopEffect(1);
    EXPECT_EQ(audio.effectPlaying(1), "");

    // Switching effects off silences what is playing, and later requests are dropped.
    audio.setEffectsEnabled(false);
    EXPECT_EQ(audio.effectPlaying(0), "");
    audio.playEffect(2, "Click1");
    EXPECT_EQ(audio.effectPlaying(2), "");

    audio.setMusicEnabled(false);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("PlainBGM");  // remembered, not heard, while music is off
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.setMusicEnabled(true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, MissingSoundsAndBadPlayersAreSilentNotFatal) {
    SdlAudio audio(AssetPaths({dir_}));
    audio.playMusic("NoSuchTrack");
    EXPECT_FALSE(audio.isMusicPlaying());
    // The name asked for is kept even though no file was found, so currentMusic tells what was
    // requested and isMusicPlaying what is heard.
    EXPECT_EQ(audio.currentMusic(), "NoSuchTrack");
    audio.playEffect(0, "NoSuchClip");
    // One past the last channel, then one before the first.
    audio.playEffect(SdlAudio::kChannels, "Click1");
    audio.playEffect(-1, "Click1");
    EXPECT_EQ(audio.effectPlaying(0), "");
    EXPECT_EQ(audio.effectPlaying(SdlAudio::kChannels), "");
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingIsSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old != nullptr ? old : "";
    // SDL reads this variable when audio is opened, so it must be set before SdlAudio is
    // constructed.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio(AssetPaths({dir_}));
        EXPECT_FALSE(audio.available());
        audio.playMusic("PlainBGM");
        audio.playEffect(0, "Click1");
        audio.setMusicEnabled(false);
        // Switching music back on would start the remembered track, and without a device that path
        // has to stay silent too.
        audio.setMusicEnabled(true);
        EXPECT_FALSE(audio.isMusicPlaying());
        EXPECT_EQ(audio.effectPlaying(0), "");
        EXPECT_EQ(audio.currentMusic(), "PlainBGM");
    }
    // Runs after the block above has destroyed the player, so later tests open audio with the
    // driver they expect.
    if (old != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace catcorp::sdl
