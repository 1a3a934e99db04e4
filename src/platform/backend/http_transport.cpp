#include "platform/backend/http_transport.h"

#include <httplib.h>

#include <csignal>
#include <mutex>
#include <utility>

namespace catcorp::backend {

namespace {

// Splits "scheme://host:port/prefix" into the origin httplib wants and the path prefix.
std::pair<std::string, std::string> splitUrl(const std::string& url) {
    auto schemeEnd = url.find("://");
    auto pathStart = url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    if (pathStart == std::string::npos)
        return {url, ""};
    std::string prefix = url.substr(pathStart);
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    return {url.substr(0, pathStart), prefix};
}

// A server that hangs up while a request is still being written would otherwise raise SIGPIPE
// and end the whole game; the failed write is reported as a network error instead.
void ignoreBrokenPipes() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

}  // namespace

HttpTransport::HttpTransport(std::string url, HttpOptions options)
    : url_(std::move(url)), options_(options) {
    ignoreBrokenPipes();
    std::tie(origin_, prefix_) = splitUrl(url_);
}

HttpTransport::~HttpTransport() = default;

std::unique_ptr<httplib::Client> HttpTransport::borrow() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto client = std::move(idle_.back());
            idle_.pop_back();
            return client;
        }
    }
    auto client = std::make_unique<httplib::Client>(origin_);
    client->set_keep_alive(true);
    // Small requests on a kept-alive connection: without this, Nagle's algorithm and the
    // peer's delayed acknowledgement add about 40 ms to every request.
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(options_.connectTimeout);
    client->set_read_timeout(options_.readTimeout);
    client->set_write_timeout(options_.readTimeout);
    return client;
}

void HttpTransport::giveBack(std::unique_ptr<httplib::Client> client) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(client));
}

void HttpTransport::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    // Shuts the sockets down under the running requests, which then fail in their own threads.
    for (httplib::Client* client : busy_)
        client->stop();
}

WireResponse HttpTransport::send(const WireRequest& request) {
    auto client = borrow();
    {
        std::lock_guard lock(mutex_);
        if (cancelled_)
            return WireResponse{0, {}, "cancelled: the client is closing"};
        busy_.insert(client.get());
    }
    httplib::Headers headers;
    if (!request.bearer.empty())
        headers.emplace("Authorization", "Bearer " + request.bearer);
    const std::string path = prefix_ + request.path;

    httplib::Result result = request.method == "GET"
                                 ? client->Get(path, headers)
                                 : client->Post(path, headers, request.body, "application/json");
    {
        std::lock_guard lock(mutex_);
        busy_.erase(client.get());
    }
    WireResponse response;
    if (result) {
        response.status = result->status;
        response.body = std::move(result->body);
        giveBack(std::move(client));
    } else {
        // A broken connection is not put back: the next request opens a fresh one.
        response.transportError = httplib::to_string(result.error());
    }
    return response;
}

}  // namespace catcorp::backend
