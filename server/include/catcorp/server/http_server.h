#pragma once

#include <memory>
#include <string>

#include "catcorp/server/result.h"

namespace catcorp::server {

class Service;

// Serves a Service over HTTP/1.1 (Boost.Beast): a few event-loop threads (settings().httpThreads)
// hold every connection; the requests run on the service's own threads (Service::handleAsync).
class HttpServer {
  public:
    // `service` must outlive the server.
    explicit HttpServer(Service& service);
    ~HttpServer();  // stops
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds `address`:`port` (port 0 = any free port) and starts serving in the background.
    // Returns once the socket is bound and listening, or with an error.
    Status start(const std::string& address, int port);
    // Stops accepting, finishes the requests in progress, joins the threads. Idempotent.
    void stop();
    bool isRunning() const;
    // The bound port (meaningful after a successful start; tells the port chosen for port 0).
    int port() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace catcorp::server
