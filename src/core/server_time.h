#pragma once

// The server speaks in milliseconds since 1970 UTC. The game reads them as Korean wall-clock
// date-times and compares them with the device's local wall clock; on a device set to Korean
// time the two agree.

#include <cstdint>
#include <string>

namespace catcorp {

class Clock;

// A wall-clock date and time, held as milliseconds since 1970-01-01 00:00 of that wall clock.
struct DateTime {
    std::int64_t wallMs = 0;
    auto operator<=>(const DateTime&) const = default;
};

inline constexpr std::int64_t kKoreaOffsetMs = 9LL * 3600 * 1000;

// 1970-01-01 09:00:00 plus the server's milliseconds.
inline DateTime ServerMsToDateTime(double serverMs) {
    return DateTime{static_cast<std::int64_t>(serverMs) + kKoreaOffsetMs};
}

// The device's local wall clock now.
DateTime LocalNow(const Clock& clock);

// Milliseconds on the server's time base: the UTC instant now minus the instant of
// 1970-01-01 09:00:00 in the device's time zone. Unrounded.
double GetNow(const Clock& clock);

// Seconds from a to b.
inline double SecondsBetween(DateTime a, DateTime b) {
    return static_cast<double>(b.wallMs - a.wallMs) / 1000.0;
}

// "yyyy-MM-dd HH:mm:ss".
std::string FormatDateTime(DateTime value);

}  // namespace catcorp
