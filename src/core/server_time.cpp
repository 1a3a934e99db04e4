#include "core/server_time.h"

#include <array>
#include <cstdio>

#include "platform/clock.h"

namespace catcorp {

DateTime LocalNow(const Clock& clock) {
    return DateTime{clock.utcNowMs() + static_cast<std::int64_t>(clock.utcOffsetMinutes()) * 60000};
}

double GetNow(const Clock& clock) {
    std::int64_t offsetMs = static_cast<std::int64_t>(clock.utcOffsetMinutes()) * 60000;
    return static_cast<double>(clock.utcNowMs() - kKoreaOffsetMs + offsetMs);
}

std::string FormatDateTime(DateTime value) {
    LocalDateTime t = toLocal(value.wallMs, 0);
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second);
    return buffer.data();
}

}  // namespace catcorp
