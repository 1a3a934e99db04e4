// libFuzzer target for the service's request handling: the input is a whole request, decoded
// as
//   METHOD '\n' PATH '\n' AUTH '\n' BODY
// where AUTH "own" sends the fuzzing player's valid ticket, "none" sends nothing and anything
// else is sent as the Authorization header itself. Every answer must be a JSON object with a
// status of 200 or a 4xx/5xx error object, whatever the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "catcorp/server/service.h"

using catcorp::server::Request;
using catcorp::server::Response;
using catcorp::server::Service;
using catcorp::server::Settings;

namespace {

[[noreturn]] void broken(const char* what, const Response& r) {
    std::fprintf(stderr, "request_fuzz: %s (status %d): %.300s\n", what, r.status, r.body.c_str());
    std::abort();
}

struct Fixture {
    std::unique_ptr<Service> service;
    std::string ticket;

    Fixture() {
        char tmpl[] = "/tmp/catcorp-fuzz-XXXXXX";
        const char* dir = mkdtemp(tmpl);
        if (!dir)
            std::abort();
        Settings s;
        s.dataDir = dir;
        s.durability = catcorp::server::Durability::Normal;  // speed; a fuzz run is not kept
        s.pwhashOpsLimit = 1;
        s.pwhashMemLimit = 8192;
        // Small limits keep each run cheap while still reaching every limit check.
        s.limits.maxBodyBytes = 64 * 1024;
        s.limits.maxValueBytes = 4096;
        s.limits.maxKeys = 8;
        auto opened = Service::open(s);
        if (!opened) {
            std::fprintf(stderr, "request_fuzz: %s\n", opened.error().message.c_str());
            std::abort();
        }
        service = std::move(opened).value();
        Request login{"POST",
                      "/v1/login/device",
                      {},
                      R"({"titleId":"CATCORP","deviceId":"fuzz","create":true})"};
        Response r = service->handle(login);
        auto j = nlohmann::json::parse(r.body, nullptr, false);
        if (r.status != 200 || !j.contains("sessionTicket"))
            broken("fixture login failed", r);
        ticket = j["sessionTicket"];
        dataDir = dir;
    }
    ~Fixture() {
        service.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::string dataDir;
};

std::string_view nextLine(std::string_view& rest) {
    auto nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    Request req;
    req.method = std::string(nextLine(rest));
    req.path = std::string(nextLine(rest));
    std::string_view auth = nextLine(rest);
    if (auth == "own")
        req.headers["Authorization"] = "Bearer " + fixture.ticket;
    else if (auth != "none")
        req.headers["Authorization"] = std::string(auth);
    req.body = std::string(rest);

    Response r = fixture.service->handle(req);
    auto j = nlohmann::json::parse(r.body, nullptr, false);
    if (!j.is_object())
        broken("answer is not a JSON object", r);
    if (!j.contains("serverTime") || !j["serverTime"].is_number_integer())
        broken("answer has no serverTime", r);
    if (r.status == 200) {
        if (j.contains("error"))
            broken("success carries an error", r);
    } else {
        if (r.status < 400 || r.status > 599)
            broken("status is neither success nor error", r);
        if (!j.contains("error") || !j["error"].is_object() || !j["error"]["code"].is_string() ||
            j["error"]["code"].get<std::string>().empty())
            broken("error answer without an error code", r);
        // Broken input is the client's fault: only storage trouble may answer 5xx.
        if (r.status >= 500 && j["error"]["code"] != "storage_error")
            broken("input caused a 5xx", r);
    }
    return 0;
}
