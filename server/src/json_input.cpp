/*
 * Checks request text and JSON fields before request handlers act on them. A body passes a size
 * limit, then a nesting limit, then the parser, so each step bounds the work of the next. The
 * field readers take the parsed object and give back either a typed value or an Error whose
 * message names the field. Nothing is kept between calls.
 */
#include "json_input.h"

#include <cmath>

namespace catcorp::server {

// One pass with two flags: inside a string, brackets are ignored until an unescaped quote ends it.
// For {"a":[1,"]"]} the count goes 1, 2, skips the quoted bracket and falls back to 0, so the
// answer is 2. Bracket kinds are not matched with each other; that is left to the parser.
std::size_t jsonNestingDepth(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            continue;
        }
        switch (ch) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                deepest = std::max(deepest, ++depth);
                break;
            case ']':
            case '}':
                // The text may not be valid JSON yet, and an unmatched closing bracket would wrap
                // the unsigned count.
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

Result<json> parseObjectBody(std::string_view body, const Limits& limits) {
    if (body.size() > limits.maxBodyBytes)
        return Error{"body_too_large", "request body is larger than " +
                                           std::to_string(limits.maxBodyBytes) + " bytes"};
    // A body of nothing but JSON whitespace also counts as empty.
    bool blank = body.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (blank)
        return json::object();
    if (jsonNestingDepth(body) > limits.maxJsonDepth)
        return Error{"bad_json", "request body is nested too deeply"};
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
    // tested next.
    json j = json::parse(body.begin(), body.end(), nullptr, false);
    if (j.is_discarded())
        return Error{"bad_json", "request body is not valid JSON"};
    if (!j.is_object())
        return Error{"bad_json", "request body must be a JSON object"};
    return j;
}

bool storableText(std::string_view text) {
    return text.find('\0') == std::string_view::npos;
}

Result<std::optional<std::string>> optionalText(const json& object, const char* key,
                                                std::size_t maxBytes) {
    auto it = object.find(key);
    // A missing field and an explicit null are treated alike.
    if (it == object.end() || it->is_null())
        return std::optional<std::string>{};
    if (!it->is_string())
        return Error{"bad_request", std::string("\"") + key + "\" must be a string"};
    const auto& s = it->get_ref<const std::string&>();
    // Counts UTF-8 bytes, not characters.
    if (s.size() > maxBytes)
        return Error{"bad_request", std::string("\"") + key + "\" is longer than " +
                                        std::to_string(maxBytes) + " bytes"};
    if (!storableText(s))
        return Error{"bad_request", std::string("\"") + key + "\" contains a NUL character"};
    return std::optional<std::string>(s);
}

Result<std::string> requireText(const json& object, const char* key, std::size_t maxBytes,
                                bool allowEmpty) {
    auto v = optionalText(object, key, maxBytes);
    if (!v)
        return v.error();
    // A null field lands here too, since optionalText reads it as absent.
    if (!v.value())
        return Error{"bad_request", std::string("\"") + key + "\" is missing"};
    if (!allowEmpty && v.value()->empty())
        return Error{"bad_request", std::string("\"") + key + "\" is empty"};
    return std::move(*v.value());
}

Result<bool> optionalBool(const json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return fallback;
    if (!it->is_boolean())
        return Error{"bad_request", std::string("\"") + key + "\" must be true or false"};
    return it->get<bool>();
}

Result<std::int64_t> integerValue(const json& value, const std::string& what, std::int64_t min,
                                  std::int64_t max) {
    std::int64_t v = 0;
    if (value.is_number_integer()) {
        // Without this test 9223372036854775808 would convert to a negative number and be compared
        // with min and max as such.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return Error{"bad_request", what + " is out of range"};
        v = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        // The bounds lie just inside the 64-bit range (about 9.22e18), so the cast below is
        // defined. 3.0 passes as 3, while 3.5 and 1e19 are refused.
        if (!std::isfinite(d) || d != std::floor(d) || d < -9.0e18 || d > 9.0e18)
            return Error{"bad_request", what + " must be a whole number"};
        v = static_cast<std::int64_t>(d);
    } else {
        return Error{"bad_request", what + " must be a number"};
    }
    if (v < min || v > max)
        return Error{"bad_request", what + " is out of range"};
    return v;
}

namespace {
bool nameChars(std::string_view s, std::size_t maxLength, std::string_view extra) {
    if (s.empty() || s.size() > maxLength)
        return false;
    for (char ch : s) {
        bool alnum =
            (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        // Bytes of multi-byte UTF-8 characters fail both tests, so accepted names are plain ASCII.
        if (!alnum && extra.find(ch) == std::string_view::npos)
            return false;
    }
    return true;
}
}  // namespace

bool validKey(std::string_view key, std::size_t maxLength) {
    return nameChars(key, maxLength, "_-");
}
bool validName(std::string_view name, std::size_t maxLength) {
    return nameChars(name, maxLength, "_-.:");
}

}  // namespace catcorp::server
