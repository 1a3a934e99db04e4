#pragma once

#include <string>

namespace catcorp {

// The time texts of the core screens, kept together so every screen writes time the same way.
// Spans are given in seconds; a negative span (a clock that ran past its end) shows as zero.

// Settlement dialog, time worked: hours, minutes and seconds components of the span, "00:00:00".
// Whole days are not shown (the hours component stays below 24).
std::string FormatSettlementTime(double seconds);

// Construction countdown: whole total hours (may exceed 23), minutes, seconds, "00:00:00".
std::string FormatConstructionCountdown(double seconds);

// Collect button cool-down: minutes and seconds components, "00:00".
std::string FormatCollectCooldown(double seconds);

// Local wall-clock time "HH:mm:ss", 24-hour; the daily reset compares it with "00:00:00".
std::string FormatClockTime(int hour, int minute, int second);

// Loading gauge: the percentage in its shortest form followed by "%", "75%".
std::string FormatLoadingPercent(float percent);

}  // namespace catcorp
