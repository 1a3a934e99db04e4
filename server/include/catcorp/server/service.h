#pragma once

#include <functional>
#include <memory>

#include "catcorp/server/http_types.h"
#include "catcorp/server/result.h"
#include "catcorp/server/settings.h"

namespace catcorp::server {

class Storage;

// The game backend: logins, user data, server functions, analytics events. Transport-free:
// HttpServer feeds it from the network; the game's in-process transport calls handle()
// directly.
class Service {
  public:
    // Opens the storage named by the settings (SQLite in dataDir, or PostgreSQL at databaseUrl),
    // creating the schema when missing. Fails with an error value, never an exception.
    static Result<std::unique_ptr<Service>> open(Settings settings);

    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Handles one request. Thread-safe; never throws. Every answer is a JSON object carrying
    // "serverTime", or {"error":{"code","message"}} with a 4xx/5xx status.
    Response handle(const Request& request);

    // Handles one request without holding the caller's thread: `done` receives the answer,
    // exactly once, on a thread of the service (it must not block). With SQLite, a request that
    // writes runs on the writer thread and is answered from its group's commit; the others run
    // on a pool of settings().workerThreads threads, started by the first call. For the HTTP
    // server; the answers and the log line are those of handle().
    void handleAsync(Request request, std::function<void(Response)> done);

    const Settings& settings() const;

    // Internal: used by open().
    Service(Settings settings, std::unique_ptr<Storage> storage);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace catcorp::server
