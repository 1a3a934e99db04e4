/*
 * Checks the developer menu by building a game manager, a login and the menu on one in-memory
 * installation, with no backend and no view, then calling its buttons directly. The menu's effects
 * land in the manager and the login, so the tests set fields there first and read the results back
 * from them. It compiles to nothing unless CATCORP_DEVELOPER is defined.
 */
#ifdef CATCORP_DEVELOPER

#include "core/debug_setting.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace catcorp {
namespace {

struct DebugFixture {
    DebugFixture()
        : gm(GameServices{nullptr, &inst.prefs, nullptr, nullptr, &clock, nullptr, nullptr, {}}),
          login(gm, loop),
          debug(gm, login) {}
    // Members are built in this order: inst and clock must exist before gm takes their addresses,
    // and gm and loop before login.
    testing::Installation inst;
    ManualClock clock;
    MainLoop loop;
    GameManager gm;
    ServerLogin login;
    DebugSetting debug;
};

TEST(DebugSettingTest, ClosingAppliesTheNumberFields) {
    DebugFixture f;
    auto refused = f.debug.Close({{"NormalCatSalary", "250"},
                                  {"FirstClassMoney", ""},
                                  {"RareCatSalary", "lots"},
                                  {"CompanyLevelUpMoney", "50000"},
                                  {"NoSuchConstant", "3"}});
    EXPECT_EQ(f.gm.NormalCatSalary, 250);
    EXPECT_EQ(f.gm.FirstClassMoney, 20000);  // empty: unchanged
    EXPECT_EQ(f.gm.RareCatSalary, 125);      // not a number: unchanged
    EXPECT_EQ(f.gm.CompanyLevelUpMoney, 50000);
    // The names come back sorted, not in the order passed, and the empty field is not among them.
    EXPECT_EQ(refused, (std::vector<std::string>{"NoSuchConstant", "RareCatSalary"}));
}

TEST(DebugSettingTest, TimeShiftsMoveTheSalaryBaseBackAtMostEightHours) {
    const double hour = 3600.0 * 1000.0;
    DebugFixture f;
    const double now = GetNow(f.clock);
    f.login._lastStackTime = now;
    f.gm.CollectRemainingTime = 40;
    f.debug.OneHour();
    EXPECT_EQ(f.login._lastStackTime, now - hour);
    EXPECT_EQ(f.gm.CollectRemainingTime, 0);
    f.debug.OneHour();
    EXPECT_EQ(f.login._lastStackTime, now - 2 * hour);
    // Two presses plus ten would make twelve hours; the base stops at eight.
    for (int i = 0; i < 10; ++i) {
        f.debug.OneHour();
    }
    EXPECT_EQ(f.login._lastStackTime, now - 8 * hour);
    f.login._lastStackTime = now;
    f.debug.TwentyFourHours();
    EXPECT_EQ(f.login._lastStackTime, now - 8 * hour);
}

TEST(DebugSettingTest, TimeShiftsShortenOrCompleteTheConstruction) {
    DebugFixture f;
    f.gm.isConstrunction = true;
    f.gm.FloorTimer = 20000;
    f.gm.ReaminFloorSeconds = 10000;
    f.debug.OneHour();
    EXPECT_EQ(f.gm.FloorTimer, 20000 - 3600);
    EXPECT_FALSE(f.gm.isImmediateComplate);
    // The timer stands at 16400 seconds here, against the 28800 of eight hours.
    f.debug.EightHours();  // less than eight hours left: done
    EXPECT_TRUE(f.gm.isImmediateComplate);
}

}  // namespace
}  // namespace catcorp

#endif
