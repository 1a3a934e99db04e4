/*
 * Checks how UTC milliseconds become local date and time, and how the two clocks report time. The
 * conversion is tested on fixed instants, then the manual clock is driven through frames and jumps
 * with the expected instant worked out by hand. The system clock can only be held to plausible
 * ranges.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace catcorp {
namespace {

TEST(LocalTime, BreaksUtcIntoWallClockAtAnOffset) {
    // Offsets are minutes east of UTC, and weekdays count from Sunday as 0, so Thursday 1 January
    // 1970 is 4. The -1 row needs rounding down: rounding toward zero would put it in 1970.
    struct Case {
        std::int64_t utcMs;
        int offset;
        const char* date;
        const char* time;
        int weekday;
    } cases[] = {
        {0, 0, "1970-01-01", "00:00:00", 4},
        {1'767'225'600'000, 540, "2026-01-01", "09:00:00", 4},  // Seoul
        {1'767'193'200'000, 540, "2026-01-01", "00:00:00",
         4},  // local midnight, UTC the day before
        {1'767'193'199'999, 540, "2025-12-31", "23:59:59", 3},
        {1'709'208'000'000, 0, "2024-02-29", "12:00:00", 4},     // leap day
        {1'709'208'000'000, -600, "2024-02-29", "02:00:00", 4},  // Hawaii
        {-1, 0, "1969-12-31", "23:59:59", 3},
        {951'825'600'000, 330, "2000-02-29", "17:30:00", 2},  // half-hour zone, century leap year
    };
    for (const auto& c : cases) {
        LocalDateTime t = toLocal(c.utcMs, c.offset);
        EXPECT_EQ(t.dateText(), c.date) << c.utcMs;
        EXPECT_EQ(t.timeText(), c.time) << c.utcMs;
        EXPECT_EQ(t.weekday, c.weekday) << c.utcMs;
        EXPECT_EQ(t.utcOffsetMinutes, c.offset);
    }
    EXPECT_EQ(toLocal(1'767'225'600'123, 0).millisecond, 123);
}

TEST(ManualClockTest, JumpsAndFollowsFrames) {
    ManualClock clock(1'767'193'200'000 - 1000, 540);  // one second before Seoul midnight
    EXPECT_EQ(clock.localNow().timeText(), "23:59:59");
    // Frames move it by their length; thirds of a second add up without drift.
    for (int i = 0; i < 3; ++i)
        clock.beginFrame(1.0 / 3.0);
    // Cutting each frame to 333 whole milliseconds would end at 999 and miss midnight.
    EXPECT_EQ(clock.utcNowMs(), 1'767'193'200'000);
    EXPECT_EQ(clock.localNow().timeText(), "00:00:00");
    EXPECT_DOUBLE_EQ(clock.frameDelta(), 1.0 / 3.0);

    clock.advanceHours(8);
    EXPECT_EQ(clock.localNow().timeText(), "08:00:00");
    clock.advanceSeconds(0.25);
    EXPECT_EQ(clock.utcNowMs(), 1'767'193'200'000 + 8 * 3'600'000 + 250);

    clock.setFollowsFrames(false);
    clock.beginFrame(10.0);
    // Once it stops following frames, the ten-second frame still sets frameDelta but leaves the
    // time alone.
    EXPECT_EQ(clock.utcNowMs(), 1'767'193'200'000 + 8 * 3'600'000 + 250);
    EXPECT_DOUBLE_EQ(clock.frameDelta(), 10.0);
    clock.setUtcOffsetMinutes(0);
    // Dropping the nine-hour offset turns 08:00 into 23:00 of the day before.
    EXPECT_EQ(clock.localNow().timeText(), "23:00:00");
}

TEST(SystemClockTest, AgreesWithTheOffsetItReports) {
    SystemClock clock;
    std::int64_t now = clock.utcNowMs();
    EXPECT_GT(now, 1'700'000'000'000);  // after 2023: a real clock, not zero
    int offset = clock.utcOffsetMinutes();
    EXPECT_GE(offset, -12 * 60);
    EXPECT_LE(offset, 14 * 60);
}

}  // namespace
}  // namespace catcorp
