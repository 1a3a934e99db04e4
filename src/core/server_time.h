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

// The game's time of record: the server's time at the last sync, carried on by the device's
// real elapsed time. A device clock moved forward or back, while playing or before a resume,
// pays or takes nothing. Before the first sync it is the device's own GetNow.
class TrustedTime {
  public:
    // `serverMs`: the server's time now, on its time base.
    void Sync(const Clock& device, double serverMs);
    bool synced() const { return synced_; }
    double Now(const Clock& device) const;

  private:
    bool synced_ = false;
    double serverMs_ = 0;
    std::int64_t monotonicAtSync_ = 0;
};

// The Korean day (days since 1970-01-01 in Korea) of an instant on the server's time base: the
// day by which the server counts attendance and the daily reset runs.
std::int64_t KoreanDay(double serverMs);

// "yyyy-MM-dd HH:mm:ss".
std::string FormatDateTime(DateTime value);

}  // namespace catcorp
