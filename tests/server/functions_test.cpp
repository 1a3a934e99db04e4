// The server functions the game calls: the Korean day, attendance, build and collect timers.
#include <algorithm>
#include <mutex>

#include "server_test_support.h"

namespace catcorp::server::testing {
namespace {

class FunctionsTest : public ServiceTest {
  protected:
    // The game saves its account record before it starts a build: the company level comes from it.
    void setCompanyLevel(const Session& s, int level) {
        ASSERT_EQ(write(s, "AllData",
                        "[{\"CompanyLevel\":" + std::to_string(level) + ",\"CoinAmount\":50000.0}]")
                      .status,
                  200);
    }
};

TEST_P(FunctionsTest, OnLoginSuccessAnswersVersionStatusAndAccessTime) {
    Session s = login("phone");
    json r = function(s, "onLoginSuccess");
    EXPECT_EQ(r["versionCode"], 3);
    EXPECT_EQ(r["serverStatus"], 1);
    EXPECT_FALSE(r.contains("maintenanceCompleteTime"));
    EXPECT_EQ(r["accessTime"], kStart);
    EXPECT_TRUE(r["todayFirstLogin"].get<bool>());
    EXPECT_EQ(r["daily"],
              json({{"week-round", 1}, {"week-day", 1}, {"month-round", 1}, {"month-day", 1}}));
    // A new player has no timers running.
    EXPECT_EQ(r["collectRemainingTime"], 0);
    EXPECT_EQ(r["buildRemainingTime"], 0);
    EXPECT_FALSE(r.contains("buildStartTime"));
    EXPECT_FALSE(r.contains("lastCollectTime"));
}

TEST_P(FunctionsTest, TheDayTurnsAtKoreanMidnight) {
    Session s = login("phone");
    ASSERT_TRUE(function(s, "onLoginSuccess")["todayFirstLogin"].get<bool>());  // 23:00 in Korea
    struct Step {
        std::int64_t advance;  // seconds
        bool first;
        int weekDay;
    };
    const Step steps[] = {
        {3599, false, 0},                                // 14:59:59 UTC: still the same Korean day
        {1, true, 2},                                    // 15:00:00 UTC: midnight in Korea
        {1, false, 0},        {9 * 3600, false, 0},      // midnight UTC changes nothing
        {15 * 3600, true, 3}, {5 * 24 * 3600, true, 4},  // days without a login do not count
    };
    for (const Step& st : steps) {
        clock.advanceSeconds(st.advance);
        SCOPED_TRACE(clock.ms.load());
        s = login("phone");  // every start of the game logs in again
        json r = function(s, "onLoginSuccess");
        EXPECT_EQ(r["todayFirstLogin"].get<bool>(), st.first);
        EXPECT_EQ(r.contains("daily"), st.first);
        if (st.first) {
            EXPECT_EQ(r["daily"]["week-day"], st.weekDay);
        }
        // Resumes never count a day.
        EXPECT_FALSE(function(s, "getTimes").contains("todayFirstLogin"));
    }
}

TEST_P(FunctionsTest, AttendanceRunsInSevenAndThirtyDayRounds) {
    Session s = login("phone");
    std::vector<json> days;
    for (int d = 0; d < 31; ++d) {
        days.push_back(function(s, "onLoginSuccess")["daily"]);
        clock.advanceSeconds(24 * 3600);
        s = login("phone");
    }
    EXPECT_EQ(days[6],
              json({{"week-round", 1}, {"week-day", 7}, {"month-round", 1}, {"month-day", 7}}));
    EXPECT_EQ(days[7],
              json({{"week-round", 2}, {"week-day", 1}, {"month-round", 1}, {"month-day", 8}}));
    EXPECT_EQ(days[29],
              json({{"week-round", 5}, {"week-day", 2}, {"month-round", 1}, {"month-day", 30}}));
    EXPECT_EQ(days[30],
              json({{"week-round", 5}, {"week-day", 3}, {"month-round", 2}, {"month-day", 1}}));
}

TEST_P(FunctionsTest, TheAttendanceDocumentMovesWithTheAccount) {
    // The game writes the "daily" text it read at login into the linked account.
    Session guest = login("guest");
    function(guest, "onLoginSuccess");
    clock.advanceSeconds(24 * 3600);
    guest = login("guest");
    function(guest, "onLoginSuccess");
    std::optional<std::string> daily = read(guest, "daily");
    ASSERT_TRUE(daily.has_value());

    Session linked = login("linked-account-player");
    ASSERT_EQ(write(linked, "daily", *daily).status, 200);
    json r = function(linked, "onLoginSuccess");
    EXPECT_FALSE(r["todayFirstLogin"].get<bool>());  // today already counted on the guest
    clock.advanceSeconds(24 * 3600);
    linked = login("linked-account-player");
    EXPECT_EQ(function(linked, "onLoginSuccess")["daily"]["week-day"], 3);

    // An unreadable document starts the rounds afresh instead of failing the login.
    Session broken = login("broken");
    ASSERT_EQ(write(broken, "daily", "{not json").status, 200);
    EXPECT_EQ(function(broken, "onLoginSuccess")["daily"]["week-day"], 1);
}

TEST_P(FunctionsTest, MaintenanceAndVersionComeFromTheSettings) {
    Settings s = baseSettings();
    s.maintenance = true;
    s.maintenanceCompleteTime = kStart + 7200 * 1000;
    s.versionCode = 4;
    reopen(s);
    Session p = login("phone");
    json r = function(p, "onLoginSuccess");
    EXPECT_EQ(r["serverStatus"], 0);
    EXPECT_EQ(r["maintenanceCompleteTime"], kStart + 7200 * 1000);
    EXPECT_EQ(r["versionCode"], 4);
    // The game stops at the maintenance dialog, so the day is not spent on it.
    EXPECT_FALSE(r["todayFirstLogin"].get<bool>());

    reopen(baseSettings());
    json open = function(p, "onLoginSuccess");
    EXPECT_EQ(open["serverStatus"], 1);
    EXPECT_TRUE(open["todayFirstLogin"].get<bool>());
}

TEST_P(FunctionsTest, CollectCoolsDownForSixtySeconds) {
    Session s = login("phone");
    function(s, "collectCoin");
    const std::int64_t collected = clock.ms;
    struct Step {
        std::int64_t advanceMs;
        std::int64_t remaining;
    };
    const Step steps[] = {{0, 60}, {999, 60}, {1, 59}, {29000, 30}, {30000, 0}, {100000, 0}};
    for (const Step& st : steps) {
        clock.ms += st.advanceMs;
        json r = function(s, "getTimes");
        EXPECT_EQ(r["collectRemainingTime"], st.remaining)
            << "at +" << clock.ms - collected << " ms";
        EXPECT_EQ(r["lastCollectTime"], json({{"Value", collected}}));
    }
    // A new collection restarts the cool-down.
    function(s, "collectCoin");
    EXPECT_EQ(function(s, "onLoginSuccess")["collectRemainingTime"], 60);
}

TEST_P(FunctionsTest, BuildRemainingTimeFollowsTheCompanyLevel) {
    struct Case {
        int level;
        std::int64_t duration;
    };
    const Case cases[] = {{2, 0}, {3, 2000}, {4, 5400}, {10, 97200}, {30, 2691200}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Session s = login("phone-" + std::to_string(n++));
        setCompanyLevel(s, c.level);
        json started = function(s, "startBuild");
        EXPECT_EQ(started["buildStartTime"], clock.ms.load());
        const std::int64_t start = clock.ms;
        EXPECT_EQ(function(s, "getTimes")["buildRemainingTime"], c.duration);
        clock.advanceSeconds(c.duration / 2);
        s = login("phone-" + std::to_string(n - 1));
        json half = function(s, "getTimes");
        EXPECT_EQ(half["buildRemainingTime"], c.duration - c.duration / 2);
        EXPECT_EQ(half["buildStartTime"], json({{"Value", start}}));
        clock.advanceSeconds(c.duration);
        s = login("phone-" + std::to_string(n - 1));
        EXPECT_EQ(function(s, "onLoginSuccess")["buildRemainingTime"], 0);
    }
}

TEST_P(FunctionsTest, ResetBuildFinishesTheRunningConstruction) {
    Session s = login("phone");
    setCompanyLevel(s, 5);
    function(s, "startBuild");
    clock.advanceSeconds(100);
    EXPECT_EQ(function(s, "getTimes")["buildRemainingTime"], 11100);
    function(s, "resetBuild");
    EXPECT_EQ(function(s, "getTimes")["buildRemainingTime"], 0);
    // The game's retry of a confirmed finish changes nothing.
    clock.advanceSeconds(5);
    EXPECT_EQ(function(s, "resetBuild")["buildRemainingTime"], 0);
    // The next level-up starts a new construction.
    setCompanyLevel(s, 6);
    clock.advanceSeconds(1);
    function(s, "startBuild");
    EXPECT_EQ(function(s, "getTimes")["buildRemainingTime"], 5 * 25 * 160);
    // Only the finish that took effect is recorded.
    reopen(baseSettings());
    EXPECT_EQ(rawColumn("SELECT COUNT(*) FROM events WHERE name = 'resetBuild'"),
              std::vector<std::string>{"1"});
}

// The length of a construction is fixed when it starts: a save that rewrites the company level
// afterwards (lower, to finish sooner, or higher) does not change it.
TEST_P(FunctionsTest, ASteeredCompanyLevelDoesNotChangeARunningConstruction) {
    Session s = login("phone");
    setCompanyLevel(s, 10);
    function(s, "startBuild");
    clock.advanceSeconds(1000);
    for (int steered : {1, 2, 30, 452000}) {
        SCOPED_TRACE(steered);
        setCompanyLevel(s, steered);
        EXPECT_EQ(function(s, "getTimes")["buildRemainingTime"], 97200 - 1000);
        EXPECT_EQ(function(login("phone"), "onLoginSuccess")["buildRemainingTime"], 97200 - 1000);
    }
}

// No floor above the 30th: a construction from a higher level is refused and changes nothing
// (the level once overflowed the duration into 0 s).
TEST_P(FunctionsTest, LevelsAboveThirtyStartNoConstruction) {
    Session s = login("phone");
    setCompanyLevel(s, 3);
    function(s, "startBuild");
    const std::int64_t started = clock.ms;
    for (int level : {31, 452000, 2147483647}) {
        SCOPED_TRACE(level);
        setCompanyLevel(s, level);
        clock.advanceSeconds(1);
        Reply r = post("/v1/functions/startBuild", json::object(), s.ticket);
        EXPECT_EQ(r.status, 400);
        EXPECT_EQ(r.errorCode(), "bad_value");
        json times = function(s, "getTimes");
        EXPECT_EQ(times["buildStartTime"], json({{"Value", started}}));
        EXPECT_EQ(times["buildRemainingTime"], 2000 - (clock.ms - started) / 1000);
    }
}

// A collection inside the cool-down is answered with the time left and changes nothing: not
// the timer, not the record of calls.
TEST_P(FunctionsTest, CollectInsideTheCooldownChangesNothing) {
    std::vector<std::string> lines;
    std::mutex linesMutex;
    Settings logged = baseSettings();
    logged.log = [&](const std::string& line) {
        std::lock_guard lock(linesMutex);
        lines.push_back(line);
    };
    reopen(logged);
    Session s = login("phone");
    json first = function(s, "collectCoin");
    const std::int64_t collected = clock.ms;
    EXPECT_EQ(first["collectRemainingTime"], 60);
    clock.advanceSeconds(45);
    json early = function(s, "collectCoin");
    EXPECT_EQ(early["collectRemainingTime"], 15);
    EXPECT_EQ(early["lastCollectTime"], json({{"Value", collected}}));
    EXPECT_EQ(function(s, "getTimes")["collectRemainingTime"], 15);
    clock.advanceSeconds(15);
    json due = function(s, "collectCoin");
    EXPECT_EQ(due["collectRemainingTime"], 60);
    EXPECT_EQ(due["lastCollectTime"], json({{"Value", clock.ms.load()}}));

    reopen(baseSettings());  // writes the waiting call records
    EXPECT_EQ(rawColumn("SELECT COUNT(*) FROM events WHERE name = 'collectCoin'"),
              std::vector<std::string>{"2"});
    std::lock_guard lock(linesMutex);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) {
                                return l.find("collectCoin inside its cool-down (15 s left)") !=
                                           std::string::npos &&
                                       l.find(s.player) != std::string::npos;
                            }),
              1);
}

TEST_P(FunctionsTest, WithoutACompanyLevelTheBuildTimeIsLeftOut) {
    Session s = login("phone");
    ASSERT_EQ(write(s, "AllData", "not a record").status, 200);
    function(s, "startBuild");
    json r = function(s, "getTimes");
    EXPECT_FALSE(r.contains("buildRemainingTime"));
    EXPECT_TRUE(r.contains("buildStartTime"));
}

TEST_P(FunctionsTest, CallsAndGameEventsAreRecorded) {
    Session s = login("phone");
    function(s, "onLoginSuccess");
    function(s, "collectCoin");
    clock.advanceSeconds(60);
    function(s, "collectCoin");
    Reply posted =
        post("/v1/events",
             {{"events",
               {{{"name", "stage1_1"}, {"time", kStart - 5}}, {{"name", "construction_time"}}}}},
             s.ticket);
    ASSERT_EQ(posted.status, 200) << posted.raw;
    EXPECT_EQ(posted.body["accepted"], 2);
    auto names = rawColumn("SELECT name || ':' || source FROM events ORDER BY id");
    EXPECT_EQ(names, (std::vector<std::string>{"onLoginSuccess:function", "collectCoin:function",
                                               "collectCoin:function", "stage1_1:client",
                                               "construction_time:client"}));
    EXPECT_EQ(rawColumn("SELECT client_time FROM events WHERE name = 'stage1_1'"),
              std::vector<std::string>{std::to_string(kStart - 5)});
}

TEST_P(FunctionsTest, CallRecordsWaitingForTheirBatchAreWrittenWhenTheServiceCloses) {
    Session s = login("phone");
    function(s, "collectCoin");
    function(s, "startBuild");
    // A refused call records nothing.
    EXPECT_EQ(call("POST", "/v1/functions/noSuchFunction", "{}", s.ticket).status, 404);
    service.reset();
    EXPECT_EQ(rawColumn("SELECT name || ':' || player_id FROM events ORDER BY id"),
              (std::vector<std::string>{"collectCoin:" + s.player, "startBuild:" + s.player}));
}

CATCORP_BOTH_STORES(FunctionsTest);

}  // namespace
}  // namespace catcorp::server::testing
