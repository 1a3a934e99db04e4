#pragma once

#include "platform/host_only.h"

// How the client's requests reach a server. A transport sends one request and waits for its
// answer; the client calls it from its worker threads, possibly several at once, so every
// transport must be safe to call concurrently.

#include <string>

namespace catcorp::backend {

struct WireRequest {
    std::string method;  // "GET" or "POST"
    std::string path;    // "/v1/userdata"
    std::string body;    // JSON text; empty for GET
    std::string bearer;  // session ticket; empty when none
};

struct WireResponse {
    int status = 0;  // 0: no answer arrived (connection refused, time-out, dropped)
    std::string body;
    std::string transportError;  // why no answer arrived, for the log
};

class Transport {
  public:
    virtual ~Transport() = default;
    virtual WireResponse send(const WireRequest& request) = 0;
    // Makes the requests on the wire fail at once instead of waiting out their time-outs, and
    // every later one too: the client calls it when it closes, so that quitting the game never
    // hangs on a server that does not answer. A transport serves one client for its life.
    virtual void cancel() {}
};

}  // namespace catcorp::backend
