/*
 * Supplies the game's current time and day: the device's clock until a server time is known, then
 * that server time carried forward by the monotonic clock, so that changing the device's wall
 * clock no longer moves it.
 */
#include "core/server_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/clock.h"

namespace catcorp {

DateTime LocalNow(const Clock& clock) {
    return DateTime{clock.utcNowMs() + static_cast<std::int64_t>(clock.utcOffsetMinutes()) * 60000};
}

// On a device set to Korean time the two offsets cancel out and the result is plain utcNowMs().
double GetNow(const Clock& clock) {
    std::int64_t offsetMs = static_cast<std::int64_t>(clock.utcOffsetMinutes()) * 60000;
    return static_cast<double>(clock.utcNowMs() - kKoreaOffsetMs + offsetMs);
}

void TrustedTime::Sync(const Clock& device, double serverMs) {
    synced_ = true;
    serverMs_ = serverMs;
    monotonicAtSync_ = device.monotonicMs();
}

double TrustedTime::Now(const Clock& device) const {
    if (!synced_) {
        return GetNow(device);
    }
    // Real time only goes forward; a monotonic clock that was reset counts from the sync.
    const std::int64_t elapsed = std::max<std::int64_t>(0, device.monotonicMs() - monotonicAtSync_);
    return serverMs_ + static_cast<double>(elapsed);
}

std::int64_t KoreanDay(double serverMs) {
    const auto korean = static_cast<std::int64_t>(std::floor(serverMs)) + kKoreaOffsetMs;
    constexpr std::int64_t kDayMs = 86'400'000;
    // Integer division rounds toward zero, so negative values are rounded down by hand: -1 gives
    // day -1, not day 0.
    return korean >= 0 ? korean / kDayMs : -((-korean + kDayMs - 1) / kDayMs);
}

std::string FormatDateTime(DateTime value) {
    // The offset is 0 because wallMs already contains it, as LocalNow shows.
    LocalDateTime t = toLocal(value.wallMs, 0);
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second);
    return buffer.data();
}

}  // namespace catcorp
