#pragma once

#include "platform/host_only.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/transport.h"

namespace catcorp::backend {

class HttpConnection;

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds readTimeout{10000};
};

// Talks to a catcorp-server over HTTP(S). The URL is "http://host:port" with an optional path
// prefix ("https://example.org/catcorp"). Connections are kept alive and reused: each
// concurrent request borrows one from a small pool.
class HttpTransport final : public Transport {
  public:
    explicit HttpTransport(std::string url, HttpOptions options = {});
    ~HttpTransport() override;

    WireResponse send(const WireRequest& request) override;
    void cancel() override;

    const std::string& url() const { return url_; }

  private:
    std::unique_ptr<HttpConnection> borrow();
    void giveBack(std::unique_ptr<HttpConnection> connection);

    std::string url_;
    bool validUrl_ = false;
    bool tls_ = false;
    std::string host_, port_;
    std::string prefix_;  // path prefix without trailing '/'
    HttpOptions options_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpConnection>> idle_;
    std::set<HttpConnection*> busy_;
    bool cancelled_ = false;
};

}  // namespace catcorp::backend
