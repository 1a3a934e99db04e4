// The music and effect players as the game uses them, on the silent output (which remembers
// what it was asked) and the game clock: a building's track starts again from its beginning,
// an effect cuts only its own player's effect, the later clips come on time, and the music
// and effect switches silence and free them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/all_data.h"
#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/main_loop.h"
#include "shell/audio_player.h"
#include "shell/settings_dialog.h"
#include "shell/sound_effect_player.h"
#include "shell_fixture.h"

namespace catcorp::testing {
namespace {

// A game manager with only sound and a loop behind it, no screens or engine, so that a test can
// move the clock by exact amounts with loop.tick().
struct SoundGame {
    SoundGame()
        : gm([this] {
              // The lambda fills the services from audio and loop, which are already constructed
              // at this point because they are declared above gm.
              GameServices services;
              services.audio = &audio;
              services.loop = &loop;
              return services;
          }()) {}

    // What each channel is sounding after the calls so far ("" when silent).
    std::map<int, std::string> sounding() const {
        // Replays the call log in order, so the last call on a channel decides. A channel that was
        // never used has no entry, and at() on it throws.
        std::map<int, std::string> now;
        for (const auto& call : audio.calls()) {
            if (call.what == "effect") {
                // The clip's length plays no part: it counts as sounding until another effect
                // starts on the channel or the channel is stopped.
                now[call.channel] = call.name;
            } else if (call.what == "stopEffect") {
                now[call.channel].clear();
            }
        }
        return now;
    }
    int played(const std::string& clip) const {
        // Counts starts over the whole life of the game, including effects that were cut straight
        // after.
        int n = 0;
        for (const auto& call : audio.calls()) {
            n += call.what == "effect" && call.name == clip ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> musicCalls() const {
        std::vector<std::string> list;
        for (const auto& call : audio.calls()) {
            if (call.what == "music" || call.what == "stopMusic") {
                // Gives entries such as "music SeaBGM", or the bare "stopMusic" when the call
                // carries no name, in the order they were made.
                list.push_back(call.what + (call.name.empty() ? "" : " " + call.name));
            }
        }
        return list;
    }

    // Must stay above gm: members are built in this order and destroyed in reverse, so the output
    // and the loop outlive the manager that points to them.
    SilentAudioOutput audio;
    MainLoop loop;
    GameManager gm;
};

TEST(SoundPlayers, ABuildingsTrackStartsAgainFromItsBeginningEvenWhenItIsPlaying) {
    struct Case {
        void (AudioPlayer::*play)();
        const char* track;
    };
    // Pointers to the play methods let one loop check each track with the same steps.
    const Case cases[] = {
        {&AudioPlayer::MainBGMPlay, "PlainBGM"},  {&AudioPlayer::JungleBGMPlay, "JungleBGM"},
        {&AudioPlayer::SeaBGMPlay, "SeaBGM"},     {&AudioPlayer::ForestBGMPlay, "ForestBGM"},
        {&AudioPlayer::SpaceBGMPlay, "SpaceBGM"}, {&AudioPlayer::WorldMapBGMPlay, "WorldMapBGM"},
        {&AudioPlayer::StoreBGMPlay, "StoreBGM"}, {&AudioPlayer::CatchBGMPlay, "CatchThiefBGM"},
    };
    for (const Case& c : cases) {
        SoundGame game;
        AudioPlayer& music = *game.gm.MainBGM;
        (music.*c.play)();
        (music.*c.play)();
        const std::string track = c.track;
        // Two plays must leave exactly four calls, a stop before each start. A player that ignored
        // a request for the track already playing would leave only the first two.
        EXPECT_EQ(game.musicCalls(), (std::vector<std::string>{"stopMusic", "music " + track,
                                                               "stopMusic", "music " + track}))
            << track;
        EXPECT_EQ(game.audio.currentMusic(), track);
        EXPECT_EQ(music.clip(), track);
    }

    // Coming back to a building by its map name.
    const std::pair<const char*, const char*> buildings[] = {
        {"main", "PlainBGM"},    {"jungle", "JungleBGM"}, {"sea", "SeaBGM"},
        {"forest", "ForestBGM"}, {"space", "SpaceBGM"},   {"moon", "PlainBGM"}};
    // One game serves all the names, so each track has to replace the one before. "moon" has no
    // track of its own and comes after "space", so PlainBGM must really be set again and cannot be
    // left over from "main".
    SoundGame game;
    for (const auto& [where, track] : buildings) {
        game.gm.MainBGM->playBuildingTrack(where);
        EXPECT_EQ(game.audio.currentMusic(), track) << where;
    }
}

TEST(SoundPlayers, ASecondEffectCutsTheFirstOnItsPlayerOnly) {
    SoundGame game;
    GameManager& gm = game.gm;
    const int interfaceChannel = gm.SoundEffectPlayer_->channel();
    const int second = gm.SoundEffectPlayer2->channel();
    const int third = gm.SoundEffectPlayer3->channel();
    // The rest of the test depends on this: on a shared channel one player's effect would replace
    // another's in sounding().
    EXPECT_NE(interfaceChannel, second);
    EXPECT_NE(interfaceChannel, third);
    EXPECT_NE(second, third);

    gm.SoundEffectPlayer2->CashUpSound();
    gm.SoundEffectPlayer3->ClockSound();
    // Two effects in a row on the interface player while the other two hold one each. Only the
    // first of this pair may be lost.
    gm.SoundEffectPlayer_->CatLevelUpSound();
    gm.SoundEffectPlayer_->ClickClose();
    const auto now = game.sounding();
    EXPECT_EQ(now.at(interfaceChannel), "Click2");
    EXPECT_EQ(now.at(second), "CashUp");
    EXPECT_EQ(now.at(third), "Clock");
    EXPECT_EQ(game.played("CatLevelUp"), 1);  // it did start, and was cut
}

TEST(SoundPlayers, TheSecondClipOfAPairFollowsOnTheGameClock) {
    struct Case {
        void (SoundEffectPlayer::*play)();
        const char* first;
        const char* second;
        double delay;
    };
    const Case cases[] = {
        {&SoundEffectPlayer::CashSound, "Cash", "Cash2", 0.3},
        {&SoundEffectPlayer::PremiumCardSound1, "PremiumCard1", "PremiumCard2", 2.0},
    };
    for (const Case& c : cases) {
        SoundGame game;
        SoundEffectPlayer& player = *game.gm.SoundEffectPlayer2;
        // Half a second already exceeds the 0.3 s of the Cash pair, so a delay measured from time
        // zero would bring the second clip at once.
        game.loop.tick(0.5);  // the pair does not count from the start of the game
        (player.*c.play)();
        EXPECT_EQ(game.sounding().at(player.channel()), c.first);
        // Checks just before and just after the due time. For Cash the clock stands at 0.28 s
        // after the press, then at 0.32 s; for PremiumCard1 at 1.98 s, then 2.02 s.
        game.loop.tick(c.delay - 0.02);
        EXPECT_EQ(game.played(c.second), 0) << c.second << " came early";
        game.loop.tick(0.04);
        EXPECT_EQ(game.played(c.second), 1) << c.second;
        EXPECT_EQ(game.sounding().at(player.channel()), c.second);
        // A timer that repeated would have fired again within these five seconds.
        game.loop.tick(5.0);
        EXPECT_EQ(game.played(c.second), 1);
    }
}

TEST(SoundPlayers, APairCutShortByTheSceneGoingPlaysNothingLater) {
    SilentAudioOutput audio;
    MainLoop loop;
    {
        // The manager lives only in this inner scope, while the output and the loop go on. It is
        // destroyed with the second clip of the pair still waiting on the loop.
        GameServices services;
        services.audio = &audio;
        services.loop = &loop;
        GameManager gm(services);
        gm.SoundEffectPlayer_->CashSound();
    }
    // Well past the 0.3 s delay, so a callback left on the loop would run here, on a player that
    // no longer exists.
    loop.tick(1.0);
    for (const auto& call : audio.calls()) {
        EXPECT_NE(call.name, "Cash2");
    }
}

TEST(SoundPlayers, TheSwitchesSilenceTheMusicInItsPlaceAndDisableTheEffects) {
    SoundGame game;
    GameManager& gm = game.gm;
    gm.MainBGM->ForestBGMPlay();
    gm.isBGMPlaying = false;
    gm.isSEPlaying = false;
    // The two flags are only values; this call carries them to the output and the players.
    gm.applySoundSwitches();
    EXPECT_FALSE(game.audio.musicEnabled());
    EXPECT_FALSE(gm.MainBGM->active());
    EXPECT_EQ(game.audio.currentMusic(), "ForestBGM");  // not stopped: it keeps its place
    gm.SoundEffectPlayer_->CashSound();
    gm.SoundEffectPlayer3->Cat1Sound();
    // Runs past the pair's delay, so the check below covers the delayed Cash2 as well as the clips
    // asked for directly.
    game.loop.tick(1.0);
    EXPECT_EQ(game.played("Cash") + game.played("Cash2") + game.played("Cat1"), 0);

    gm.isBGMPlaying = true;
    gm.isSEPlaying = true;
    gm.applySoundSwitches();
    EXPECT_TRUE(game.audio.musicEnabled());
    EXPECT_EQ(game.audio.currentMusic(), "ForestBGM");
    gm.SoundEffectPlayer3->Cat1Sound();
    // Exactly one: the Cat1 asked for while effects were off was dropped, not kept for later.
    EXPECT_EQ(game.played("Cat1"), 1);
}

TEST(SoundPlayers, AStoredAccountsSwitchesApplyWhenItIsLoaded) {
    SoundGame game;
    AllData stored;
    // The switches are stored as text, and the two spellings here check that the capital makes no
    // difference.
    stored.isBGMPlaying = "False";
    stored.isSEPlaying = "false";
    // Load() reads its JSON from this string, which holds a list of accounts, here with a single
    // one.
    game.gm.LoadAllDataJsonStr = SerializeAllDataList({stored});
    ASSERT_TRUE(game.gm.Load());
    EXPECT_FALSE(game.audio.musicEnabled());
    EXPECT_FALSE(game.audio.effectsEnabled());
    EXPECT_FALSE(game.gm.SoundEffectPlayer2->enabled());
    // The play screen shows: the main building's track is set, silent until music is on.
    game.gm.events().emit(LoadingEnded{});
    EXPECT_EQ(game.audio.currentMusic(), "PlainBGM");
    EXPECT_FALSE(game.audio.musicEnabled());
}

TEST(SoundPlayers, WithoutAnOutputThePlayersAreQuiet) {
    // Empty services give the players neither an output to play on nor a loop for the delayed
    // clips, and the calls below must still return normally.
    GameManager gm(GameServices{});
    gm.MainBGM->SeaBGMPlay();
    gm.SoundEffectPlayer_->CashSound();
    gm.SoundEffectPlayer2->PremiumCardSound1();
    gm.isSEPlaying = false;
    gm.applySoundSwitches();
    // The player remembers its track even though nothing could sound it.
    EXPECT_EQ(gm.MainBGM->clip(), "SeaBGM");
}

TEST_F(ShellTest, TheDialogsClickOnTheInterfacesEffectPlayer) {
    gm->isSEPlaying = false;
    gm->applySoundSwitches();
    ASSERT_TRUE(dialogs().open(SettingsDialog::kName));
    ASSERT_TRUE(dialogs().close(SettingsDialog::kName));
    // Covers the opening and the closing at once, as both ran with the effects off.
    EXPECT_EQ(effects("Click1") + effects("Click2"), 0);

    gm->isSEPlaying = true;
    gm->applySoundSwitches();
    play("wait 0.2s");
    ASSERT_TRUE(dialogs().open(SettingsDialog::kName));
    // Stops the test if no click was recorded, since the loop below would otherwise pass without
    // checking a channel.
    ASSERT_EQ(effects("Click1"), 1);
    for (const auto& call : audio->calls()) {
        if (call.name == "Click1") {
            EXPECT_EQ(call.channel, gm->SoundEffectPlayer_->channel());
        }
    }
}

}  // namespace
}  // namespace catcorp::testing
