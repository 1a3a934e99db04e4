/*
 * Keeps one connection to one host and makes Beast's asynchronous operations look blocking, by
 * running their event loop on the calling thread until they finish. A request first discards a
 * stale socket, connects if none is open, then writes and reads through exchange(). Both connect()
 * and exchange() return an empty string for success and the failure text otherwise. Another
 * thread's cancel() only sets an atomic flag and posts work to the loop, so the streams are
 * touched by the thread that runs it.
 */
#include "platform/backend/http_connection.h"

#include <poll.h>

#include <atomic>
#include <optional>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

namespace catcorp::backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Answers of our server are small; anything far larger is not one of its answers.
constexpr std::uint64_t kMaxAnswerBytes = 64ull << 20;

// True while nothing has arrived on an idle kept-alive socket: a socket that reads as ready
// between requests has been closed by the server (or sent something unasked).
bool idleSocketAlive(int fd) {
    pollfd p{fd, POLLIN, 0};
    // A timeout of 0 makes poll() return at once. A failed poll (-1) counts as not alive too,
    // which costs no more than a new connection.
    int n = ::poll(&p, 1, 0);
    return n == 0;
}

}  // namespace

// At most one of `plain` and `secure` is set. The loop and the TLS context are declared before the
// streams built on them, so they are destroyed after them.
struct HttpConnection::Impl {
    Impl(std::string h, std::string p, bool t, HttpTimeouts to)
        : host(std::move(h)), port(std::move(p)), tls(t), timeouts(to) {}

    std::string host, port;
    bool tls;
    HttpTimeouts timeouts;
    asio::io_context io{1};
    std::optional<asio::ssl::context> sslContext;
    std::optional<beast::tcp_stream> plain;
    std::optional<beast::ssl_stream<beast::tcp_stream>> secure;
    beast::flat_buffer buffer;
    // Not cleared once set: a cancelled connection stays unusable.
    std::atomic<bool> cancelled{false};

    // Needs one of the two streams to be set, which open() and drop() check first.
    beast::tcp_stream& lowest() { return secure ? beast::get_lowest_layer(*secure) : *plain; }
    bool open() { return (plain || secure) && lowest().socket().is_open(); }

    // May be called repeatedly. Errors are ignored because the peer may already be gone, and the
    // buffer is emptied so that bytes of the old connection are not read as an answer on the next.
    void drop() {
        beast::error_code ignored;
        if (plain || secure) {
            lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
            lowest().socket().close(ignored);
        }
        secure.reset();
        plain.reset();
        buffer.clear();
    }

    // Runs the loop until the operations started are done; a cancel() posted meanwhile closes
    // the socket under them.
    void runLoop() {
        // A loop that ran out of work stays stopped; without restart() the next run() would return
        // at once and the operation would never complete.
        io.restart();
        io.run();
    }

    std::string connect() {
        tcp::resolver resolver(io);
        beast::error_code ec;
        tcp::resolver::results_type endpoints;
        // The handlers here capture locals by reference, which holds because runLoop() returns
        // only after they have run.
        resolver.async_resolve(host, port, [&](beast::error_code e, tcp::resolver::results_type r) {
            ec = e;
            endpoints = std::move(r);
        });
        runLoop();
        if (cancelled)
            return "cancelled";
        if (ec)
            return "cannot resolve " + host + ": " + ec.message();
        if (tls) {
            // Built at the first TLS connect and kept, so reconnecting does not load the system's
            // authorities again.
            if (!sslContext) {
                sslContext.emplace(asio::ssl::context::tls_client);
                sslContext->set_default_verify_paths();
                sslContext->set_verify_mode(asio::ssl::verify_peer);
            }
            secure.emplace(io, *sslContext);
            // Checking the chain alone would accept a valid certificate issued for some other
            // host.
            secure->set_verify_callback(asio::ssl::host_name_verification(host));
            // The server's name for its certificate (SNI).
            SSL_ctrl(secure->native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME,
                     TLSEXT_NAMETYPE_host_name, const_cast<char*>(host.c_str()));
        } else {
            plain.emplace(io);
        }
        lowest().expires_after(timeouts.connect);
        lowest().async_connect(endpoints,
                               [&](beast::error_code e, const tcp::endpoint&) { ec = e; });
        runLoop();
        if (!ec) {
            // Small requests on a kept-alive connection: without this, Nagle's algorithm and
            // the peer's delayed acknowledgement add about 40 ms to every request.
            lowest().socket().set_option(tcp::no_delay(true), ec);
        }
        if (!ec && secure) {
            // The handshake gets its own deadline instead of what is left of the connect one: with
            // the defaults, up to 3 s to connect and then 10 s here.
            lowest().expires_after(timeouts.io);
            secure->async_handshake(asio::ssl::stream_base::client,
                                    [&](beast::error_code e) { ec = e; });
            runLoop();
        }
        // Tested before `ec`, since a cancel closes the socket and would otherwise be reported as
        // an ordinary network error.
        if (cancelled)
            return "cancelled";
        if (ec) {
            drop();
            return ec == beast::error::timeout ? "connection timed out"
                                               : "cannot connect: " + ec.message();
        }
        return {};
    }

    template <typename Stream>
    std::string exchange(Stream& stream, http::request<http::string_body>& req, HttpReply& out) {
        beast::error_code ec;
        lowest().expires_after(timeouts.io);
        http::async_write(stream, req, [&](beast::error_code e, std::size_t) { ec = e; });
        runLoop();
        if (cancelled)
            return "cancelled";
        if (ec)
            return ec == beast::error::timeout ? "write timed out"
                                               : "write failed: " + ec.message();
        http::response_parser<http::string_body> parser;
        parser.body_limit(kMaxAnswerBytes);
        // The deadline starts anew for the answer: a write that took 9 of its 10 s still leaves
        // the read a full 10.
        lowest().expires_after(timeouts.io);
        http::async_read(stream, buffer, parser, [&](beast::error_code e, std::size_t) { ec = e; });
        runLoop();
        if (cancelled)
            return "cancelled";
        if (ec)
            return ec == beast::error::timeout ? "read timed out" : "read failed: " + ec.message();
        auto& res = parser.get();
        out.status = static_cast<int>(res.result_int());
        out.body = std::move(res.body());
        // The server will close after this answer. drop() destroys the object `stream` refers to,
        // so nothing may use it afterwards.
        if (!res.keep_alive())
            drop();
        return {};
    }
};

HttpConnection::HttpConnection(std::string host, std::string port, bool tls, HttpTimeouts t)
    : impl_(std::make_unique<Impl>(std::move(host), std::move(port), tls, t)) {}

HttpConnection::~HttpConnection() {
    impl_->drop();
}

void HttpConnection::cancel() {
    // Set before the post, so that a request woken by the closed socket already sees it. With no
    // loop running, the flag alone turns later requests away.
    impl_->cancelled = true;
    // Run by the request's own loop: closing the socket there ends what it waits for.
    asio::post(impl_->io, [m = impl_.get()] { m->drop(); });
}

HttpReply HttpConnection::request(const std::string& method, const std::string& target,
                                  const Headers& headers, const std::string& body,
                                  const std::string& contentType) {
    Impl& m = *impl_;
    HttpReply out;
    if (m.cancelled) {
        out.error = "cancelled";
        return out;
    }
    // Checked before sending, because a request that fails on a dead socket is not repeated. Bytes
    // left in the buffer belong to no request and would be taken for the next answer.
    if (m.open() && (m.buffer.size() > 0 || !idleSocketAlive(m.lowest().socket().native_handle())))
        m.drop();
    if (!m.open()) {
        out.error = m.connect();
        if (!out.error.empty())
            return out;
    }
    http::request<http::string_body> req(http::string_to_verb(method), target, 11);
    req.set(http::field::host, m.host);
    // set() replaces a field of the same name, so the last duplicate wins and a Host given here
    // overrides the one above.
    for (const auto& [name, value] : headers)
        req.set(name, value);
    if (method != "GET" || !body.empty()) {
        req.set(http::field::content_type, contentType);
        req.body() = body;
    }
    req.keep_alive(true);
    // Must come after the body is assigned, as it derives Content-Length from it.
    req.prepare_payload();
    out.error = m.secure ? m.exchange(*m.secure, req, out) : m.exchange(*m.plain, req, out);
    if (!out.error.empty()) {
        // A broken connection is not used again: the next request opens a fresh one.
        m.drop();
        out.status = 0;
        out.body.clear();
    }
    return out;
}

bool parseHttpUrl(const std::string& url, HttpUrl& out) {
    auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos)
        return false;
    std::string scheme = url.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https")
        return false;
    out.tls = scheme == "https";
    auto hostStart = schemeEnd + 3;
    auto pathStart = url.find('/', hostStart);
    std::string authority = url.substr(
        hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    out.prefix = pathStart == std::string::npos ? "" : url.substr(pathStart);
    while (!out.prefix.empty() && out.prefix.back() == '/')
        out.prefix.pop_back();
    // "[::1]:8080", "host:8080" or "host".
    std::string host = authority, port;
    // Brackets keep the colons of an IPv6 address apart from the port's: in "[::1]:8080" the
    // bracket closes at index 4, so the host is "::1" and the port starts at index 6.
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos)
            return false;
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':')
                return false;
            port = authority.substr(close + 2);
        }
    } else if (auto colon = authority.rfind(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty())
        return false;
    if (port.empty())
        port = out.tls ? "443" : "80";
    for (char ch : port)
        if (ch < '0' || ch > '9')
            return false;
    out.host = host;
    out.port = port;
    return true;
}

}  // namespace catcorp::backend
