/*
 * Converts between UTC milliseconds and the stored decimal stamp by shifting the epoch, scaling to
 * ticks and setting or masking the flag bits.
 */
#include "core/quit_stamp.h"

#include <charconv>

namespace catcorp {
namespace {

constexpr std::int64_t kMsFromYearOneTo1970 = 62135596800000LL;
constexpr std::uint64_t kLocalFlag = 0x8000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;

}  // namespace

std::string EncodeQuitStamp(std::int64_t utcMs) {
    auto ticks = static_cast<std::uint64_t>(utcMs + kMsFromYearOneTo1970) * 10000ULL;
    // The top bit makes the signed number negative: 0 ms is stored as "-8602016068854775808".
    auto encoded = static_cast<std::int64_t>((ticks & kTicksMask) | kLocalFlag);
    return std::to_string(encoded);
}

std::optional<std::int64_t> DecodeQuitStamp(std::string_view text) {
    std::int64_t encoded = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), encoded);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // Masking drops both top bits, and the division drops any part below a millisecond.
    std::uint64_t ticks = static_cast<std::uint64_t>(encoded) & kTicksMask;
    return static_cast<std::int64_t>(ticks / 10000ULL) - kMsFromYearOneTo1970;
}

}  // namespace catcorp
