/*
 * Maps the service's error codes to HTTP statuses through one fixed table.
 */
#include <string_view>

#include "api.h"

namespace catcorp::server {

int statusForError(const std::string& code) {
    // Built on the first call and shared afterwards. A code may appear once only, since the scan
    // stops at its first match.
    static const std::pair<std::string_view, int> table[] = {
        {"bad_json", 400},        {"bad_request", 400},      {"bad_key", 400},
        {"bad_title", 400},       {"bad_value", 400},        {"unauthorized", 401},
        {"bad_auth_code", 401},   {"bad_password", 401},     {"forbidden", 403},
        {"not_found", 404},       {"unknown_function", 404}, {"method_not_allowed", 405},
        {"account_exists", 409},  {"already_linked", 409},   {"body_too_large", 413},
        {"value_too_large", 413}, {"too_many_keys", 413},    {"too_many_events", 413},
        {"throttled", 429},       {"storage_error", 503},    {"storage_retry", 503},
    };
    for (const auto& [name, status] : table)
        if (name == code)
            return status;
    // Codes missing from the table, such as "internal" from hashPassword, answer 500, so a new
    // client error needs its own row.
    return 500;
}

}  // namespace catcorp::server
