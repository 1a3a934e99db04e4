/*
 * Turns members of parsed JSON into numbers, switches and text without throwing on odd data. The
 * Read functions look a member up through one helper that treats null as absent, then convert by
 * its JSON type, and strings go through the same parsers that bare text uses. The ReadMember
 * overloads build on these and add the difference between an absent member and a damaged one. The
 * int overload relies on the double one for its range check.
 */
#include "core/json_fields.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace catcorp {
namespace {

// The pointer leads into `object`, so it is good only while that document lives unchanged. A
// non-object gives null too, which lets callers pass any parsed value.
const ordered_json* Member(const ordered_json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

std::string_view Trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for a negative char, which bytes of UTF-8 text
    // can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The whole trimmed text must be a number: " +12.5 " gives 12.5 and "1e3" gives 1000, while
// "12abc" and blank text give no value.
std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters. The finite check is needed because from_chars
    // reads "inf" and "nan" as valid numbers.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Only the two words count, in any case and with spaces around them; "1" and "0" give no value.
std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

std::optional<double> ReadDouble(const ordered_json& object, std::string_view key) {
    const ordered_json* member = Member(object, key);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (member->is_number()) {
        double value = member->get<double>();
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    if (member->is_string()) {
        return ParseDouble(member->get_ref<const std::string&>());
    }
    return std::nullopt;
}

std::optional<int> ReadInt(const ordered_json& object, std::string_view key) {
    const ordered_json* member = Member(object, key);
    if (member != nullptr && member->is_number_integer()) {
        // A JSON integer is compared as 64 bits before narrowing, so 3000000000 gives no value
        // instead of wrapping.
        auto value = member->get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    }
    std::optional<double> value = ReadDouble(object, key);
    if (!value) {
        return std::nullopt;
    }
    // Fractions and numeric strings end here: "12.9" becomes 12 and -2.7 becomes -2. The limits
    // are tested before the cast, since casting a double that does not fit an int is undefined.
    double whole = std::trunc(*value);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

std::optional<std::string> ReadText(const ordered_json& object, std::string_view key) {
    const ordered_json* member = Member(object, key);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (member->is_string()) {
        // A string comes back as stored, untrimmed; numbers take their JSON form, so 5 reads "5"
        // and 5.0 reads "5.0".
        return member->get<std::string>();
    }
    if (member->is_boolean()) {
        return std::string(member->get<bool>() ? "true" : "false");
    }
    if (member->is_number()) {
        return member->dump();
    }
    return std::nullopt;
}

std::optional<bool> ReadBool(const ordered_json& object, std::string_view key) {
    const ordered_json* member = Member(object, key);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (member->is_boolean()) {
        return member->get<bool>();
    }
    if (member->is_string()) {
        return ParseBool(member->get_ref<const std::string&>());
    }
    return std::nullopt;
}

MemberRead ReadMember(const ordered_json& object, std::string_view key, const record::Range& range,
                      double& out) {
    // Presence is tested apart from the value, because ReadDouble answers the same for an absent
    // member and a null one. Here null counts as damage.
    if (!object.is_object() || !object.contains(key)) {
        return MemberRead::Missing;
    }
    // Null, an object, "lots", infinity: none is an amount.
    std::optional<double> value = ReadDouble(object, key);
    // Both bounds are inclusive.
    if (!value || *value < range.low || *value > range.high) {
        return MemberRead::Damaged;
    }
    out = *value;
    return MemberRead::Read;
}

MemberRead ReadMember(const ordered_json& object, std::string_view key, const record::Range& range,
                      int& out) {
    double value = 0;
    // The range applies before the fraction is cut: with a high of 10, 10.5 is Damaged although
    // its whole part would fit.
    MemberRead read = ReadMember(object, key, range, value);
    if (read != MemberRead::Read) {
        return read;
    }
    double whole = std::trunc(value);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        return MemberRead::Damaged;
    }
    out = static_cast<int>(whole);
    return MemberRead::Read;
}

MemberRead ReadMember(const ordered_json& object, std::string_view key, const record::Range& range,
                      std::string& out) {
    if (!object.is_object() || !object.contains(key)) {
        return MemberRead::Missing;
    }
    std::optional<std::string> text = ReadText(object, key);
    // The numeric bounds play no part for text. A Flag must also parse as a switch, so a stored 1
    // is Damaged while true passes as "true".
    if (!text || (range.kind == record::Range::Kind::Flag && !ParseBool(*text))) {
        return MemberRead::Damaged;
    }
    out = std::move(*text);
    return MemberRead::Read;
}

}  // namespace catcorp
