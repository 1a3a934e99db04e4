/*
 * Supplies the server's configuration from a JSON file, along with the small helpers for header
 * order, listen addresses and wall-clock time. Loading lays the file over settings passed in by
 * the caller: unknown names are refused first, then each value is copied if present, and finally
 * the ones needing conversion or a range check are handled. The first problem ends the load with
 * an error naming the file, and the caller gets either complete settings or none.
 */
#include <strings.h>
#include <chrono>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "catcorp/server/http_types.h"
#include "catcorp/server/settings.h"

namespace catcorp::server {

// Orders names without regard to case, so a map using it finds "Content-Type" under
// "content-type". Two names are the same key when neither sorts before the other.
bool HeaderLess::operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

// Splits at the last colon, so an IPv6 address keeps its own: "[::1]:8080" gives "[::1]", brackets
// included, and 8080. Both outputs are written only on success.
bool parseListenAddress(const std::string& text, std::string& address, int& port) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
        return false;
    int value = 0;
    for (std::size_t i = colon + 1; i < text.size(); ++i) {
        // Testing the value before each digit keeps it from overflowing on long input: it is at
        // most 65535 when multiplied, so it never exceeds 655359.
        if (text[i] < '0' || text[i] > '9' || value > 65535)
            return false;
        value = value * 10 + (text[i] - '0');
    }
    // The loop tests only what earlier digits gave, so the last digit needs this check: "70000"
    // leaves the loop as 70000 and is refused here. Port 0 is accepted.
    if (value > 65535)
        return false;
    address = text.substr(0, colon);
    port = value;
    return true;
}

// Wall-clock time, which can jump when the system clock is set; durations in the service use
// steady_clock instead.
std::int64_t systemClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

using nlohmann::json;

// Copies `j[key]` into `out` when present; a value of the wrong type is an error.
template <typename T>
bool take(const json& j, const char* key, T& out, std::string& problem) {
    // An absent key counts as success and leaves `out` as it was, which is how defaults survive.
    auto it = j.find(key);
    if (it == j.end())
        return true;
    // The conversion throws on a wrong kind, such as a string for a number or null for a string.
    // Any JSON number converts to a numeric setting, 2.5 being cut to 2 for an integer.
    try {
        out = it->get<T>();
        return true;
    } catch (const json::exception&) {
        problem = std::string("setting \"") + key + "\" has the wrong type";
        return false;
    }
}

}  // namespace

// `s` is a copy holding the defaults, so a failed load leaves the caller's own settings untouched.
Result<Settings> loadSettingsFile(const std::string& path, Settings s) {
    std::ifstream in(path);
    if (!in)
        return Error{"config_unreadable", "cannot read config file " + path};
    std::stringstream text;
    text << in.rdbuf();
    // The final false makes a syntax error come back as a discarded value instead of an exception.
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return Error{"config_invalid", "config file " + path + " is not a JSON object"};

    // Keep this list in step with the take calls below. A name missing here is refused as unknown;
    // a name only here is accepted and then ignored.
    static const char* const known[] = {"productionTitleId",
                                        "testTitleId",
                                        "versionCode",
                                        "maintenance",
                                        "maintenanceCompleteTime",
                                        "sessionLifetimeSeconds",
                                        "authCodeLifetimeSeconds",
                                        "collectCooldownSeconds",
                                        "listen",
                                        "dataDir",
                                        "db",
                                        "poolSize",
                                        "httpThreads",
                                        "workerThreads",
                                        "maxConnections",
                                        "headerTimeoutSeconds",
                                        "bodyTimeoutSeconds",
                                        "idleTimeoutSeconds",
                                        "durability",
                                        "busyTimeoutMs",
                                        "sqliteShards",
                                        "limits"};
    // Refusing unknown names turns a misspelling such as "poolsize" into an error instead of a
    // silently kept default.
    for (const auto& item : j.items()) {
        bool found = false;
        for (const char* k : known)
            found = found || item.key() == k;
        if (!found)
            return Error{"config_invalid", "unknown setting \"" + item.key() + "\" in " + path};
    }

    std::string problem;
    // These two arrive as text and are converted further down. An empty string means the same as
    // an absent key: the default stays.
    std::string listen, durability;
    // The chain stops at the first failure, so `problem` describes the first bad setting in this
    // order.
    bool good = take(j, "productionTitleId", s.productionTitleId, problem) &&
                take(j, "testTitleId", s.testTitleId, problem) &&
                take(j, "versionCode", s.versionCode, problem) &&
                take(j, "maintenance", s.maintenance, problem) &&
                take(j, "maintenanceCompleteTime", s.maintenanceCompleteTime, problem) &&
                take(j, "sessionLifetimeSeconds", s.sessionLifetimeSeconds, problem) &&
                take(j, "authCodeLifetimeSeconds", s.authCodeLifetimeSeconds, problem) &&
                take(j, "collectCooldownSeconds", s.collectCooldownSeconds, problem) &&
                take(j, "listen", listen, problem) && take(j, "dataDir", s.dataDir, problem) &&
                take(j, "db", s.databaseUrl, problem) && take(j, "poolSize", s.poolSize, problem) &&
                take(j, "httpThreads", s.httpThreads, problem) &&
                take(j, "workerThreads", s.workerThreads, problem) &&
                take(j, "maxConnections", s.maxConnections, problem) &&
                take(j, "headerTimeoutSeconds", s.headerTimeoutSeconds, problem) &&
                take(j, "bodyTimeoutSeconds", s.bodyTimeoutSeconds, problem) &&
                take(j, "idleTimeoutSeconds", s.idleTimeoutSeconds, problem) &&
                take(j, "durability", durability, problem) &&
                take(j, "busyTimeoutMs", s.busyTimeoutMs, problem) &&
                take(j, "sqliteShards", s.sqliteShards, problem);
    // Skipped after an earlier failure, which keeps that first message.
    if (good && j.contains("limits")) {
        const json& l = j["limits"];
        if (!l.is_object())
            return Error{"config_invalid", "\"limits\" must be an object"};
        // A new limit needs only a line here, as the list of known names covers just the top
        // level.
        good = take(l, "maxKeyLength", s.limits.maxKeyLength, problem) &&
               take(l, "maxValueBytes", s.limits.maxValueBytes, problem) &&
               take(l, "maxKeys", s.limits.maxKeys, problem) &&
               take(l, "maxBodyBytes", s.limits.maxBodyBytes, problem) &&
               take(l, "maxJsonDepth", s.limits.maxJsonDepth, problem) &&
               take(l, "maxEventsPerRequest", s.limits.maxEventsPerRequest, problem) &&
               take(l, "signinFailuresBeforeLock", s.limits.signinFailuresBeforeLock, problem) &&
               take(l, "signinLockSeconds", s.limits.signinLockSeconds, problem) &&
               take(l, "maxNameLength", s.limits.maxNameLength, problem) &&
               take(l, "maxTextField", s.limits.maxTextField, problem);
    }
    if (!good)
        return Error{"config_invalid", problem + " in " + path};
    if (!listen.empty() && !parseListenAddress(listen, s.listenAddress, s.listenPort))
        return Error{"config_invalid", "\"listen\" must be ADDRESS:PORT in " + path};
    // This also checks a count the file did not set, so the caller's default must lie in the range
    // too. Both ends are allowed: 1 and 64 pass, 0 and 65 do not.
    if (s.sqliteShards < 1 || s.sqliteShards > 64)
        return Error{"config_invalid", "\"sqliteShards\" must be 1 to 64 in " + path};
    // The match is exact, so "Full" is refused.
    if (durability == "full")
        s.durability = Durability::Full;
    else if (durability == "normal")
        s.durability = Durability::Normal;
    else if (!durability.empty())
        return Error{"config_invalid", "\"durability\" must be \"full\" or \"normal\" in " + path};
    return s;
}

}  // namespace catcorp::server
