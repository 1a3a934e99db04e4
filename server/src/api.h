#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "catcorp/server/http_types.h"
#include "catcorp/server/result.h"
#include "catcorp/server/settings.h"
#include "event_log.h"
#include "session_cache.h"
#include "storage.h"

namespace catcorp::server {

using nlohmann::json;

// HTTP status for each error code the service answers with.
int statusForError(const std::string& code);

// One request on its way through the service.
struct Call {
    const Request& request;
    std::string path;                          // without the query
    std::map<std::string, std::string> query;  // decoded query parameters
    std::int64_t now = 0;                      // server time, read once per request
    std::string player;                        // the signed-in player, once authenticated
};

// What the endpoints share: settings, storage and the clock.
struct Backend {
    Settings settings;
    std::unique_ptr<Storage> storage;
    SessionCache sessions;
    // Declared last: it is closed (and writes its last records) before the storage.
    std::unique_ptr<EventLog> events;

    std::int64_t now() const { return settings.clock ? settings.clock() : systemClockMs(); }
    bool knownTitle(const std::string& title) const {
        return title == settings.productionTitleId || title == settings.testTitleId;
    }
};

// Endpoints. Each returns the answer object (without "serverTime", added by the service) or
// an error. `call.player` is set for the ones that need a session.
Result<json> loginDevice(Backend& b, Call& call, const json& body);
Result<json> loginLinked(Backend& b, Call& call, const json& body);
Result<json> accountRegister(Backend& b, Call& call, const json& body);
Result<json> accountSignin(Backend& b, Call& call, const json& body);
Result<json> accountLink(Backend& b, Call& call, const json& body);
Result<json> readUserData(Backend& b, Call& call);
Result<json> writeUserData(Backend& b, Call& call, const json& body);
Result<json> runFunction(Backend& b, Call& call, const std::string& name, const json& body);
Result<json> postEvents(Backend& b, Call& call, const json& body);

// The request log line: UTC time, player id ("-" when none), method, path, status, duration.
std::string requestLogLine(std::int64_t now, const std::string& player, const std::string& method,
                           const std::string& path, int status, double ms);

// Resolves "Authorization: Bearer <ticket>" to a player id.
Result<std::string> authenticate(Backend& b, const Call& call);

// Refuses a request that names a player other than the signed-in one.
Status checkPlayerNamed(const Call& call, const std::optional<std::string>& named);

}  // namespace catcorp::server
