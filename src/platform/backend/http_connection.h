#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catcorp::backend {

// One answer of HttpConnection: the status and body, or `error` (empty when answered) when no
// answer came: cannot connect, timed out, closed, cancelled.
struct HttpReply {
    int status = 0;
    std::string body;
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

struct HttpTimeouts {
    std::chrono::milliseconds connect{3000};
    // For writing the request and again for reading its whole answer.
    std::chrono::milliseconds io{10000};
};

// A blocking HTTP/1.1 client on one kept-alive connection (Boost.Beast), plain or TLS (the
// server's certificate checked against the system's authorities and its name). Used by one
// thread at a time; cancel() may be called from any thread and makes the request running, and
// every later one, fail at once. A connection the server has closed is noticed before it is
// used again and opened anew; a request that failed is never sent again by this class.
class HttpConnection {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    HttpConnection(std::string host, std::string port, bool tls = false, HttpTimeouts t = {});
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    HttpReply request(const std::string& method, const std::string& target,
                      const Headers& headers = {}, const std::string& body = {},
                      const std::string& contentType = "application/json");
    HttpReply get(const std::string& target, const Headers& headers = {}) {
        return request("GET", target, headers);
    }
    HttpReply post(const std::string& target, const std::string& body,
                   const Headers& headers = {}) {
        return request("POST", target, headers, body);
    }

    void cancel();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// "scheme://host:port/prefix" taken apart; false when it is not such a URL (http or https;
// the port defaults to 80 or 443).
struct HttpUrl {
    bool tls = false;
    std::string host;
    std::string port;
    std::string prefix;  // without a trailing '/'
};
bool parseHttpUrl(const std::string& url, HttpUrl& out);

}  // namespace catcorp::backend
