// The daily reset runs once for each new Korean day of the game's time of record: across a
// second no frame fell on, across a resume days later, and never for a device clock that is set.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/preference_keys.h"
#include "core_fixture.h"
#include "platform/clock.h"

namespace catcorp {
namespace {

// 2026-12-24 23:59:58 in Korea, on the server's time base.
constexpr double kJustBeforeMidnight = 1'798'124'398'000;

class DailyResetTest : public ::testing::Test {
  protected:
    DailyResetTest() : gm(Services()) {
        gm.SyncTime(kJustBeforeMidnight);
        gm.MarkDailyReset();  // the login settled today
        resets = gm.events().subscribe<DayChanged>([this](const DayChanged&) { ++count; });
        prefs.SetInt("isRewardGameAccess", 1);
    }
    GameServices Services() {
        GameServices s;
        s.clock = &clock;
        s.prefs = &prefs;
        return s;
    }

    ManualClock clock;
    testing::MemoryPrefs prefs;
    GameManager gm;
    EventBus::Subscription resets;
    int count = 0;
};

TEST_F(DailyResetTest, ASecondNoFrameFellOnStillStartsTheDayOnce) {
    EXPECT_FALSE(gm.CheckDailyReset());
    clock.advanceSeconds(5);  // one long frame over midnight
    EXPECT_TRUE(gm.CheckDailyReset());
    EXPECT_FALSE(gm.CheckDailyReset());
    EXPECT_EQ(count, 1);
    EXPECT_EQ(prefs.GetInt("isRewardGameAccess", -1), 0);
}

TEST_F(DailyResetTest, AResumeDaysLaterResetsOnce) {
    clock.advanceHours(50);
    EXPECT_TRUE(gm.CheckDailyReset());
    EXPECT_FALSE(gm.CheckDailyReset());
    EXPECT_EQ(count, 1);
}

TEST_F(DailyResetTest, ADeviceClockThatIsSetStartsNoDay) {
    clock.shiftWallMs(12 * 3'600'000);
    EXPECT_FALSE(gm.CheckDailyReset());
    clock.shiftWallMs(-24 * 3'600'000);
    EXPECT_FALSE(gm.CheckDailyReset());
    EXPECT_EQ(count, 0);
    // Time that really passes still counts.
    clock.advanceSeconds(3);
    EXPECT_TRUE(gm.CheckDailyReset());
}

}  // namespace
}  // namespace catcorp
