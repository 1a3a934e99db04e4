// The free draw's timer in the running game: the every-frame step beats it on game time, once
// every 300 s, however many parts of the screens are built. A timer stepped twice a frame would
// hand out a free draw every 150 s.

#include <gtest/gtest.h>

#include "cats/roster.h"
#include "gacha/gacha_offers.h"
#include "shell_fixture.h"

namespace catcorp {
namespace {

using testing::ShellTest;

TEST_F(ShellTest, TheRunningGameReadiesTheFreeDrawEvery300SecondsOfGameTime) {
    roster::Replace(*gm, std::vector<CatData>(1));  // the starter
    gm->CatCount = 1;
    GachaOffers& offers = gm->gacha();
    ASSERT_TRUE(offers.freeReady());
    ASSERT_EQ(offers.TimeFreeGacha(), GachaOutcome::Drawn);
    constexpr double kStep = 0.5;
    const double start = engine->loop().time();
    // The first frame after the draw is where the timer stands: it counts from the game's
    // start, which is a frame or so before the draw.
    while (engine->loop().time() - start < GachaOffers::kFreeDrawSeconds - 2) {
        engine->frame(kStep);
        ASSERT_FALSE(offers.freeReady())
            << "ready after " << engine->loop().time() - start << " s of game time";
    }
    for (int frame = 0; frame < 8 && !offers.freeReady(); ++frame) {
        engine->frame(kStep);
    }
    EXPECT_TRUE(offers.freeReady());
}

}  // namespace
}  // namespace catcorp
