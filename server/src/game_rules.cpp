/*
 * Holds the time and attendance arithmetic behind the server functions, with no storage or clock
 * of its own: callers pass in the current time and the stored document text. Documents are parsed
 * without exceptions, and unreadable input becomes an empty result or a fresh attendance. For a
 * login, the attendance is parsed, tested with `firstLoginOfDay`, advanced by `countAttendanceDay`
 * only if that is true, and turned back into text.
 */
#include "game_rules.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace catcorp::server {

namespace {
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division cuts toward zero, so a negative inexact quotient is lowered by one: -1 /
    // 86400000 gives 0, corrected to -1. `b` must not be zero.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A number, or a text holding a number, as the game writes its documents.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& v) {
    if (v.is_number_integer())
        return v.get<std::int64_t>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The bound keeps the cast in range and stays below 2^53, where doubles still hold every
        // whole number. A fraction is cut toward zero: 2.9 gives 2.
        if (std::isfinite(d) && std::abs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
        return std::nullopt;
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        double d = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        // The number must use up the whole text, so "12a" and an empty text give nothing.
        if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(d) &&
            std::abs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}
}  // namespace

std::int64_t koreanDay(std::int64_t ms) {
    // 54000000 ms (15:00 UTC on the first day) plus the offset is exactly 86400000, so day 1; one
    // millisecond earlier is still day 0.
    return floorDiv(ms + kKoreaOffsetMs, kDayMs);
}

std::optional<std::int64_t> buildDurationSeconds(std::int64_t level) {
    if (level > kMaxCompanyLevel)
        return std::nullopt;  // also keeps the product below far from overflowing
    if (level <= 2)
        return 0;  // the second floor is built on the level-up's next frame
    std::int64_t l = level - 1;
    // Level 3 gives l = 2: 5 * 4 * 100 = 2000 seconds.
    return 5 * l * l * (20 * l + 60);
}

std::int64_t remainingSeconds(std::int64_t startMs, std::int64_t durationSeconds,
                              std::int64_t nowMs) {
    // Each instant is cut separately: a 10 s span begun at 1999 ms has 10 + 1 - 2 = 9 s left at
    // 2000 ms.
    std::int64_t left = durationSeconds + startMs / 1000 - nowMs / 1000;
    return left > 0 ? left : 0;
}

std::optional<std::int64_t> companyLevelOf(const std::string& allData) {
    auto j = nlohmann::json::parse(allData, nullptr, false);
    if (j.is_array() && !j.empty())
        j = j.front();
    if (!j.is_object())
        return std::nullopt;
    auto it = j.find("CompanyLevel");
    if (it == j.end())
        return std::nullopt;
    auto level = wholeNumber(*it);
    // A level above the highest is passed on, which lets `startBuild` refuse it with its own
    // error.
    if (!level || *level < 1)
        return std::nullopt;
    return level;
}

Attendance parseAttendance(const std::optional<std::string>& text) {
    Attendance fresh;
    if (!text)
        return fresh;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object())
        return fresh;
    Attendance a;
    auto member = [&](const char* key, std::int64_t min,
                      std::int64_t max) -> std::optional<std::int64_t> {
        auto it = j.find(key);
        if (it == j.end())
            return std::nullopt;
        auto v = wholeNumber(*it);
        if (!v || *v < min || *v > max)
            return std::nullopt;
        return v;
    };
    auto wr = member("week-round", 1, INT32_MAX), wd = member("week-day", 0, 7);
    auto mr = member("month-round", 1, INT32_MAX), md = member("month-day", 0, 30);
    // The four counters stand or fall together: one missing or out of range restarts both cycles.
    // An unreadable "last-login" only leaves that field empty, so the next login counts as a first
    // one.
    if (!wr || !wd || !mr || !md)
        return fresh;
    a.weekRound = *wr;
    a.weekDay = *wd;
    a.monthRound = *mr;
    a.monthDay = *md;
    if (auto it = j.find("last-login"); it != j.end())
        a.lastLogin = wholeNumber(*it);
    return a;
}

std::string attendanceText(const Attendance& a) {
    nlohmann::json j = {{"week-round", a.weekRound},
                        {"week-day", a.weekDay},
                        {"month-round", a.monthRound},
                        {"month-day", a.monthDay}};
    if (a.lastLogin)
        j["last-login"] = *a.lastLogin;
    return j.dump();
}

bool firstLoginOfDay(const Attendance& a, std::int64_t nowMs) {
    if (!a.lastLogin)
        return true;
    // With today = 100, a last day of 101 is tolerated and not counted again, while 102 is
    // counted.
    std::int64_t today = koreanDay(nowMs), last = koreanDay(*a.lastLogin);
    // A last day more than a day ahead of the server's clock cannot be real (a document written
    // by a device with a wrong clock): count today rather than lock the player out until then.
    return today > last || last > today + 1;
}

Attendance countAttendanceDay(Attendance a, std::int64_t nowMs) {
    if (++a.weekDay > 7) {
        a.weekDay = 1;
        ++a.weekRound;
    }
    if (++a.monthDay > 30) {
        a.monthDay = 1;
        ++a.monthRound;
    }
    // This is what makes `firstLoginOfDay` answer false for the rest of the day.
    a.lastLogin = nowMs;
    return a;
}

}  // namespace catcorp::server
