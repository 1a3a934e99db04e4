#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace catcorp::server {

// The game's calendar is Korean (UTC+9): a new day starts at 15:00 UTC.
inline constexpr std::int64_t kKoreaOffsetMs = 9LL * 3600 * 1000;
inline constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// Days since 1970-01-01 on the Korean calendar for an instant in ms since 1970.
std::int64_t koreanDay(std::int64_t ms);

// The highest company level the game has: its tower has 30 floors.
inline constexpr std::int64_t kMaxCompanyLevel = 30;

// Seconds to build the floor that company level `level` owns, counted from the level-up:
// 5 × L² × (20 × L + 60) with L = level − 1 the level before it, and none for the first floors
// (levels 1 and 2: the game shows the second floor at once), exactly as the game counts it on a
// level-up and on a rebuild. Nothing for a level above kMaxCompanyLevel (no such floor).
std::optional<std::int64_t> buildDurationSeconds(std::int64_t level);

// Whole seconds left of a span of `durationSeconds` begun at `startMs`, at `nowMs`; never
// negative. Seconds are cut to whole numbers before the difference, as the game does.
std::int64_t remainingSeconds(std::int64_t startMs, std::int64_t durationSeconds,
                              std::int64_t nowMs);

// The company level in an "AllData" document (a JSON array of one object with "CompanyLevel",
// a number or a text holding one). Nothing when the document has none.
std::optional<std::int64_t> companyLevelOf(const std::string& allData);

// The attendance document kept under the user-data key "daily": where the player is in the
// 7-day and the 30-day reward cycles, and when the last day was counted.
struct Attendance {
    std::int64_t weekRound = 1;
    std::int64_t weekDay = 0;  // 0 = no day counted yet
    std::int64_t monthRound = 1;
    std::int64_t monthDay = 0;
    std::optional<std::int64_t> lastLogin;  // ms of the login that counted the last day
};

// Reads a "daily" document. A missing or unreadable one starts the cycles afresh.
Attendance parseAttendance(const std::optional<std::string>& text);
std::string attendanceText(const Attendance& a);

// Whether a login at `nowMs` is the first of its Korean day for this document.
bool firstLoginOfDay(const Attendance& a, std::int64_t nowMs);
// Counts one more attendance day at `nowMs`: the day numbers move on, wrapping 7 → 1 and
// 30 → 1 with the round counted up.
Attendance countAttendanceDay(Attendance a, std::int64_t nowMs);

}  // namespace catcorp::server
