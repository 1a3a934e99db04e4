/*
 * Turns spans, clock readings and a percentage into display text. The three span formatters first
 * round seconds to whole milliseconds, then cut out the units by remainder and division, so they
 * differ only in which larger units they keep or drop.
 */
#include "economy/time_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace catcorp {
namespace {

// A span is held to the millisecond, rounded to the nearest one, like the platform's time spans.
std::int64_t SpanMilliseconds(double seconds) {
    // NaN and infinity end here too, since llround has no usable result for them.
    if (!std::isfinite(seconds) || seconds <= 0) {
        return 0;
    }
    return std::llround(seconds * 1000.0);
}

std::string TwoDigits(std::int64_t value) {
    std::array<char, 32> buffer{};
    // Two is the least width, not a limit: 7 gives "07" and 100 gives "100".
    std::snprintf(buffer.data(), buffer.size(), "%02lld", static_cast<long long>(value));
    return buffer.data();
}

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

}  // namespace

std::string FormatSettlementTime(double seconds) {
    std::int64_t ms = SpanMilliseconds(seconds);
    // % and / bind equally, left to right: 90061 s loses its whole day first and gives "01:01:01".
    return TwoDigits(ms % kMsPerDay / kMsPerHour) + ":" +
           TwoDigits(ms % kMsPerHour / kMsPerMinute) + ":" +
           TwoDigits(ms % kMsPerMinute / kMsPerSecond);
}

std::string FormatConstructionCountdown(double seconds) {
    std::int64_t ms = SpanMilliseconds(seconds);
    // No day remainder is taken here, so 90061 s gives "25:01:01".
    return TwoDigits(ms / kMsPerHour) + ":" + TwoDigits(ms % kMsPerHour / kMsPerMinute) + ":" +
           TwoDigits(ms % kMsPerMinute / kMsPerSecond);
}

std::string FormatCollectCooldown(double seconds) {
    std::int64_t ms = SpanMilliseconds(seconds);
    return TwoDigits(ms % kMsPerHour / kMsPerMinute) + ":" +
           TwoDigits(ms % kMsPerMinute / kMsPerSecond);
}

std::string FormatClockTime(int hour, int minute, int second) {
    return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

std::string FormatLoadingPercent(float percent) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent);
    // to_chars writes no terminating zero, so the string has to stop at `end`.
    std::string text = ec == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
    return text + "%";
}

}  // namespace catcorp
