#include "catcorp/server/http_server.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "api.h"
#include "catcorp/server/service.h"

namespace catcorp::server {

namespace {
// The request target as sent, for library builds that do not keep it.
std::string rebuildTarget(const httplib::Request& in) {
    std::string t = in.path;
    char sep = '?';
    for (const auto& [k, v] : in.params) {
        t += sep;
        t += httplib::detail::encode_query_param(k) + "=" + httplib::detail::encode_query_param(v);
        sep = '&';
    }
    return t;
}
}  // namespace

struct HttpServer::Impl {
    Service& service;
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> running{false};
    int port = 0;
    socket_t listenSocket = INVALID_SOCKET;

    explicit Impl(Service& s) : service(s) {}

    void serve(const httplib::Request& in, httplib::Response& out) {
        Request req;
        req.method = in.method;
        req.path = in.target.empty() ? rebuildTarget(in) : in.target;
        for (const auto& [name, value] : in.headers)
            req.headers.emplace(name, value);
        req.body = in.body;
        Response r = service.handle(req);
        out.status = r.status;
        out.set_content(r.body, r.contentType.c_str());
    }
};

HttpServer::HttpServer(Service& service) : impl_(std::make_unique<Impl>(service)) {}

HttpServer::~HttpServer() {
    stop();
}

Status HttpServer::start(const std::string& address, int port) {
    if (impl_->running)
        return Error{"already_running", "the server is already running"};
    Impl& m = *impl_;
    const Settings& s = m.service.settings();
    int threads = std::max(1, s.httpThreads);
    m.http.new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // One byte over the limit lets the service answer with its own JSON error; the library would
    // refuse a larger declared body with a bare 413.
    // Address reuse only: the library's default also sets SO_REUSEPORT, which would let a second
    // server start on a port that is in use and quietly share its connections.
    m.http.set_socket_options([&m](socket_t sock) {
        m.listenSocket = sock;
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Answers are small and the clients keep connections alive: without this, Nagle's
        // algorithm meets the client's delayed ACK and each answer waits 40 ms.
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });
    m.http.set_tcp_nodelay(true);
    m.http.set_payload_max_length(s.limits.maxBodyBytes + 1);
    m.http.set_keep_alive_max_count(100000);
    m.http.set_read_timeout(30, 0);
    m.http.set_write_timeout(30, 0);
    auto handler = [&m](const httplib::Request& in, httplib::Response& out) { m.serve(in, out); };
    m.http.Get(".*", handler);
    m.http.Post(".*", handler);
    m.http.Put(".*", handler);
    m.http.Delete(".*", handler);
    m.http.Patch(".*", handler);
    m.http.Options(".*", handler);
    m.http.set_error_handler([&m](const httplib::Request& in, httplib::Response& out) {
        // Errors the library raises itself (oversized body, malformed request line) get the
        // same JSON shape as the service's own.
        if (!out.body.empty())
            return;
        const Settings& st = m.service.settings();
        std::string code = out.status == 413   ? "body_too_large"
                           : out.status == 404 ? "not_found"
                                               : "bad_request";
        std::int64_t now = st.clock ? st.clock() : systemClockMs();
        out.set_content("{\"error\":{\"code\":\"" + code +
                            "\",\"message\":\"refused by the HTTP layer\"},\"serverTime\":" +
                            std::to_string(now) + "}",
                        "application/json");
        if (st.log)
            st.log(requestLogLine(now, "", in.method, in.path, out.status, 0.0));
    });

    int bound = 0;
    if (port == 0) {
        bound = m.http.bind_to_any_port(address.c_str());
    } else {
        bound = m.http.bind_to_port(address.c_str(), port) ? port : -1;
    }
    if (bound <= 0)
        return Error{"bind_failed", "cannot listen on " + address + ":" + std::to_string(port)};
    // The library listens with a backlog of 5: many clients connecting at once would see
    // dropped connection attempts, retried by their kernels only after a second. Listening
    // again on the bound socket raises the backlog.
    if (m.listenSocket != INVALID_SOCKET)
        ::listen(m.listenSocket, 1024);
    m.port = bound;
    m.running = true;
    m.thread = std::thread([&m] {
        m.http.listen_after_bind();
        m.running = false;
    });
    return ok();
}

void HttpServer::stop() {
    Impl& m = *impl_;
    if (m.thread.joinable()) {
        m.http.stop();
        m.thread.join();
    }
    m.running = false;
}

bool HttpServer::isRunning() const {
    return impl_->running;
}

int HttpServer::port() const {
    return impl_->port;
}

}  // namespace catcorp::server
