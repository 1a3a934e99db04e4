#include "platform/backend/http_transport.h"

#include <csignal>
#include <mutex>
#include <utility>

#include "platform/backend/http_connection.h"

namespace catcorp::backend {

namespace {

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
    HttpUrl parsed;
    validUrl_ = parseHttpUrl(url_, parsed);
    tls_ = parsed.tls;
    host_ = parsed.host;
    port_ = parsed.port;
    prefix_ = parsed.prefix;
}

HttpTransport::~HttpTransport() = default;

std::unique_ptr<HttpConnection> HttpTransport::borrow() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    return std::make_unique<HttpConnection>(
        host_, port_, tls_, HttpTimeouts{options_.connectTimeout, options_.readTimeout});
}

void HttpTransport::giveBack(std::unique_ptr<HttpConnection> connection) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
}

void HttpTransport::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    // Closes the sockets under the running requests, which then fail in their own threads.
    for (HttpConnection* connection : busy_)
        connection->cancel();
}

WireResponse HttpTransport::send(const WireRequest& request) {
    if (!validUrl_)
        return WireResponse{0, {}, "not an http:// or https:// address: " + url_};
    auto connection = borrow();
    {
        std::lock_guard lock(mutex_);
        if (cancelled_)
            return WireResponse{0, {}, "cancelled: the client is closing"};
        busy_.insert(connection.get());
    }
    HttpConnection::Headers headers;
    if (!request.bearer.empty())
        headers.emplace_back("Authorization", "Bearer " + request.bearer);
    const std::string path = prefix_ + request.path;
    HttpReply reply = request.method == "GET" ? connection->get(path, headers)
                                              : connection->post(path, request.body, headers);
    {
        std::lock_guard lock(mutex_);
        busy_.erase(connection.get());
    }
    WireResponse response;
    if (reply) {
        response.status = reply.status;
        response.body = std::move(reply.body);
        giveBack(std::move(connection));
    } else {
        // A connection that failed is dropped; the next request opens a fresh one.
        response.transportError = std::move(reply.error);
    }
    return response;
}

}  // namespace catcorp::backend
