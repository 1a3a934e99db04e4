// A storm of saves from many players while the real server process is killed (SIGKILL) and
// started again, round after round. Every round writes numbers of its own, and after every
// restart each save the server acknowledged in that round must be there (or a newer one of the
// same player and key), with no document torn: each text carries a hash of itself. Over SQLite
// in a folder of its own (catcorp-server spreads the players over its shard files there, each
// with a writer of its own), and over PostgreSQL in a database of its own, so that suites
// running beside it share nothing with it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include "backend_test_support.h"
#include "platform/backend/client.h"
#include "platform/backend/http_connection.h"
#include "platform/backend/http_transport.h"

namespace catcorp::backend {
namespace {

using namespace testing;
using namespace std::chrono_literals;

std::string fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// "<n>|<filler>|<hash of the part before>"
std::string sealed(long n, const std::string& filler) {
    std::string body = std::to_string(n) + "|" + filler;
    return body + "|" + fnv1a(body);
}

// The save number of a sealed text, or -1 when the text is torn or not ours.
long unseal(const std::string& text) {
    auto bar = text.rfind('|');
    if (bar == std::string::npos)
        return -1;
    std::string body = text.substr(0, bar);
    if (fnv1a(body) != text.substr(bar + 1) || body.empty() || !std::isdigit(body[0]))
        return -1;
    return std::stol(body.substr(0, body.find('|')));
}

// Rows of documents in one SQLite file of the server's data folder.
int documentsIn(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int n = -1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM user_data", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

int freeLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class ServerProcess {
  public:
    // `storage`: the flags naming the store ("--data-dir DIR" or "--db URL").
    ServerProcess(std::string exe, std::vector<std::string> storage, int port)
        : exe_(std::move(exe)), port_(port) {
        args_ = {exe_, "--listen", "127.0.0.1:" + std::to_string(port_), "--quiet"};
        args_.insert(args_.end(), storage.begin(), storage.end());
    }
    ~ServerProcess() { kill(); }

    bool start() {
        // Built before the fork: only async-signal-safe calls between fork and exec, since
        // other threads are running.
        std::vector<char*> argv;
        for (auto& a : args_)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execv(exe_.c_str(), argv.data());
            ::_exit(127);
        }
        HttpConnection probe("127.0.0.1", std::to_string(port_), false,
                             {std::chrono::milliseconds(100), std::chrono::seconds(10)});
        for (int i = 0; i < 1000; ++i) {
            if (auto r = probe.get("/healthz"); r && r.status == 200)
                return true;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(5ms);  // polls for the server to come up
        }
        return false;
    }

    void kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    std::string exe_;
    int port_;
    std::vector<std::string> args_;
    pid_t pid_ = -1;
};

// A PostgreSQL database of the test's own, made on the server CATCORP_TEST_PG names and dropped
// afterwards. Empty url() when there is no server.
class OwnDatabase {
  public:
    OwnDatabase() {
        const char* base = std::getenv("CATCORP_TEST_PG");
        if (!base || !*base)
            return;
        admin_ = base;
        std::random_device rd;
        name_ = "catcorp_kill_" + std::to_string(::getpid()) + "_" + std::to_string(rd() % 100000);
        if (!exec("CREATE DATABASE " + name_))
            return;
        // postgresql://user@host:port/DB[?options]: the same server, this database.
        std::string url = admin_;
        auto query = url.find('?');
        std::string options = query == std::string::npos ? "" : url.substr(query);
        url = url.substr(0, query);
        url = url.substr(0, url.rfind('/') + 1) + name_ + options;
        url_ = url;
    }
    ~OwnDatabase() {
        if (!url_.empty())
            exec("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    }
    OwnDatabase(const OwnDatabase&) = delete;
    OwnDatabase& operator=(const OwnDatabase&) = delete;
    const std::string& url() const { return url_; }

  private:
    bool exec(const std::string& sql) {
        PGconn* c = PQconnectdb(admin_.c_str());
        bool good = PQstatus(c) == CONNECTION_OK;
        if (good) {
            PGresult* r = PQexec(c, sql.c_str());
            good = PQresultStatus(r) == PGRES_COMMAND_OK;
            if (!good)
                ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
            PQclear(r);
        } else {
            ADD_FAILURE() << "no PostgreSQL at CATCORP_TEST_PG: " << PQerrorMessage(c);
        }
        PQfinish(c);
        return good;
    }
    std::string admin_, name_, url_;
};

// One player's game: its own loop queue and client, what it sent and what was acknowledged.
struct Player {
    std::string deviceId;
    MainThreadQueue queue;
    std::unique_ptr<Client> client;
    std::mutex mutex;                          // the maps below, between its game and the test
    std::map<std::string, long> acknowledged;  // key -> highest save number acknowledged
    std::map<std::string, long> sent;          // key -> highest save number sent
    std::map<std::string, bool> waiting;       // key -> a save of it not answered yet
    long roundStart = 0;                       // the first save number of the current round
    long acknowledgedThisRound = 0;            // saves numbered in the current round
    int errors = 0;
};

const std::vector<std::string> kKeys = {"AllData", "CatData", "KakaoData"};
constexpr int kPlayers = 8;
constexpr long kRoundSpan = 1'000'000;  // save numbers of round r: r * kRoundSpan + 0, 1, ...

// Saves until `stop`: one save per key in flight at a time, each numbered within its round.
void playRound(Player& p, int round, const std::atomic<bool>& stop) {
    std::mt19937 random(std::hash<std::string>{}(p.deviceId) + static_cast<unsigned>(round));
    long n = static_cast<long>(round) * kRoundSpan;
    while (!stop) {
        for (const auto& key : kKeys) {
            long number = 0;
            {
                std::lock_guard lock(p.mutex);
                if (p.waiting[key])
                    continue;
                p.waiting[key] = true;
                number = n++;
                p.sent[key] = number;
            }
            // Texts from a few bytes to tens of kilobytes, so a torn write would show.
            std::string filler(random() % 40000, static_cast<char>('a' + random() % 26));
            p.client->writeUserData(
                key, sealed(number, filler),
                [&p, key, number](const WriteResult&) {
                    std::lock_guard lock(p.mutex);
                    long& best = p.acknowledged[key];
                    best = std::max(best, number);
                    p.waiting[key] = false;
                    if (number >= p.roundStart)
                        ++p.acknowledgedThisRound;
                },
                [&p, key](const Error&) {
                    std::lock_guard lock(p.mutex);
                    p.waiting[key] = false;
                    ++p.errors;
                });
        }
        if (p.queue.drain() == 0)
            std::this_thread::sleep_for(1ms);  // nothing answered yet: the game's next frame
    }
}

// The save number stored under each key of a player (read by a client of its own), -1 for a torn
// text.
std::map<std::string, long> storedNumbers(const std::string& url, const std::string& deviceId) {
    MainThreadQueue queue;
    Client client(std::make_shared<HttpTransport>(url), queue);
    Answer<LoginResult> login;
    client.loginWithDevice(device(deviceId), login.ok(), login.fail());
    EXPECT_TRUE(drainUntil(queue, [&] { return login.done(); }));
    EXPECT_TRUE(login.value);
    auto data =
        await<UserData>(queue, [&](auto& ans) { client.readAllUserData(ans.ok(), ans.fail()); });
    std::map<std::string, long> numbers;
    if (!data.value)
        return numbers;
    for (const auto& [key, record] : data.value->records)
        numbers[key] = unseal(record.value);
    return numbers;
}

class ServerKill : public ::testing::TestWithParam<std::string> {};

TEST_P(ServerKill, EveryKillKeepsTheSavesAcknowledgedBeforeIt) {
    const std::string exe = std::string(CATCORP_BINARY_DIR) + "/server/catcorp-server";
    if (!std::filesystem::exists(exe))
        GTEST_SKIP() << "no server executable at " << exe;
    TempDir dir;
    std::optional<OwnDatabase> database;
    std::vector<std::string> storage = {"--data-dir", dir.str()};
    if (GetParam() == "Postgres") {
        const char* pg = std::getenv("CATCORP_TEST_PG");
        if (!pg || !*pg)
            GTEST_SKIP() << "CATCORP_TEST_PG is not set: no PostgreSQL server for this case "
                            "(run the tests through scripts/with-postgres.sh)";
        database.emplace();
        ASSERT_FALSE(database->url().empty());
        storage = {"--db", database->url()};
    }
    const int port = freeLoopbackPort();
    ServerProcess server(exe, storage, port);
    ASSERT_TRUE(server.start());

    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < kPlayers; ++i) {
        auto p = std::make_unique<Player>();
        p->deviceId = "storm-" + std::to_string(i);
        ClientOptions options;
        options.backoff = {5ms, 100ms};
        options.seed = static_cast<std::uint64_t>(i) + 1;
        p->client = std::make_unique<Client>(
            std::make_shared<HttpTransport>(url, HttpOptions{500ms, 2000ms}), p->queue, options);
        Answer<LoginResult> login;
        p->client->loginWithDevice(device(p->deviceId), login.ok(), login.fail());
        ASSERT_TRUE(drainUntil(p->queue, [&] { return login.done(); }));
        ASSERT_TRUE(login.value);
        players.push_back(std::move(p));
    }

    const int rounds = 20;
    for (int round = 1; round <= rounds; ++round) {
        int checked = 0;
        SCOPED_TRACE("round " + std::to_string(round));
        for (auto& p : players) {
            std::lock_guard lock(p->mutex);
            p->roundStart = round * kRoundSpan;
            p->acknowledgedThisRound = 0;
        }
        std::atomic<bool> stop{false};
        std::vector<std::thread> games;
        for (auto& p : players)
            games.emplace_back([&stop, round, p = p.get()] { playRound(*p, round, stop); });
        // Killed once every player has had saves of this round acknowledged, with more in
        // flight.
        MainThreadQueue test;  // the players' queues are drained by their own games
        const bool saving = drainUntil(
            test,
            [&] {
                for (auto& p : players) {
                    std::lock_guard lock(p->mutex);
                    if (p->acknowledgedThisRound < 3)
                        return false;
                }
                return true;
            },
            20s);
        server.kill();
        stop = true;
        for (auto& t : games)
            t.join();
        ASSERT_TRUE(saving) << "the players' saves were not acknowledged before the kill";

        // Nothing can be acknowledged while the server is down: this is all it answered.
        std::map<std::string, std::map<std::string, long>> acknowledged, sent;
        for (auto& p : players) {
            p->queue.drain();
            std::lock_guard lock(p->mutex);
            acknowledged[p->deviceId] = p->acknowledged;
            sent[p->deviceId] = p->sent;
        }
        ASSERT_TRUE(server.start()) << "restart after kill " << round;

        for (auto& p : players) {
            SCOPED_TRACE(p->deviceId);
            const auto stored = storedNumbers(url, p->deviceId);
            for (const auto& [key, best] : acknowledged[p->deviceId]) {
                if (best < round * kRoundSpan)
                    continue;  // no save of this key acknowledged in this round
                ASSERT_EQ(stored.count(key), 1u) << key;
                EXPECT_GE(stored.at(key), best) << key << ": an acknowledged save was lost";
                EXPECT_LE(stored.at(key), sent[p->deviceId][key]) << key;
                ++checked;
            }
        }
        // Every player had saves of this round acknowledged, so this kill was checked.
        EXPECT_GE(checked, kPlayers);
    }

    // The saves still waiting in the clients go through now that the server is back: in the
    // end the last text of every key is the one kept.
    for (auto& p : players) {
        SCOPED_TRACE(p->deviceId);
        EXPECT_TRUE(p->client->flush(15s));
        p->queue.drain();
        EXPECT_EQ(p->errors, 0);
        const auto stored = storedNumbers(url, p->deviceId);
        std::lock_guard lock(p->mutex);
        for (const auto& key : kKeys)
            EXPECT_EQ(stored.count(key) ? stored.at(key) : -2, p->sent[key]) << key;
    }
    if (GetParam() == "Sqlite") {
        // The kills fell on several writers at once: the players' documents are in several
        // files (8 players all on one of 4 shards: odds 4^-7).
        server.kill();
        int filesUsed = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.str()))
            if (entry.path().extension() == ".sqlite3" && documentsIn(entry.path()) > 0)
                ++filesUsed;
        EXPECT_GE(filesUsed, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerKill, ::testing::Values("Sqlite", "Postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace catcorp::backend
