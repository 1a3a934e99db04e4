#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "catcorp/server/result.h"
#include "catcorp/server/settings.h"

namespace catcorp::server {

using nlohmann::json;

// Deepest nesting of arrays and objects in `text`, counted without parsing (strings and their
// escapes are skipped). Lets a request nested a million levels deep be refused before the
// parser sees it.
std::size_t jsonNestingDepth(std::string_view text);

// Parses a request body that must be one JSON object within the limits. An empty body is
// read as {}.
Result<json> parseObjectBody(std::string_view body, const Limits& limits);

// Typed field access for request objects. Errors are "bad_request" with the field named.
Result<std::string> requireText(const json& object, const char* key, std::size_t maxBytes,
                                bool allowEmpty = false);
Result<std::optional<std::string>> optionalText(const json& object, const char* key,
                                                std::size_t maxBytes);
Result<bool> optionalBool(const json& object, const char* key, bool fallback);
// Accepts a JSON integer (or a float with no fraction) within [min, max].
Result<std::int64_t> integerValue(const json& value, const std::string& what, std::int64_t min,
                                  std::int64_t max);

// Text that every back end can store: no NUL characters (nlohmann already rejects invalid
// UTF-8).
bool storableText(std::string_view text);

// User-data keys: 1..maxLength of [A-Za-z0-9_-].
bool validKey(std::string_view key, std::size_t maxLength);
// Event and function names: 1..maxLength of [A-Za-z0-9_.:-].
bool validName(std::string_view name, std::size_t maxLength);

}  // namespace catcorp::server
