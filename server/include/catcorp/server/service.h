#pragma once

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

    const Settings& settings() const;

    // Internal: used by open().
    Service(Settings settings, std::unique_ptr<Storage> storage);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace catcorp::server
