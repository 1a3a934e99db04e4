#pragma once

// Tolerant reading of saved documents. A member is read through its text form: a number
// written with or without a fraction, or a string holding the number, reads the same. A member
// that is absent, null or unreadable gives no value, and the caller falls back to the field's
// new-game value.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tables/record_ranges.h"

namespace catcorp {

using ordered_json = nlohmann::ordered_json;

std::optional<double> ReadDouble(const ordered_json& object, std::string_view key);
// Whole part of the number (toward zero); no value when it does not fit an int.
std::optional<int> ReadInt(const ordered_json& object, std::string_view key);
std::optional<std::string> ReadText(const ordered_json& object, std::string_view key);
// "True", "true", "TRUE" ... and JSON booleans.
std::optional<bool> ReadBool(const ordered_json& object, std::string_view key);

// A member read against its record table's range (core/tables/record_ranges.h): absent, read
// into `out`, or present but of the wrong type or out of range (damage; `out` untouched).
enum class MemberRead { Missing, Read, Damaged };
MemberRead ReadMember(const ordered_json& object, std::string_view key, const record::Range& range,
                      double& out);
MemberRead ReadMember(const ordered_json& object, std::string_view key, const record::Range& range,
                      int& out);
MemberRead ReadMember(const ordered_json& object, std::string_view key, const record::Range& range,
                      std::string& out);

// The same parsing for a bare text (a user-data value or a server answer's member text).
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

// The text of a saved list: a JSON array of every record as `toJson(record)` writes it.
template <typename T, typename ToJsonFn>
std::string ListText(const std::vector<T>& list, ToJsonFn toJson) {
    ordered_json array = ordered_json::array();
    for (const auto& record : list) {
        array.push_back(toJson(record));
    }
    return array.dump();
}

// How stored switches are written: "True"/"False".
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace catcorp
