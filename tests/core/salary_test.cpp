// The salary as the player is paid it: eight hours at most between collections, every second
// paid once whatever the seat changes, store items on top, and nothing gained or lost by a
// device clock that is set.

#include <gtest/gtest.h>

#include "cats/roster.h"
#include "core/game_manager.h"
#include "core/server_login.h"
#include "core_fixture.h"
#include "economy/collection.h"
#include "platform/clock.h"
#include "platform/main_loop.h"

namespace catcorp {
namespace {

constexpr std::int64_t kHourMs = 3'600'000;

class SalaryTest : public ::testing::Test {
  protected:
    SalaryTest() : gm(Services()), login(gm, loop) {
        // A new company: its starter cat, seated on the first floor.
        CatData starter;
        starter.CatFloor = 1;
        starter.CatPosition = 0;
        starter.CatIsLocate = "true";
        roster::Append(gm, starter, roster::kStarterLabel);
        gm.AllDataAdd();  // as the login does
    }
    GameServices Services() {
        GameServices s;
        s.clock = &clock;
        s.prefs = &prefs;
        return s;
    }
    // A collection: what it paid and the seconds it paid for.
    std::pair<double, double> Collect() {
        const double before = gm.CoinAmount;
        login.StackCoin(true);
        return {gm.CoinAmount - before, gm.StackCoinTotalSecond};
    }
    void SetSeated(bool seated) {
        CatData cat = *roster::At(gm, 0);
        cat.CatIsLocate = seated ? "true" : "false";
        cat.CatFloor = seated ? 1 : -1;
        cat.CatPosition = seated ? 0 : -1;
        // A seat change banks first, seated or rested.
        login.StackCoin(false);
        roster::Update(gm, 0, cat);
    }

    ManualClock clock;
    testing::MemoryPrefs prefs;
    MainLoop loop;
    GameManager gm;
    ServerLogin login;
};

TEST_F(SalaryTest, ANewCompanysFirstCollectionPaysEightHours) {
    auto [paid, seconds] = Collect();
    EXPECT_EQ(paid, 291168);  // 28800 s at 10.11 coins a second
    EXPECT_EQ(seconds, 28800);
    // Saved with the payment.
    EXPECT_NE(gm.AllDataJson->find("\"CoinAmount\":341168"), std::string::npos);
}

TEST_F(SalaryTest, CollectionsPayTheTimeSinceTheLastUpToTheCap) {
    struct Case {
        const char* what;
        double hoursAway;
        double seconds;
    };
    const Case cases[] = {
        {"a second collection in the same second", 0, 0},
        {"an hour later", 1, 3600},
        {"ten hours later: eight are paid", 10, 28800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collect();
        clock.advanceSeconds(c.hoursAway * 3600);
        auto [paid, seconds] = Collect();
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(paid, std::nearbyint(10.11 * c.seconds));
    }
}

TEST_F(SalaryTest, SeatChangesNeverPayTheSameHoursAgain) {
    Collect();
    clock.advanceHours(8);
    for (int i = 0; i < 5; ++i) {
        SetSeated(false);
        SetSeated(true);
    }
    auto [paid, seconds] = Collect();
    EXPECT_EQ(paid, 291168);
    EXPECT_EQ(seconds, 28800);
    // The banked seconds are kept in seconds, as they are read.
    login.StackCoin(false);
    EXPECT_EQ(login._stackTotalTime, 0);
}

TEST_F(SalaryTest, AResterIsPaidUpToItsRestAndNothingWhileNobodyWorks) {
    Collect();
    clock.advanceHours(2);
    SetSeated(false);  // two hours banked as it leaves the desk
    clock.advanceHours(3);
    SetSeated(true);  // nobody worked: nothing banked, the time base stays
    clock.advanceHours(1);
    auto [paid, seconds] = Collect();
    // Two hours at the desk, then the hours since the rest at the seating now in force.
    EXPECT_EQ(paid, std::nearbyint(10.11 * 7200) + std::nearbyint(10.11 * 4 * 3600));
    EXPECT_EQ(seconds, 6 * 3600);
}

TEST_F(SalaryTest, ADoubleSalaryItemPaysItsWindowTwice) {
    Collect();
    const double s = login._lastStackTime + 600'000;  // the item is used 10 minutes later
    CatData cat = *roster::At(gm, 0);
    cat.CatItem = std::to_string(static_cast<long long>(s)) + "-5-2";  // 2 × 30 min from s
    roster::Update(gm, 0, cat);
    clock.advanceSeconds(1200);
    auto [paid, seconds] = Collect();
    EXPECT_EQ(seconds, 1200);
    EXPECT_EQ(paid, std::nearbyint(10.11 * 1200 + 10.11 * 600));
}

TEST_F(SalaryTest, HourglassesPayTheirHoursAtOnceAndUnreadableItemsNothing) {
    gm.itemData = {{1, 0}};
    const double before = gm.CoinAmount;
    login.UseItemFromServer("normal-1-1-3");
    EXPECT_EQ(gm.CoinAmount - before, 1310256);
    EXPECT_EQ(gm.StackCoinAmount, 1310256);
    EXPECT_TRUE(gm.CalculateIsItem);

    for (const char* bad : {"normal-1-1", "normal-x-1-3", "normal-1-9-3", "normal-1-1-0",
                            "rare-40-1-1", "normal-1-2-1" /* not owned */}) {
        login.UseItemFromServer(bad);
        EXPECT_EQ(gm.CoinAmount - before, 1310256) << bad;
    }
}

TEST_F(SalaryTest, ADeviceClockThatIsSetPaysAndTakesNothing) {
    gm.SyncTime(1'798'000'000'000);
    Collect();
    clock.shiftWallMs(10 * kHourMs);
    EXPECT_EQ(Collect().first, 0);
    clock.shiftWallMs(-20 * kHourMs);
    EXPECT_EQ(Collect().first, 0);
    EXPECT_GE(gm.CoinAmount, 0);
    // Real time still pays.
    clock.advanceHours(1);
    EXPECT_EQ(Collect().second, 3600);
}

TEST_F(SalaryTest, ATimeBaseInTheFuturePaysNothingAndTakesNothing) {
    login._lastStackTime = gm.GetNow() + 5 * kHourMs;
    const double before = gm.CoinAmount;
    EXPECT_EQ(Collect().second, 0);
    EXPECT_EQ(gm.CoinAmount, before);
}

TEST_F(SalaryTest, PaymentsNeverGoBelowZeroAndAreSavedWithTheChange) {
    gm.CoinAmount = 1000;
    gm.DiaAmount = 5;
    EXPECT_FALSE(gm.UseCoin(1000.5));
    EXPECT_EQ(gm.CoinAmount, 1000);
    EXPECT_TRUE(gm.UseCoin(1000));
    EXPECT_EQ(gm.CoinAmount, 0);
    EXPECT_NE(gm.AllDataJson->find("\"CoinAmount\":0"), std::string::npos);
    EXPECT_FALSE(gm.UseDia(6));
    EXPECT_FALSE(gm.UseCoin(-5));
    EXPECT_TRUE(gm.UseDia(5));
    EXPECT_EQ(gm.DiaAmount, 0);
    gm.DiaReward(30);
    EXPECT_EQ(gm.DiaAmount, 30);
    EXPECT_EQ(gm.RewardKind, "dia");
}

}  // namespace
}  // namespace catcorp
