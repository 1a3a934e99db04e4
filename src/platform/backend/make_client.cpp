/*
 * Decides whether the client talks to a server over HTTP or to one embedded in the game, and
 * builds it. attachHostBackend() gathers the settings and hands the engine a factory, which calls
 * makeBackendClient() and turns its Error into a text and a null client.
 */
#include "platform/backend/make_client.h"

#include <cstdlib>
#include <filesystem>

#include "platform/backend/in_process_transport.h"
#include "platform/engine.h"

namespace catcorp::backend {

std::variant<std::unique_ptr<BackendClient>, Error> makeBackendClient(const BackendConfig& config,
                                                                      MainThreadQueue& mainThread) {
    std::shared_ptr<Transport> transport;
    if (!config.serverUrl.empty()) {
        // Nothing connects yet: a malformed or unreachable address shows up when a request is
        // sent.
        transport = std::make_shared<HttpTransport>(config.serverUrl, config.http);
    } else {
        if (config.dataDir.empty()) {
            return Error{0, "bad_config", "no server URL and no data folder for the save"};
        }
        auto dir = (std::filesystem::path(config.dataDir) / "backend").string();
        auto opened = InProcessTransport::open(dir);
        if (auto* error = std::get_if<Error>(&opened))
            return *error;
        transport = std::get<std::shared_ptr<InProcessTransport>>(std::move(opened));
    }
    ClientOptions options = config.client;
    // The saves not yet acknowledged outlive the run in the data folder, whichever the server.
    if (options.journalFile.empty() && !config.dataDir.empty()) {
        options.journalFile = std::filesystem::path(config.dataDir) / "pending_saves.json";
    }
    return std::unique_ptr<BackendClient>(
        std::make_unique<Client>(std::move(transport), mainThread, options));
}

void attachHostBackend(Engine& engine, const std::string& serverUrl) {
    BackendConfig config;
    config.serverUrl = serverUrl;
    // The argument wins over the environment; when both are empty the embedded server is used.
    if (const char* url = std::getenv("CATCORP_SERVER_URL"); config.serverUrl.empty() && url) {
        config.serverUrl = url;
    }
    config.dataDir = engine.dataDir().string();
    MainThreadQueue* queue = &engine.queue();
    // The configuration is copied because it is local to this function. The queue is held by
    // pointer and the client keeps a reference to it, so it must outlive both.
    engine.attachBackend([config, queue](std::string& error) {
        auto made = makeBackendClient(config, *queue);
        if (auto* client = std::get_if<std::unique_ptr<BackendClient>>(&made)) {
            return std::move(*client);
        }
        error = std::get<Error>(made).message;
        return std::unique_ptr<BackendClient>();
    });
}

}  // namespace catcorp::backend
