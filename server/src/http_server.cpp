#include "catcorp/server/http_server.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "api.h"
#include "catcorp/server/service.h"

namespace catcorp::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// The headers of one request may take this much room; a larger block is refused.
constexpr std::uint32_t kHeaderLimit = 16 * 1024;
// Answers are small; a client that takes longer than this to read one is let go.
constexpr auto kWriteTimeout = std::chrono::seconds(30);
// How long the rest of a refused request is read and dropped before its connection closes.
constexpr auto kLinger = std::chrono::seconds(2);

struct Loop;
class Connection;

// The event loops (one thread each), the listening socket and the count of open connections.
// A connection lives on one loop from its accept to its close, so its state needs no lock.
struct Listener {
    explicit Listener(Service& s) : service(s) {}

    Service& service;
    std::vector<std::unique_ptr<Loop>> loops;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<asio::steady_timer> acceptRetry;
    std::size_t nextLoop = 0;
    std::atomic<bool> running{false};
    std::atomic<bool> stopping{false};
    std::atomic<bool> acceptPaused{false};
    int port = 0;

    // Open connections, and requests handed to the service and not yet answered.
    std::mutex countMutex;
    std::condition_variable countChanged;
    std::size_t open = 0;

    void accept();
    void connectionClosed();
    void log(const std::string& line) const {
        if (service.settings().log)
            service.settings().log(line);
    }
};

struct Loop {
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> guard = asio::make_work_guard(io);
    std::unordered_set<std::shared_ptr<Connection>> connections;  // touched on this loop only
    std::thread thread;
};

// One client connection: waits for a request (idle deadline), reads its headers (header
// deadline, counted from its first byte) and its body (body deadline), hands it to the service
// and writes the answer, then waits for the next one on the same connection.
class Connection : public std::enable_shared_from_this<Connection> {
  public:
    Connection(Listener& server, Loop& loop, tcp::socket socket)
        : server_(server), loop_(loop), stream_(std::move(socket)) {}

    void start() {
        loop_.connections.insert(shared_from_this());
        if (server_.stopping) {
            close();
            return;
        }
        waitForRequest();
    }

    // On stop: a connection between requests goes now, one with a request in hand after its
    // answer.
    void stopWhenIdle() {
        closeAfterAnswer_ = true;
        if (state_ == State::Idle || state_ == State::Reading)
            close();
    }

  private:
    enum class State { Idle, Reading, Serving, Writing, Closed };
    const Settings& settings() const { return server_.service.settings(); }

    void waitForRequest() {
        state_ = State::Idle;
        if (buffer_.size() > 0) {  // the next request arrived with the last one
            readHeader();
            return;
        }
        stream_.expires_after(std::chrono::seconds(settings().idleTimeoutSeconds));
        stream_.async_read_some(buffer_.prepare(4096),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    if (ec)
                                        return self->close();
                                    self->buffer_.commit(n);
                                    self->readHeader();
                                });
    }

    void readHeader() {
        state_ = State::Reading;
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        // The declared length is checked against this as soon as the headers name it: a body
        // that is too large is refused before any of it is read.
        parser_->body_limit(settings().limits.maxBodyBytes);
        stream_.expires_after(std::chrono::seconds(settings().headerTimeoutSeconds));
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
    }

    void onHeader(beast::error_code ec) {
        if (ec)
            return refuse(ec);
        if (parser_->is_done())
            return serve();
        const auto& req = parser_->get();
        auto expect = req.find(http::field::expect);
        if (expect != req.end() && beast::iequals(expect->value(), "100-continue")) {
            auto cont = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                           req.version());
            stream_.expires_after(kWriteTimeout);
            http::async_write(
                stream_, *cont,
                [self = shared_from_this(), cont](beast::error_code ec2, std::size_t) {
                    if (ec2)
                        return self->close();
                    self->readBody();
                });
            return;
        }
        readBody();
    }

    void readBody() {
        stream_.expires_after(std::chrono::seconds(settings().bodyTimeoutSeconds));
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec)
                                 return self->refuse(ec);
                             self->serve();
                         });
    }

    // A request the HTTP layer itself cannot take: a JSON error like the service's own where
    // the client is still listening, then the connection is closed (what is left of the
    // request cannot be told apart from a next one).
    void refuse(beast::error_code ec) {
        int status = 0;
        std::string code, message;
        if (ec == http::error::body_limit) {
            status = 413;
            code = "body_too_large";
            message = "request body is larger than " +
                      std::to_string(settings().limits.maxBodyBytes) + " bytes";
        } else if (ec == http::error::header_limit) {
            status = 400;
            code = "bad_request";
            message = "the request's headers are larger than 16 KiB";
        } else if (ec == http::error::bad_content_length) {
            status = 400;
            code = "bad_request";
            message = "the Content-Length header is not a length";
        } else if (ec.category() == http::make_error_code(http::error::end_of_stream).category() &&
                   ec != http::error::end_of_stream && ec != http::error::partial_message) {
            status = 400;
            code = "bad_request";
            message = "malformed HTTP request";
        } else {
            // Closed by the client, or too slow (beast::error::timeout): nothing to answer.
            return close();
        }
        std::int64_t now = settings().clock ? settings().clock() : systemClockMs();
        Response r;
        r.status = status;
        r.body = "{\"error\":{\"code\":\"" + code + "\",\"message\":\"" + message +
                 "\"},\"serverTime\":" + std::to_string(now) + "}";
        std::string method, path;
        // The request line is kept even when the headers after it were refused.
        if (parser_) {
            method = std::string(parser_->get().method_string());
            path = std::string(parser_->get().target());
            path = path.substr(0, path.find('?'));
        }
        server_.log(requestLogLine(now, "", method.empty() ? "-" : method,
                                   path.empty() ? "-" : path, status, 0.0));
        closeAfterAnswer_ = true;
        write(std::move(r), 11);
    }

    void serve() {
        state_ = State::Serving;
        stream_.expires_never();
        auto& in = parser_->get();
        keepAlive_ = in.keep_alive();
        version_ = in.version();
        Request req;
        req.method = std::string(in.method_string());
        req.path = std::string(in.target());
        for (const auto& field : in)
            req.headers.emplace(std::string(field.name_string()), std::string(field.value()));
        req.body = std::move(in.body());
        parser_.reset();
        // The answer comes back on a service thread, or at once on this loop for a read answered
        // from memory; it is written from this connection's loop.
        server_.service.handleAsync(std::move(req), [self = shared_from_this()](Response r) {
            asio::dispatch(self->loop_.io, [self, r = std::move(r)]() mutable {
                self->write(std::move(r), self->version_);
            });
        });
    }

    void write(Response r, unsigned version) {
        if (state_ == State::Closed)
            return;
        state_ = State::Writing;
        auto res = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(r.status), version);
        res->set(http::field::content_type, r.contentType);
        res->body() = std::move(r.body);
        res->keep_alive(keepAlive_ && !closeAfterAnswer_ && !server_.stopping);
        res->prepare_payload();
        stream_.expires_after(kWriteTimeout);
        http::async_write(stream_, *res,
                          [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
                              if (ec)
                                  return self->close();
                              if (!res->keep_alive())
                                  return self->lingerThenClose();
                              // A stop that came while the answer was on its way: the request
                              // was read whole, so the connection closes now (waiting for a
                              // next request would hold the stop for the idle time).
                              if (self->closeAfterAnswer_)
                                  return self->close();
                              self->waitForRequest();
                          });
    }

    // Closing at once on unread request bytes would make the kernel reset the connection, and
    // a client still sending its body (refused for its declared size) would lose the answer:
    // what it still sends is read and dropped for a short while, as web servers do.
    void lingerThenClose() {
        state_ = State::Reading;
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(kLinger);
        drain();
    }
    void drain() {
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(64 * 1024),
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (ec)
                                        return self->close();
                                    self->drain();
                                });
    }

    void close() {
        if (state_ == State::Closed)
            return;
        state_ = State::Closed;
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
        auto self = shared_from_this();
        loop_.connections.erase(self);
        server_.connectionClosed();
    }

    Listener& server_;
    Loop& loop_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    State state_ = State::Idle;
    bool keepAlive_ = true;
    bool closeAfterAnswer_ = false;
    unsigned version_ = 11;
};

void Listener::accept() {
    if (stopping)
        return;
    {
        std::lock_guard lock(countMutex);
        if (open >= static_cast<std::size_t>(std::max(1, service.settings().maxConnections))) {
            // At the bound: new connections wait in the listen queue until one closes.
            acceptPaused = true;
            return;
        }
    }
    Loop& loop = *loops[nextLoop++ % loops.size()];
    acceptor->async_accept(loop.io, [this, &loop](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || stopping)
            return;
        if (ec) {
            // Out of file descriptors, most likely: wait a moment instead of spinning.
            log("http: accept failed: " + ec.message());
            acceptRetry->expires_after(std::chrono::milliseconds(100));
            acceptRetry->async_wait([this](beast::error_code e) {
                if (!e)
                    accept();
            });
            return;
        }
        beast::error_code ignored;
        // Answers are small and the clients keep connections alive: without this, Nagle's
        // algorithm meets the client's delayed ACK and each answer waits 40 ms.
        socket.set_option(tcp::no_delay(true), ignored);
        {
            std::lock_guard lock(countMutex);
            ++open;
        }
        auto c = std::make_shared<Connection>(*this, loop, std::move(socket));
        asio::post(loop.io, [c] { c->start(); });
        accept();
    });
}

void Listener::connectionClosed() {
    {
        std::lock_guard lock(countMutex);
        --open;
    }
    countChanged.notify_all();
    if (acceptPaused.exchange(false))
        asio::post(loops[0]->io, [this] { accept(); });
}

}  // namespace

struct HttpServer::Impl : Listener {
    using Listener::Listener;
};

HttpServer::HttpServer(Service& service) : impl_(std::make_unique<Impl>(service)) {}

HttpServer::~HttpServer() {
    stop();
}

Status HttpServer::start(const std::string& address, int port) {
    Impl& m = *impl_;
    if (m.running)
        return Error{"already_running", "the server is already running"};
    m.stopping = false;
    m.loops.clear();
    int threads = m.service.settings().httpThreads;
    if (threads <= 0)
        threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 64);
    for (int i = 0; i < threads; ++i)
        m.loops.push_back(std::make_unique<Loop>());
    const std::string where = address + ":" + std::to_string(port);
    beast::error_code ec;
    auto ip = asio::ip::make_address(address == "localhost" ? "127.0.0.1" : address, ec);
    if (ec || port < 0 || port > 65535)
        return Error{"bind_failed", "cannot listen on " + where + ": not an address"};
    tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    m.acceptor = std::make_unique<tcp::acceptor>(m.loops[0]->io);
    m.acceptRetry = std::make_unique<asio::steady_timer>(m.loops[0]->io);
    // Address reuse only (a restart need not wait out old connections); never SO_REUSEPORT,
    // which would let a second server start on a port that is in use and share its clients.
    if (!m.acceptor->open(endpoint.protocol(), ec))
        m.acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        m.acceptor->bind(endpoint, ec);
    // A deep listen queue: thousands of clients connecting at once are queued, not refused.
    if (!ec)
        m.acceptor->listen(4096, ec);
    if (ec) {
        m.acceptor.reset();
        return Error{"bind_failed", "cannot listen on " + where + ": " + ec.message()};
    }
    m.port = m.acceptor->local_endpoint().port();
    m.running = true;
    m.accept();
    for (auto& loop : m.loops)
        loop->thread = std::thread([l = loop.get()] { l->io.run(); });
    return ok();
}

void HttpServer::stop() {
    Impl& m = *impl_;
    if (!m.running)
        return;
    m.stopping = true;
    asio::post(m.loops[0]->io, [&m] {
        beast::error_code ignored;
        m.acceptor->close(ignored);
        m.acceptRetry->cancel();
    });
    for (auto& loop : m.loops)
        asio::post(loop->io, [l = loop.get()] {
            auto all = l->connections;  // closing one takes it out of the set
            for (const auto& c : all)
                c->stopWhenIdle();
        });
    // The requests in progress are answered (their connections close after the answer).
    {
        std::unique_lock lock(m.countMutex);
        m.countChanged.wait(lock, [&m] { return m.open == 0; });
    }
    for (auto& loop : m.loops) {
        loop->guard.reset();
        loop->io.stop();
    }
    for (auto& loop : m.loops)
        if (loop->thread.joinable())
            loop->thread.join();
    m.acceptor.reset();
    m.acceptRetry.reset();
    m.loops.clear();
    m.running = false;
}

bool HttpServer::isRunning() const {
    return impl_->running;
}

int HttpServer::port() const {
    return impl_->port;
}

}  // namespace catcorp::server
