#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catcorp/server/http_types.h"
#include "catcorp/server/result.h"
#include "catcorp/server/settings.h"
#include "event_log.h"
#include "progress_cache.h"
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
    int shard = 0;                             // where that player's progress is kept
    // Answered from memory or not at all (kNotInMemory): on a connection's loop thread, which
    // never waits on the store.
    bool memoryOnly = false;
};

inline constexpr const char* kNotInMemory = "not_in_memory";

// What the endpoints share: settings, storage and the clock.
struct Backend {
    Settings settings;
    // Players, devices, sessions, accounts and events, and the progress of shard 0's players.
    std::unique_ptr<Storage> storage;
    // The progress of the players of shards 1 and on (SQLite with sqliteShards > 1).
    std::vector<std::unique_ptr<Storage>> shards;
    SessionCache sessions;
    // Players' documents lately read (SQLite only, where this server alone writes them).
    std::optional<ProgressCache> documents;
    // Declared last: it is closed (and writes its last records) before the storage.
    std::unique_ptr<EventLog> events;

    std::int64_t now() const { return settings.clock ? settings.clock() : systemClockMs(); }
    // The store of a player's documents and timers (its shard as recorded at its creation).
    Storage& progress(int shard) {
        return shard <= 0 || static_cast<std::size_t>(shard) > this->shards.size()
                   ? *storage
                   : *this->shards[static_cast<std::size_t>(shard) - 1];
    }
    // The shard a new player's progress goes to: a stable hash of its id over the configured
    // shards.
    int shardForNewPlayer(const std::string& player) const;
    bool knownTitle(const std::string& title) const {
        return title == settings.productionTitleId || title == settings.testTitleId;
    }
};

// The SQLite shard files of the players' progress (catcorp-1.sqlite3 and on), opened after
// catcorp.sqlite3 (`directory`); none on PostgreSQL.
Result<std::vector<std::unique_ptr<Storage>>> openProgressShards(const Settings& settings,
                                                                 Storage& directory);

// Endpoints. Each returns the answer object (without "serverTime", added by the service) or
// an error. `call.player` is set for the ones that need a session.
Result<json> loginDevice(Backend& b, Call& call, const json& body);
Result<json> loginLinked(Backend& b, Call& call, const json& body);
Result<json> accountRegister(Backend& b, Call& call, const json& body);
Result<json> accountSignin(Backend& b, Call& call, const json& body);
Result<json> accountLink(Backend& b, Call& call, const json& body);
Result<json> readUserData(Backend& b, Call& call);
// The answer's body to "GET /v1/userdata" when the session and the documents are in memory
// (`call` split and memoryOnly); nothing otherwise, and for any answer but the documents.
std::optional<std::string> documentsAnswerFromMemory(Backend& b, Call& call);
// JSON text as every answer is written.
inline std::string dumpAnswer(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}
Result<json> writeUserData(Backend& b, Call& call, const json& body);
Result<json> runFunction(Backend& b, Call& call, const std::string& name, const json& body);
Result<json> postEvents(Backend& b, Call& call, const json& body);

// The request log line: UTC time, player id ("-" when none), method, path, status, duration.
std::string requestLogLine(std::int64_t now, const std::string& player, const std::string& method,
                           const std::string& path, int status, double ms);

// Resolves "Authorization: Bearer <ticket>" to a player id and its shard.
struct SignedIn {
    std::string player;
    int shard = 0;
};
Result<SignedIn> authenticate(Backend& b, const Call& call);
// The signed-in player's shard when the request's session is remembered (no storage read):
// where the request can run whole on that shard's writer.
std::optional<int> rememberedShard(Backend& b, const Request& request, std::int64_t now);

// Refuses a request that names a player other than the signed-in one.
Status checkPlayerNamed(const Call& call, const std::optional<std::string>& named);

}  // namespace catcorp::server
