// The free timed draw's button on the play screen: there while the draw is ready, gone once it
// is taken, back when its 300 s of game time have passed, and not brought back any sooner by the
// play screen showing again (as around a screenshot, UIOnOff).

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "gacha/gacha_offers.h"
#include "shell_fixture.h"

namespace catcorp::testing {
namespace {

const std::string kButton = "Canvas/Game/TimeFreeGachaBtn";

class FreeDrawButtonTest : public ShellTest {
  protected:
    FreeDrawButtonTest() {
        gm->FirstAccess();
        dialogs().show("PlayScreen");
        engine->frame(kFrame);
    }
};

TEST_F(FreeDrawButtonTest, ItGoesWithThePlayScreen) {
    ASSERT_TRUE(gm->gacha().freeReady()) << "ready at every start of the game";
    EXPECT_TRUE(visible(kButton));
    gm->UIOnOff(false);
    engine->frame(kFrame);
    EXPECT_FALSE(visible(kButton));
    gm->UIOnOff(true);
    engine->frame(kFrame);
    EXPECT_TRUE(visible(kButton));
}

TEST_F(FreeDrawButtonTest, ATakenDrawComesBackAfterItsTimeAndNotBefore) {
    const std::size_t cats = gm->CatKind.size();
    play("tap-node " + kButton + "\nwait 0.5s");
    EXPECT_FALSE(gm->gacha().freeReady());
    EXPECT_FALSE(visible(kButton));
    EXPECT_GE(gm->GachaCount, 1);
    EXPECT_GE(gm->CatKind.size(), cats);

    // Showing the play screen again, as after a screenshot, does not bring it back.
    gm->UIOnOff(false);
    engine->frame(kFrame);
    gm->UIOnOff(true);
    engine->frame(kFrame);
    EXPECT_FALSE(visible(kButton));
    // A tap where it was draws nothing.
    const int draws = gm->GachaCount;
    gm->gacha().TimeFreeGacha();
    EXPECT_EQ(gm->GachaCount, draws);

    // Its timer beats every 300 s of game time from the start.
    play("wait 290s");
    EXPECT_FALSE(visible(kButton));
    play("wait 11s");
    EXPECT_TRUE(gm->gacha().freeReady());
    EXPECT_TRUE(visible(kButton));
}

}  // namespace
}  // namespace catcorp::testing
