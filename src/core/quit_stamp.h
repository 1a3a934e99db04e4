#pragma once

// The instant of the last quit, kept in the preference "sysString" as the platform's 64-bit
// date encoding written in decimal: 100-ns ticks since 0001-01-01 UTC with the "local time"
// flag in the top bits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace catcorp {

std::string EncodeQuitStamp(std::int64_t utcMs);
// The UTC milliseconds of a stored stamp; no value when the text is not one.
std::optional<std::int64_t> DecodeQuitStamp(std::string_view text);

}  // namespace catcorp
