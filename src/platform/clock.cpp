/*
 * Turns instants in milliseconds since 1970 into wall-clock fields and supplies a system clock and
 * a hand-driven one. toLocal adds the offset first, then splits the sum into whole days and the
 * milliseconds within the day, and the date comes from the day count alone. ManualClock keeps a
 * wall time and an elapsed time side by side; frames and the advance calls move both by the same
 * amount.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace catcorp {
namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant's algorithm.
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // The shift makes day 0 fall on 0000-03-01, so a leap day is the last day of its counted year.
    // For 1970-01-01, z = 0 gives era 4, yoe 369, doy 306 and mp 10, hence month 1, day 1, and the
    // year goes from 1969 to 1970.
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    auto doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned dd = doy - (153 * mp + 2) / 5 + 1;
    unsigned mm = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yy + (mm <= 2 ? 1 : 0));
    m = static_cast<int>(mm);
    d = static_cast<int>(dd);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division rounds toward zero, so an instant before 1970 needs one less: -1 ms gives day
    // -1 and, in toLocal, 86399999 ms of the day, 23:59:59.999.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

}  // namespace

std::string LocalDateTime::timeText() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
    return buf;
}

std::string LocalDateTime::dateText() const {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

LocalDateTime toLocal(std::int64_t utcMs, int utcOffsetMinutes) {
    std::int64_t localMs = utcMs + static_cast<std::int64_t>(utcOffsetMinutes) * 60'000;
    std::int64_t days = floorDiv(localMs, 86'400'000);
    std::int64_t msOfDay = localMs - days * 86'400'000;
    LocalDateTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(msOfDay / 3'600'000);
    t.minute = static_cast<int>(msOfDay / 60'000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    // 1970-01-01 was a Thursday.
    t.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);
    t.utcOffsetMinutes = utcOffsetMinutes;
    return t;
}

std::int64_t SystemClock::utcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::monotonicMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds and includes any daylight saving in force now: 32400 gives 540.
    return static_cast<int>(local.tm_gmtoff / 60);
}

ManualClock::ManualClock(std::int64_t startUtcMs, int utcOffsetMinutes)
    : nowMs_(startUtcMs), offsetMinutes_(utcOffsetMinutes) {}

void ManualClock::beginFrame(double dt) {
    // The base call comes first so that frameDelta() is right even when the clock does not follow
    // frames.
    Clock::beginFrame(dt);
    if (!followsFrames_ || dt <= 0.0)
        return;
    carryMs_ += dt * 1000.0;
    // The tolerance keeps three frames of 1/3 s from adding up to 999 ms.
    auto whole = static_cast<std::int64_t>(std::floor(carryMs_ + 1e-6));
    nowMs_ += whole;
    monotonicMs_ += whole;
    // The fraction is kept for later frames: three frames of 1/60 s move the clock by 16, 17 and
    // 17 ms. The tolerance can leave the carry a hair below zero, which the next frame absorbs.
    carryMs_ -= static_cast<double>(whole);
}

void ManualClock::advanceSeconds(double seconds) {
    advanceMs(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

}  // namespace catcorp
