/*
 * Turns one request into one JSON answer, on the caller's thread or on a writer or worker thread.
 * The common path splits the target into path and query, matches a route table, checks size,
 * session and body in that order, then wraps the handler's result or error. The asynchronous entry
 * tries document reads from memory first, then a storage writer thread, and falls back to the
 * worker pool. Requests share one backend holding settings, storage, shards and remembered
 * documents, which the static opening function completes before it hands the service out.
 */
#include "catcorp/server/service.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <mutex>

#include "api.h"
#include "crypto.h"
#include "json_input.h"
#include "work_pool.h"

namespace catcorp::server {

// The constructor leaves the shards empty and Service::open adds them afterwards. While they are
// empty, writerFor sends saves to the main storage.
struct Service::Impl {
    Impl(Settings settings, std::unique_ptr<Storage> storage) {
        // The event log below is built from the storage and the log callback, so both must already
        // sit in the backend.
        backend.settings = std::move(settings);
        backend.storage = std::move(storage);
        backend.events = std::make_unique<EventLog>(*backend.storage, backend.settings.log);
        // Documents are remembered only with SQLite. An empty `documents` also makes handleAsync
        // skip its memory attempt and AsyncCall skip the forgetting.
        if (backend.storage->dialect() == Dialect::Sqlite)
            backend.documents.emplace();
    }
    Backend backend;
    // Declared after the backend: joined (its queued requests answered) before the storage
    // closes.
    std::once_flag poolStarted;
    // Null until handleAsync first needs a worker, so a service used only through handle starts no
    // pool threads.
    std::unique_ptr<WorkPool> pool;
};

namespace {

// Gives -1 for anything but a hex digit, which lets percentDecode test both digits before using
// them.
int hexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Decodes one query key or value: "%41" gives 4 * 16 + 1 = 65, the letter A, and "+" gives a
// space. A broken escape such as "%4" or "%zz" is no error and stays as written.
std::string percentDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both digits must lie inside the text: in "%41" the last index is 2 and the size 3, so
        // the escape is accepted.
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])));
            i += 2;
        } else if (s[i] == '+') {
            out.push_back(' ');
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// The path is kept undecoded, so routes match the raw bytes sent. Running this twice on one call,
// as handleAsync may do, gives the same result because every entry is simply assigned again.
void splitTarget(const std::string& target, Call& call) {
    auto q = target.find('?');
    call.path = target.substr(0, q);
    if (q == std::string::npos)
        return;
    std::string_view rest(target);
    rest.remove_prefix(q + 1);
    while (!rest.empty()) {
        auto amp = rest.find('&');
        std::string_view part = rest.substr(0, amp);
        auto eq = part.find('=');
        std::string key = percentDecode(part.substr(0, eq));
        // A part without "=" is a key with an empty value: "a=1&b" stores "1" under a and "" under
        // b.
        std::string value = eq == std::string_view::npos ? "" : percentDecode(part.substr(eq + 1));
        // Parts with an empty key are dropped, and when a key repeats the last value wins.
        if (!key.empty())
            call.query[key] = value;
        if (amp == std::string_view::npos)
            break;
        rest.remove_prefix(amp + 1);
    }
}

// Formats epoch milliseconds as UTC: 1500 becomes 1970-01-01T00:00:01.500Z.
std::string isoTime(std::int64_t ms) {
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(ms % 1000));
    return buf;
}

// A request line fragment safe to log: no control characters (no forged log lines), bounded.
std::string printable(const std::string& s, std::size_t max) {
    // Cutting first keeps the loop to `max` bytes. Bytes from 0x80 up pass unchanged; without the
    // unsigned cast they could count as negative and turn into question marks.
    std::string out = s.substr(0, max);
    for (char& ch : out)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            ch = '?';
    return out;
}

// Success and failure both end here, so each carries the server's clock. The body must be a JSON
// object or null, since setting a key on any other kind throws.
Response answer(int status, json body, std::int64_t now) {
    body["serverTime"] = now;
    Response r;
    r.status = status;
    r.body = dumpAnswer(body);
    return r;
}

Response failure(const Error& e, std::int64_t now) {
    return answer(statusForError(e.code),
                  json{{"error", {{"code", e.code}, {"message", e.message}}}}, now);
}

enum class Access { Public, Player };

struct Route {
    const char* method;
    const char* path;  // exact, or a prefix when it ends in '/'
    Access access;
    bool hasBody;
};

// A new row also needs its own branch in dispatch. Without one the request falls through to the
// function call at the end, where cutting off the 14-character prefix throws for a shorter path.
constexpr Route kRoutes[] = {
    {"GET", "/healthz", Access::Public, false},
    {"GET", "/v1/time", Access::Public, false},
    {"POST", "/v1/login/device", Access::Public, true},
    {"POST", "/v1/login/linked", Access::Public, true},
    {"POST", "/v1/accounts/register", Access::Public, true},
    {"POST", "/v1/accounts/signin", Access::Public, true},
    {"POST", "/v1/accounts/link", Access::Player, true},
    {"GET", "/v1/userdata", Access::Player, false},
    {"POST", "/v1/userdata", Access::Player, true},
    {"POST", "/v1/functions/", Access::Player, true},
    {"POST", "/v1/events", Access::Player, true},
};

// A prefix route needs at least one more character, so a bare "/v1/functions/" matches nothing and
// a function name is never empty.
bool pathMatches(const Route& r, const std::string& path) {
    std::string_view p(r.path);
    if (p.back() == '/')
        return path.size() > p.size() && path.compare(0, p.size(), p) == 0;
    return path == p;
}

// Errors come back as values, and respond and respondFromMemory turn them into answers. On success
// with a player route, `call.player` and `call.shard` are set for the handlers and the log line.
Result<json> dispatch(Backend& b, Call& call) {
    const Route* route = nullptr;
    bool pathKnown = false;
    for (const auto& r : kRoutes) {
        if (!pathMatches(r, call.path))
            continue;
        // The path is noted apart from the method, so a known path with the wrong method gives
        // method_not_allowed instead of not_found. The loop goes on after a match because
        // /v1/userdata has one row for GET and another for POST.
        pathKnown = true;
        if (call.request.method == r.method)
            route = &r;
    }
    if (!pathKnown)
        return Error{"not_found", "no such endpoint"};
    if (!route)
        return Error{"method_not_allowed",
                     "this endpoint does not take " + call.request.method.substr(0, 16)};

    // The size check precedes both the session lookup and the parsing, so an oversized body costs
    // neither. A body of exactly the limit passes.
    const Limits& l = b.settings.limits;
    if (call.request.body.size() > l.maxBodyBytes)
        return Error{"body_too_large",
                     "request body is larger than " + std::to_string(l.maxBodyBytes) + " bytes"};
    // Authentication comes before parsing: a caller without a session gets the session error even
    // if the body is malformed.
    if (route->access == Access::Player) {
        auto signedIn = authenticate(b, call);
        if (!signedIn)
            return signedIn.error();
        call.player = signedIn->player;
        call.shard = signedIn->shard;
    }
    json body = json::object();
    if (route->hasBody) {
        auto parsed = parseObjectBody(call.request.body, l);
        if (!parsed)
            return parsed.error();
        body = std::move(*parsed);
    }

    const std::string& p = call.path;
    if (p == "/healthz") {
        // The trivial query makes health depend on the store: if no read transaction can run, the
        // answer is the storage's error.
        Status s = b.storage->transaction(TxMode::Read, [](Connection& c) -> Status {
            auto r = c.query("SELECT 1");
            if (!r)
                return r.error();
            return ok();
        });
        if (!s)
            return s.error();
        return json{{"status", "ok"}};
    }
    // An empty object is enough, as answer adds the time.
    if (p == "/v1/time")
        return json::object();
    if (p == "/v1/login/device")
        return loginDevice(b, call, body);
    if (p == "/v1/login/linked")
        return loginLinked(b, call, body);
    if (p == "/v1/accounts/register")
        return accountRegister(b, call, body);
    if (p == "/v1/accounts/signin")
        return accountSignin(b, call, body);
    if (p == "/v1/accounts/link")
        return accountLink(b, call, body);
    if (p == "/v1/userdata")
        return call.request.method == "GET" ? readUserData(b, call) : writeUserData(b, call, body);
    if (p == "/v1/events")
        return postEvents(b, call, body);
    // What follows the prefix is the function name, further slashes included.
    return runFunction(b, call, p.substr(std::string_view("/v1/functions/").size()), body);
}

}  // namespace

std::string requestLogLine(std::int64_t now, const std::string& player, const std::string& method,
                           const std::string& path, int status, double ms) {
    // The path may be client text of any length, hence the cut to 200 bytes, and 16 for the
    // method. A request with no known player shows "-", which keeps the number of fields constant.
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.2fms", ms);
    // Only what identifies the request: never the ticket, a password or a document.
    return isoTime(now) + " player=" + (player.empty() ? "-" : player) + " " +
           printable(method, 16) + " " + printable(path, 200) + " " + std::to_string(status) + " " +
           duration;
}

Service::Service(Settings settings, std::unique_ptr<Storage> storage)
    : impl_(std::make_unique<Impl>(std::move(settings), std::move(storage))) {}

Service::~Service() = default;

const Settings& Service::settings() const {
    return impl_->backend.settings;
}

// Nothing else may use the crypto library before its initialisation, so that runs first. The
// settings are moved only after storage and shards have been opened from them; a failure on the
// way releases what was already open.
Result<std::unique_ptr<Service>> Service::open(Settings settings) {
    if (!cryptoInit())
        return Error{"internal", "libsodium failed to initialise"};
    auto storage = openStorage(settings);
    if (!storage)
        return storage.error();
    auto shards = openProgressShards(settings, **storage);
    if (!shards)
        return shards.error();
    auto service = std::make_unique<Service>(std::move(settings), std::move(storage).value());
    service->impl_->backend.shards = std::move(shards).value();
    return service;
}

namespace {

// The answer to one request, without the log line.
Response respond(Backend& b, Call& call) {
    // Exceptions stop here, so a throwing handler costs one internal error answer and does not end
    // the thread that runs it.
    try {
        splitTarget(call.request.path, call);
        auto result = dispatch(b, call);
        return result ? answer(200, std::move(result).value(), call.now)
                      : failure(result.error(), call.now);
    } catch (...) {
        return failure(Error{"internal", "internal error"}, call.now);
    }
}

// The answer when everything it needs is in memory; nothing when the store must be read.
std::optional<Response> respondFromMemory(Backend& b, Call& call) {
    try {
        splitTarget(call.request.path, call);
        auto result = dispatch(b, call);
        // kNotInMemory is a signal to the caller, not an answer: handleAsync then sends the
        // request on to be run in full. Any other error is final and is answered at once.
        if (!result && result.error().code == kNotInMemory)
            return std::nullopt;
        return result ? answer(200, std::move(result).value(), call.now)
                      : failure(result.error(), call.now);
    } catch (...) {
        return failure(Error{"internal", "internal error"}, call.now);
    }
}

void logCall(Backend& b, const Call& call, const Response& response,
             std::chrono::steady_clock::time_point started) {
    if (!b.settings.log)
        return;
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    b.settings.log(
        requestLogLine(call.now, call.player, call.request.method, call.path, response.status, ms));
}

// The requests that write and neither hash a password nor wait for the event log: on SQLite
// they run whole on a writer thread, the logins' on that of catcorp.sqlite3, a player's saves
// and functions on that of the player's shard once its session is known. Null for the others,
// and for a save whose session must first be read (it then runs on a worker).
Storage* writerFor(Backend& b, const Request& r) {
    if (r.method != "POST")
        return nullptr;
    // The route is judged before the target is split, so the query is cut off here. Without that,
    // "/v1/userdata?x=1" would miss its writer.
    std::string_view path(r.path);
    path = path.substr(0, path.find('?'));
    if (path == "/v1/login/device" || path == "/v1/login/linked" || path == "/v1/accounts/link")
        return b.storage.get();
    if (path == "/v1/userdata" || (path.starts_with("/v1/functions/") && path.size() > 14)) {
        if (b.shards.empty())
            return b.storage.get();
        // The session is looked up only in memory, as this runs on the thread that called
        // handleAsync. The shard picks the storage whose writer gets the save.
        auto shard = rememberedShard(b, r, b.now());
        return shard ? &b.progress(*shard) : nullptr;
    }
    return nullptr;
}

// One request of handleAsync, from its arrival to its answer.
class AsyncCall final : public GroupWork {
  public:
    // Used in two steps: run computes the answer, then committed delivers it. Nothing reaches the
    // client between them, because a group's commit can still fail.
    AsyncCall(Backend& b, Request request, std::function<void(Response)> done)
        : b_(b), request_(std::move(request)), done_(std::move(done)) {}

    const Request& request() const { return request_; }

    void run() override {
        // The call's time is taken when the work starts, not when it was queued. `started_` dates
        // from construction, so the logged duration includes the wait.
        call_.emplace(Call{request_, {}, {}, b_.now(), {}});
        response_ = respond(b_, *call_);
    }
    void committed(const Status& commit) override {
        // An answer from inside a group that was not committed may tell of writes that are
        // not there (or of reads of them): it is replaced by the storage's refusal.
        if (!commit)
            response_ = failure(
                Error{kStorageError, "the save could not be committed: " + commit.error().message},
                call_ ? call_->now : b_.now());
        // Forgotten again now that the write is on disk (or known lost): a read that began
        // while it waited for its group must not keep what it read.
        if (call_ && !call_->player.empty() && b_.documents && request_.method != "GET")
            b_.documents->forget(call_->player);
        // Logged after any replacement, so the line shows the status really sent, and before
        // `done_`, which moves the response away. Work that never ran has no call and no line.
        if (call_)
            logCall(b_, *call_, response_, started_);
        done_(std::move(response_));
    }

  private:
    Backend& b_;
    Request request_;
    std::function<void(Response)> done_;
    std::optional<Call> call_;
    Response response_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace

// Runs the whole request on the calling thread and returns when it is answered.
Response Service::handle(const Request& request) {
    Backend& b = impl_->backend;
    auto started = std::chrono::steady_clock::now();
    Call call{request, {}, {}, b.now(), {}};
    Response response = respond(b, call);
    logCall(b, call, response, started);
    return response;
}

// `done` may be called on this thread before the function returns, or later on a writer or worker
// thread, so callers must not hold a lock that it needs.
void Service::handleAsync(Request request, std::function<void(Response)> done) {
    Impl& m = *impl_;
    Backend& b = m.backend;
    // A read of documents in memory is answered here, on the caller's (a connection's) thread.
    if (b.documents && request.method == "GET" && request.path.starts_with("/v1/userdata")) {
        auto started = std::chrono::steady_clock::now();
        Call call{request, {}, {}, b.now(), {}};
        // Tells the code further down to give up with kNotInMemory rather than read the store.
        call.memoryOnly = true;
        splitTarget(call.request.path, call);
        if (auto body = documentsAnswerFromMemory(b, call)) {
            Response response;
            response.body = std::move(*body);
            logCall(b, call, response, started);
            done(std::move(response));
            return;
        }
        // Drops any player the first attempt left, so the log names one only if dispatch
        // authenticates it.
        call.player.clear();
        if (auto response = respondFromMemory(b, call)) {
            logCall(b, call, *response, started);
            done(std::move(*response));
            return;
        }
    }
    // Request and callback now belong to the work, so writerFor has to read the request through
    // it.
    std::unique_ptr<GroupWork> work =
        std::make_unique<AsyncCall>(b, std::move(request), std::move(done));
    Storage* writer = writerFor(b, static_cast<AsyncCall&>(*work).request());
    // A refusal must leave `work` intact, since the pool then takes it over.
    if (writer && writer->submitToWriter(work))
        return;
    // Connections may arrive here together; call_once lets one build the pool while the others
    // wait for it.
    std::call_once(m.poolStarted,
                   [&m] { m.pool = std::make_unique<WorkPool>(m.backend.settings.workerThreads); });
    // A closure holding a unique_ptr could not be copied; a shared_ptr keeps it copyable.
    std::shared_ptr<GroupWork> shared(std::move(work));
    m.pool->post([shared] {
        // No group is pending on a worker, so committed gets ok at once and just forgets, logs and
        // delivers.
        shared->run();
        shared->committed(ok());
    });
}

}  // namespace catcorp::server
