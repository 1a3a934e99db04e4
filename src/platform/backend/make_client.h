#pragma once

#include "platform/host_only.h"

#include <memory>
#include <string>
#include <variant>

#include "platform/backend/client.h"
#include "platform/backend/http_transport.h"
#include "platform/backend_client.h"
#include "platform/main_thread_queue.h"

namespace catcorp {
class Engine;
}

namespace catcorp::backend {

struct BackendConfig {
    // "http://host:port" of a catcorp-server. Empty: the server runs inside the game.
    std::string serverUrl;
    // The player's data folder; the embedded server keeps its database in "<dataDir>/backend",
    // and the saves not yet acknowledged wait in "<dataDir>/pending_saves.json".
    std::string dataDir;
    ClientOptions client;
    HttpOptions http;
};

// The client the game uses, over HTTP when a URL is set, else over the embedded server.
std::variant<std::unique_ptr<BackendClient>, Error> makeBackendClient(const BackendConfig& config,
                                                                      MainThreadQueue& mainThread);

// What a host hands the game: the client of `serverUrl`, else of $CATCORP_SERVER_URL, else of
// the service embedded in the game on a save in the engine's data folder. Made on first use.
void attachHostBackend(Engine& engine, const std::string& serverUrl);

}  // namespace catcorp::backend
