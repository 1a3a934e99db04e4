#include "platform/backend/make_client.h"

#include <filesystem>

#include "platform/backend/in_process_transport.h"

namespace catcorp::backend {

std::variant<std::unique_ptr<BackendClient>, Error> makeBackendClient(const BackendConfig& config,
                                                                      MainThreadQueue& mainThread) {
    std::shared_ptr<Transport> transport;
    if (!config.serverUrl.empty()) {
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
    return std::unique_ptr<BackendClient>(
        std::make_unique<Client>(std::move(transport), mainThread, config.client));
}

}  // namespace catcorp::backend
