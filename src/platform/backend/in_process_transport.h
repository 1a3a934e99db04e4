#pragma once

#include "platform/host_only.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/backend/transport.h"
#include "platform/backend_client.h"

namespace catcorp::server {
class Service;
}

namespace catcorp::backend {

// Runs the game's own server inside the game: each request goes straight to the service's
// handler, which keeps its data in a SQLite file. This is what the game uses when no server
// URL is configured, so it plays with no separate server.
class InProcessTransport final : public Transport {
  public:
    explicit InProcessTransport(std::shared_ptr<server::Service> service);
    ~InProcessTransport() override;

    // Opens (or creates) the embedded server's database in `dataDir`. `clock` (ms since 1970)
    // replaces the system clock when given.
    static std::variant<std::shared_ptr<InProcessTransport>, Error> open(
        const std::string& dataDir, std::function<std::int64_t()> clock = {});

    WireResponse send(const WireRequest& request) override;

    server::Service& service() { return *service_; }

  private:
    std::shared_ptr<server::Service> service_;
};

}  // namespace catcorp::backend
