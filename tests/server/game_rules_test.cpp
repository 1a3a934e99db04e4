// The rules behind the server functions' answers, checked without a store.
#include <gtest/gtest.h>

#include "game_rules.h"
#include "json_input.h"

namespace catcorp::server {
namespace {

// Calls the rule and input-checking functions directly with fixed values and compares what they
// return. Times are passed in as milliseconds, so no clock or service takes part. The tests share
// no state and can run in any order, and the table-driven ones print the input of a failing case.
TEST(GameRules, KoreanDayTurnsAtFifteenUtc) {
    // 2026-03-01 15:00:00 UTC is 2026-03-02 00:00 in Korea.
    const std::int64_t midnight = 1772377200000;
    EXPECT_EQ(koreanDay(midnight) - koreanDay(midnight - 1), 1);
    EXPECT_EQ(koreanDay(midnight + kDayMs - 1), koreanDay(midnight));
    // Before 1970 in UTC the days still count down, not toward zero.
    EXPECT_EQ(koreanDay(-kKoreaOffsetMs), 0);
    EXPECT_EQ(koreanDay(-kKoreaOffsetMs - 1), -1);
}

TEST(GameRules, RemainingSecondsCutMillisecondsBeforeSubtracting) {
    struct Case {
        std::int64_t start, duration, now, left;
    };
    // Both times are cut to whole seconds first. From 10'999 to 11'000 only 1 ms passes, yet 11 -
    // 10 counts as a full second and leaves 59. At 69'999 the sum is 60 - (69 - 10) = 1, and long
    // after the end the result stays at 0 instead of going negative.
    const Case cases[] = {
        {10'000, 60, 10'000, 60}, {10'999, 60, 11'000, 59}, {10'000, 60, 70'999, 0},
        {10'000, 60, 69'999, 1},  {10'000, 60, 500'000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(remainingSeconds(c.start, c.duration, c.now), c.left) << c.start << " " << c.now;
}

TEST(GameRules, CompanyLevelIsReadFromTheAccountRecord) {
    struct Case {
        const char* doc;
        std::optional<std::int64_t> level;
    };
    // A level may be a number, a numeric string or a whole float, in an array or a bare object.
    // Zero, text, a missing field and unparsable input give no level rather than a default.
    const Case cases[] = {
        {R"([{"CompanyLevel":7,"CoinAmount":1.5}])", 7},
        {R"([{"CompanyLevel":"12"}])", 12},
        {R"([{"CompanyLevel":3.0}])", 3},
        {R"({"CompanyLevel":4})", 4},
        {R"([{"CompanyLevel":0}])", std::nullopt},
        {R"([{"CompanyLevel":"high"}])", std::nullopt},
        {R"([{"CoinAmount":1}])", std::nullopt},
        {"[]", std::nullopt},
        {"", std::nullopt},
        {"[{", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(companyLevelOf(c.doc), c.level) << c.doc;
}

TEST(GameRules, AttendanceDocumentsSurviveAndBrokenOnesStartAfresh) {
    Attendance a = countAttendanceDay(parseAttendance(std::nullopt), 1000);
    Attendance back = parseAttendance(attendanceText(a));
    EXPECT_EQ(back.weekDay, 1);
    EXPECT_EQ(back.monthDay, 1);
    EXPECT_EQ(back.lastLogin, 1000);

    for (const char* broken : {"", "[1]", R"({"week-round":1})",
                               R"({"week-round":1,"week-day":9,"month-round":1,"month-day":1})",
                               R"({"week-round":0,"week-day":1,"month-round":1,"month-day":1})"}) {
        // Week day 0 means that nothing is counted yet, so the next counted day becomes day 1.
        Attendance f = parseAttendance(std::string(broken));
        EXPECT_EQ(f.weekDay, 0) << broken;
        EXPECT_FALSE(f.lastLogin.has_value()) << broken;
        EXPECT_TRUE(firstLoginOfDay(f, 0)) << broken;
    }
    // A last login from far in the future (a device with a wrong clock) does not lock the player
    // out of attendance.
    Attendance future = a;
    future.lastLogin = 1000 + 10 * kDayMs;
    EXPECT_TRUE(firstLoginOfDay(future, 1000 + kDayMs));
}

TEST(RequestInput, NestingDepthIgnoresBracketsInsideStrings) {
    struct Case {
        const char* text;
        std::size_t depth;
    };
    // An escaped quote does not end a string, but the quote after an escaped backslash does, so
    // the brackets after "\\" count and give 3. Surplus closing brackets must not push the depth
    // below zero, or the last case would miss its 1.
    const Case cases[] = {
        {"{}", 1},
        {R"({"a":[{}]})", 3},
        {R"({"a":"[[[[{{{"})", 1},
        {R"({"a":"\"[[["})", 1},
        {R"(["\\",[[]]])", 3},
        {"", 0},
        {"]]]]{", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jsonNestingDepth(c.text), c.depth) << c.text;
}

TEST(RequestInput, KeyAndNameCharacters) {
    EXPECT_TRUE(validKey("AllData", 64));
    EXPECT_TRUE(validKey("a-b_C9", 64));
    EXPECT_FALSE(validKey("a.b", 64));
    // The second argument is the greatest length allowed: three characters do not fit in 2.
    EXPECT_FALSE(validKey("abc", 2));
    EXPECT_TRUE(validName("stage1_1", 64));
    EXPECT_TRUE(validName("shop.open:gem", 64));
    EXPECT_FALSE(validName("stage 1", 64));
}

}  // namespace
}  // namespace catcorp::server
