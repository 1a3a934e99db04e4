// Load generator for the backend service. Each connection is one thread with one kept-alive
// HTTP connection; it plays players one after another: device login, read all, then rounds of
// saving "AllData" and calling "collectCoin" (the save path). In read mode each connection
// logs in once and then reads all its user data over and over (the read path). In static mode it
// fetches one path over and over (used against nginx as the ceiling of this machine's HTTP).
// Loopback only, bounded in connections and time; it stops by itself.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include "platform/backend/http_connection.h"

#include "catcorp/server/http_types.h"
#include "catcorp/server/service.h"
#include "catcorp/server/settings.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string host = "127.0.0.1";
    int port = 8480;
    // "game": logins, saves and "collectCoin"; "read": one login per connection, then reads of
    // all user data; "static": GET one path; "service": game, no HTTP.
    std::string mode = "game";
    std::string dataDir = ".";  // service mode: SQLite folder
    std::string db;             // service mode: PostgreSQL URL
    std::string config;         // service mode: settings file
    std::string path = "/";     // static mode
    std::string label = "catcorp-server";
    int connections = 64;
    double seconds = 5;
    // Comes on top of the measured seconds: with the defaults, 1 + 5 makes a run of about six
    // seconds, of which the last five count.
    double warmup = 1;
    int rounds = 20;  // save + collect rounds per player before the next player signs in
};

// Callers rely on this not returning: parse would go on to read past the last argument, and main
// would take the value of a failed result. Status 2 keeps a bad command line apart from status 1,
// a run with errors.
[[noreturn]] void usage(const char* why) {
    std::fprintf(
        stderr,
        "%s\nusage: catcorp-loadgen --port N [--host 127.0.0.1] [--mode game|read|static]\n"
        "  [--path /file] [--connections 64] [--seconds 5] [--warmup 1] [--rounds 20]\n"
        "  [--label NAME]\n"
        "       catcorp-loadgen --mode service (--data-dir DIR | --db URL)\n"
        "  [--config FILE] [--connections 64] ...   (the service without HTTP)\n",
        why);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves the loop's own `i` onto the value, so the next pass starts at the following flag.
        // It may be called just once for a flag, since each call takes another argument.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                usage(("missing value for " + a).c_str());
            return argv[++i];
        };
        if (a == "--host")
            o.host = value();
        else if (a == "--port")
            o.port = std::stoi(value());
        else if (a == "--mode")
            o.mode = value();
        else if (a == "--path")
            o.path = value();
        else if (a == "--label")
            o.label = value();
        else if (a == "--connections")
            o.connections = std::stoi(value());
        else if (a == "--seconds")
            o.seconds = std::stod(value());
        else if (a == "--warmup")
            o.warmup = std::stod(value());
        else if (a == "--data-dir")
            o.dataDir = value();
        else if (a == "--db")
            o.db = value();
        else if (a == "--config")
            o.config = value();
        else if (a == "--rounds")
            o.rounds = std::stoi(value());
        else
            usage(("unknown flag " + a).c_str());
    }
    if (o.host != "127.0.0.1" && o.host != "localhost")
        usage("loopback hosts only");
    if (o.connections < 1 || o.connections > 512)
        usage("connections must be 1..512");
    if (o.seconds <= 0 || o.seconds > 120)
        usage("seconds must be in (0, 120]");
    if (o.mode != "game" && o.mode != "read" && o.mode != "static" && o.mode != "service")
        usage("mode is game, read, static or service");
    return o;
}

// A save the size and shape of a real account record.
std::string allDataText(int player, int round) {
    // A braced list of pairs that start with a string becomes one JSON object; json::array below
    // then wraps it in a one-element array. The round changes three fields, so successive saves
    // differ: round 2 gives CoinAmount 123456791.5, GachaCount 2 and LastStackTime 1766000000002.
    nlohmann::json record = {{"CompanyLevel", 7},
                             {"CoinAmount", 123456789.5 + round},
                             {"DiaAmount", 340},
                             {"GachaCount", round},
                             {"ClassGachaCount", 12},
                             {"DuplicateCount", 3},
                             {"StackCoinAmount", 4567.25},
                             {"CanAmount", 88.0},
                             {"isPersonalCheck", "true"},
                             {"isUserCheck", "true"},
                             {"isBGMPlaying", "True"},
                             {"isSEPlaying", "True"},
                             {"isPushAlert", "True"},
                             {"isConstructionAlert", "False"},
                             {"isNightAlert", "False"},
                             {"CurrentTutorialNo", 31},
                             {"CatCount", 24},
                             {"LastStackTime", 1766000000000 + round},
                             {"StackTotalTime", 3600},
                             {"StackedCoin", 1000.0},
                             {"LastFreeGemTime", 1766000000000},
                             {"LastRandomGemTime", 1766000000000},
                             {"BuildStartTime", 1766000000000},
                             {"LastCollectTime", 1766000000000},
                             {"Player", player}};
    return nlohmann::json::array({record}).dump();
}

// Each thread writes to its own Worker alone, and main reads them after the joins, so no field
// needs a lock or an atomic.
struct Worker {
    std::vector<double> latencyMs;                         // requests finished after the warm-up
    std::map<std::string, std::vector<double>> byRequest;  // the same, by method and path
    long requests = 0;
    // Failed requests are counted in `requests` as well, and their times go into the latencies.
    long errors = 0;
};

// Filled in by main before the first thread starts and only read from then on.
struct Run {
    Options options;
    Clock::time_point measureFrom;
    Clock::time_point end;
};

// One request as the players send it; `ok` when the answer is a 2xx.
struct Reply {
    bool ok = false;
    std::string body;
};
using Sender = std::function<Reply(const std::string& method, const std::string& path,
                                   const std::string& body, const std::string& ticket)>;

// Over one kept-alive HTTP connection.
Sender httpSender(const Options& o) {
    // Shared ownership, because std::function needs a target it can copy. Copies of the sender use
    // the same connection, so each thread makes a sender of its own instead of sharing one.
    auto http = std::make_shared<catcorp::backend::HttpConnection>(
        o.host, std::to_string(o.port), false,
        catcorp::backend::HttpTimeouts{std::chrono::seconds(10), std::chrono::seconds(10)});
    return [http](const std::string& method, const std::string& path, const std::string& body,
                  const std::string& ticket) {
        catcorp::backend::HttpConnection::Headers headers;
        if (!ticket.empty())
            headers.emplace_back("Authorization", "Bearer " + ticket);
        auto r = http->request(method, path, headers, body);
        Reply reply;
        // Without an answer the reply keeps its defaults, `ok` false and an empty body, so a lost
        // connection counts as an error just like a status outside 2xx.
        if (r) {
            reply.ok = r.status >= 200 && r.status < 300;
            reply.body = std::move(r.body);
        }
        return reply;
    };
}

// Straight into the service, no HTTP: what the storage and the handlers cost alone.
Sender serviceSender(catcorp::server::Service& service) {
    // Holds the service by reference, so the service has to outlive the sender. Unlike the HTTP
    // connections, this one object is called from all the threads at once.
    return [&service](const std::string& method, const std::string& path, const std::string& body,
                      const std::string& ticket) {
        catcorp::server::Request request;
        request.method = method;
        request.path = path;
        request.body = body;
        if (!ticket.empty())
            request.headers["Authorization"] = "Bearer " + ticket;
        catcorp::server::Response r = service.handle(request);
        return Reply{r.status >= 200 && r.status < 300, std::move(r.body)};
    };
}

// Sends one request, timing it; false when it failed (no answer or not 2xx).
bool timed(const Run& run, Worker& w, const Sender& send, const std::string& method,
           const std::string& path, const std::string& body, const std::string& ticket,
           std::string* answer = nullptr) {
    const auto start = Clock::now();
    Reply r = send(method, path, body, ticket);
    const auto stop = Clock::now();
    // The moment of finishing decides what counts. With a 1 s warm-up and 5 s measured, a request
    // sent at 0.9 s and answered at 1.2 s counts with its full 300 ms; one sent at 5.9 s and
    // answered at 6.1 s appears nowhere, not even as an error.
    if (stop >= run.measureFrom && stop < run.end) {
        ++w.requests;
        if (!r.ok)
            ++w.errors;
        const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
        w.latencyMs.push_back(ms);
        w.byRequest[method + " " + path].push_back(ms);
    }
    // Only a good reply replaces the caller's text; after a failure `answer` still holds what it
    // held before. The result is returned for requests outside the window too, since the players
    // need their tickets during the warm-up.
    if (r.ok && answer)
        *answer = std::move(r.body);
    return r.ok;
}

void playGame(const Run& run, int index, Worker& w, const Sender& send) {
    // Starting from the wall clock in microseconds puts this run's numbers above those an earlier
    // run sent for the same device ids, as long as the clock is not set back and a connection
    // saves less than once a microsecond.
    long seq = std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    // Stepping by the number of connections keeps the threads' players apart: with 64 connections,
    // index 3 plays 3, 67, 131 and so on, and no other thread reaches those numbers.
    for (int player = index; Clock::now() < run.end; player += run.options.connections) {
        nlohmann::json login = {{"titleId", "CATCORP"},
                                {"deviceId", "loadgen-" + std::to_string(player)},
                                {"os", "Linux"},
                                {"model", "loadgen"},
                                {"create", true}};
        std::string answer;
        if (!timed(run, w, send, "POST", "/v1/login/device", login.dump(), "", &answer)) {
            // The short pause keeps a server that refuses at once from being asked in a tight
            // loop. `continue` moves on to the next player; the failed one is not tried again.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // With exceptions turned off, a broken body parses to a discarded value, which is not an
        // object. A throw here would leave the thread's function and end the whole program.
        auto parsed = nlohmann::json::parse(answer, nullptr, false);
        if (!parsed.is_object() || !parsed.contains("sessionTicket"))
            continue;
        const std::string ticket = parsed["sessionTicket"].get<std::string>();
        timed(run, w, send, "GET", "/v1/userdata", "", ticket);
        // The time is looked at once a round, so a thread sends at most a save and a collect after
        // `end`, and neither is counted.
        for (int round = 0; round < run.options.rounds && Clock::now() < run.end; ++round) {
            nlohmann::json save;
            // AllData is itself JSON text stored as a string, so dumping the save escapes it a
            // second time. The number under "seq" has to use the same key as the text it belongs
            // to.
            save["data"]["AllData"] = allDataText(player, round);
            save["seq"]["AllData"] = ++seq;
            timed(run, w, send, "POST", "/v1/userdata", save.dump(), ticket);
            timed(run, w, send, "POST", "/v1/functions/collectCoin", "{}", ticket);
        }
    }
}

// The read path: one player per connection, a save so there is something to read, then reads
// of all its user data.
void readBack(const Run& run, int index, Worker& w, const Sender& send) {
    nlohmann::json login = {{"titleId", "CATCORP"},
                            {"deviceId", "loadgen-reader-" + std::to_string(index)},
                            {"create", true}};
    std::string answer;
    std::string ticket;
    // Unlike playGame, this keeps trying the same device until it has a ticket. If the time runs
    // out first, the ticket stays empty, and the save below finishes after `end` and is not
    // counted.
    while (ticket.empty() && Clock::now() < run.end) {
        if (timed(run, w, send, "POST", "/v1/login/device", login.dump(), "", &answer)) {
            auto parsed = nlohmann::json::parse(answer, nullptr, false);
            if (parsed.is_object() && parsed.contains("sessionTicket"))
                ticket = parsed["sessionTicket"].get<std::string>();
        }
    }
    nlohmann::json save;
    save["data"]["AllData"] = allDataText(index, 0);
    timed(run, w, send, "POST", "/v1/userdata", save.dump(), ticket);
    while (Clock::now() < run.end)
        timed(run, w, send, "GET", "/v1/userdata", "", ticket);
}

// The empty ticket means no Authorization header is sent. A redirect counts as an error, because
// only 2xx is a success.
void fetchStatic(const Run& run, Worker& w, const Sender& send) {
    while (Clock::now() < run.end)
        timed(run, w, send, "GET", run.options.path, "", "");
}

// Nearest rank on values sorted ascending, with no interpolation. For 100 values and p = 0.99,
// 0.99 * 99 + 0.5 = 98.51 is cut to index 98, the 99th smallest; for 4 values the median is index
// 2, the third.
double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty())
        return 0;
    auto i = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    run.options = parse(argc, argv);
    // The clock starts before the service is opened and the threads are made, so both use up part
    // of the warm-up.
    const auto start = Clock::now();
    run.measureFrom = start + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(run.options.warmup));
    run.end = run.measureFrom + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(run.options.seconds));

    // Stays null in the HTTP modes, which is how the threads choose their sender. It is declared
    // out here so that it lives until after the joins.
    std::unique_ptr<catcorp::server::Service> service;
    if (run.options.mode == "service") {
        catcorp::server::Settings settings;
        if (!run.options.config.empty()) {
            auto loaded = catcorp::server::loadSettingsFile(run.options.config, settings);
            if (!loaded)
                usage(loaded.error().message.c_str());
            settings = std::move(loaded).value();
        }
        // Command-line values are set after the file's. The folder is replaced in any case, by "."
        // when no flag was given; the database URL only when there is one.
        settings.dataDir = run.options.dataDir;
        if (!run.options.db.empty())
            settings.databaseUrl = run.options.db;
        auto opened = catcorp::server::Service::open(std::move(settings));
        if (!opened)
            usage(opened.error().message.c_str());
        service = std::move(opened).value();
    }

    // Sized in full before the first thread starts and not grown later, since growing would move
    // the Workers the threads hold references to.
    std::vector<Worker> workers(static_cast<std::size_t>(run.options.connections));
    std::vector<std::thread> threads;
    for (int i = 0; i < run.options.connections; ++i) {
        // `i` is captured by value because the loop changes it while the threads start; the
        // objects taken by reference all outlive the joins.
        threads.emplace_back([&run, &workers, &service, i] {
            Worker& w = workers[static_cast<std::size_t>(i)];
            const Sender send = service ? serviceSender(*service) : httpSender(run.options);
            if (run.options.mode == "static") {
                fetchStatic(run, w, send);
            } else if (run.options.mode == "read") {
                readBack(run, i, w, send);
            } else {
                playGame(run, i, w, send);
            }
        });
    }
    for (auto& t : threads)
        t.join();

    std::vector<double> all;
    std::map<std::string, std::vector<double>> byRequest;
    long requests = 0;
    long errors = 0;
    // Connections the server never answered during the measured window: their waits appear
    // in no percentile, so they are counted on their own.
    int starved = 0;
    for (auto& w : workers) {
        // Counts connections with no finished request in the window. One that got only error
        // statuses there is not starved; those show under errors.
        if (w.requests == 0)
            ++starved;
        requests += w.requests;
        errors += w.errors;
        all.insert(all.end(), w.latencyMs.begin(), w.latencyMs.end());
        for (auto& [what, ms] : w.byRequest)
            byRequest[what].insert(byRequest[what].end(), ms.begin(), ms.end());
    }
    for (auto& [what, ms] : byRequest) {
        std::sort(ms.begin(), ms.end());
        std::printf("  %-32s %8zu requests  p50 %7.3f ms  p99 %7.3f ms\n", what.c_str(), ms.size(),
                    percentile(ms, 0.50), percentile(ms, 0.99));
    }
    std::sort(all.begin(), all.end());
    // Divided by the measured seconds alone, as warm-up requests are not in the sum: 50000
    // requests in 5 s make 10000 a second, failed ones included.
    const double rps = static_cast<double>(requests) / run.options.seconds;
    std::printf(
        "RESULT label=%s connections=%d seconds=%.1f requests=%ld errors=%ld starved=%d "
        "rps=%.0f p50_ms=%.3f p99_ms=%.3f max_ms=%.3f\n",
        run.options.label.c_str(), run.options.connections, run.options.seconds, requests, errors,
        starved, rps, percentile(all, 0.50), percentile(all, 0.99), all.empty() ? 0.0 : all.back());
    // A single error or starved connection fails the run, and so does a run that measured nothing,
    // so a script can go by the exit status without reading the RESULT line.
    return errors == 0 && starved == 0 && requests > 0 ? 0 : 1;
}
