#pragma once

#include <map>
#include <string>

namespace catcorp::server {

// Header names compare case-insensitively, as in HTTP.
struct HeaderLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
using Headers = std::map<std::string, std::string, HeaderLess>;

// One request as the service sees it, independent of the transport.
struct Request {
    std::string method;  // "GET", "POST", ...
    std::string path;    // "/v1/userdata", may carry a query ("?playerId=...")
    Headers headers;     // e.g. "Authorization: Bearer <ticket>"
    std::string body;    // JSON text (may be empty)
};

struct Response {
    int status = 200;
    std::string body;  // always a JSON object
    std::string contentType = "application/json";
};

}  // namespace catcorp::server
