/*
 * Answers requests by a direct call to the service on the caller's thread, translating the request
 * and the answer between the client's types and the server's. open() prepares the folder and the
 * service first, and reports a failure as an Error with status 0.
 */
#include "platform/backend/in_process_transport.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "catcorp/server/http_types.h"
#include "catcorp/server/service.h"
#include "catcorp/server/settings.h"

namespace catcorp::backend {

InProcessTransport::InProcessTransport(std::shared_ptr<server::Service> service)
    : service_(std::move(service)) {}

InProcessTransport::~InProcessTransport() = default;

std::variant<std::shared_ptr<InProcessTransport>, Error> InProcessTransport::open(
    const std::string& dataDir, std::function<std::int64_t()> clock) {
    std::error_code ec;
    // A folder that already exists is not an error, so later runs pass here too.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        return Error{0, "storage_unavailable",
                     "cannot create the save folder " + dataDir + ": " + ec.message()};
    }
    server::Settings settings;
    settings.dataDir = dataDir;
    // Without a clock the default in Settings stays.
    if (clock)
        settings.clock = std::move(clock);
    auto opened = server::Service::open(std::move(settings));
    if (!opened)
        return Error{0, opened.error().code, opened.error().message};
    return std::make_shared<InProcessTransport>(
        std::shared_ptr<server::Service>(std::move(opened).value()));
}

WireResponse InProcessTransport::send(const WireRequest& request) {
    server::Request r;
    r.method = request.method;
    r.path = request.path;
    r.body = request.body;
    if (!request.bearer.empty())
        r.headers["Authorization"] = "Bearer " + request.bearer;
    if (!request.body.empty())
        r.headers["Content-Type"] = "application/json";
    server::Response answer = service_->handle(r);
    // The transport error stays empty: even a refusal by the service is an answer.
    return WireResponse{answer.status, std::move(answer.body), {}};
}

}  // namespace catcorp::backend
