/*
 * Runs a real Service inside the test process, on a store that belongs to one test, and talks to
 * it without a network. SetUp picks the store from the test parameter, then builds settings and
 * opens the service; requests pass through call, which turns each answer into a Reply. The service
 * reads its time from the fixture's clock, so tests move time by hand. TearDown closes the service
 * before it deletes the store. Raw queries go round the service to show what was really kept.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "catcorp/server/service.h"

namespace catcorp::server::testing {

using nlohmann::json;

enum class Db { Sqlite, Postgres };
// GoogleTest appends this text to the test name, so it must be unique per value and free of spaces
// and punctuation.
inline std::string dbName(const ::testing::TestParamInfo<Db>& info) {
    return info.param == Db::Sqlite ? "Sqlite" : "Postgres";
}

// 2026-03-01 14:00:00 UTC = 23:00 in Korea, one hour before the Korean day turns.
inline constexpr std::int64_t kStart = 1772373600000;

// Time in milliseconds that moves only when a test says so: advanceSeconds(3600) adds 3,600,000.
// It is atomic so that service threads may read it while the test changes it.
struct ManualClock {
    std::atomic<std::int64_t> ms{kStart};
    void advanceSeconds(std::int64_t s) { ms += s * 1000; }
};

// The raw text is kept beside the parsed body so that a failed check can print an answer that was
// not JSON.
struct Reply {
    int status = 0;
    json body;
    std::string raw;
    // Gives an empty string when there is no error object or no code in it, so comparing with an
    // expected code fails plainly. The check comes first because indexing a const json with a
    // missing key is undefined.
    std::string errorCode() const {
        if (!body.is_object() || !body.contains("error"))
            return "";
        return body["error"].value("code", "");
    }
};

struct Session {
    std::string player;
    std::string ticket;
};

// A fresh, private store per test: a temporary SQLite folder, or a PostgreSQL schema of its
// own in the database CATCORP_TEST_PG names (the PostgreSQL cases skip when it is unset).
class ServiceTest : public ::testing::TestWithParam<Db> {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Settings every test starts from: manual clock, fast password hashing, this test's store.
    Settings baseSettings();
    // Replaces the service (same store) with one opened from `s`.
    void reopen(Settings s);

    Reply call(const std::string& method, const std::string& path, const std::string& body = "",
               const std::optional<std::string>& ticket = std::nullopt);
    Reply post(const std::string& path, const json& body,
               const std::optional<std::string>& ticket = std::nullopt) {
        return call("POST", path, body.dump(), ticket);
    }
    Session login(const std::string& device);
    // Writes one key (with a sequence number when given) and returns the reply.
    Reply write(const Session& s, const std::string& key, const std::string& value,
                std::optional<std::int64_t> seq = std::nullopt);
    // The stored text of a key, nothing when absent.
    std::optional<std::string> read(const Session& s, const std::string& key);
    json function(const Session& s, const std::string& name);

    // Runs a query straight on the store (for checks of what is really kept) and returns the
    // first column of each row.
    std::vector<std::string> rawColumn(const std::string& sql);

    // Declared before the service, so it is destroyed after it: the service's settings hold a
    // callback that reads this clock.
    ManualClock clock;
    std::unique_ptr<Service> service;

  private:
    // Either the folder or the schema and its URL are set, depending on the parameter. TearDown
    // takes an empty value to mean there is nothing to remove.
    std::string dir_;
    std::string pgSchema_;
    std::string pgUrl_;
};

// The process id separates test programs running side by side, the counter separates tests within
// one, and the random part guards against leftovers of an earlier process with the same id. A
// result looks like 4242_0_98127.
inline std::string uniqueSuffix() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    return std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" +
           std::to_string(rd() % 1000000);
}

// Opens a connection of its own for one statement. It must return void, because ASSERT_EQ leaves
// the function without a value.
inline void pgExec(const std::string& url, const std::string& sql) {
    PGconn* c = PQconnectdb(url.c_str());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    PGresult* r = PQexec(c, sql.c_str());
    EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
        << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
}

inline void ServiceTest::SetUp() {
    if (GetParam() == Db::Postgres) {
        const char* url = std::getenv("CATCORP_TEST_PG");
        // An empty variable counts as unset. Skipping returns from SetUp at once; TearDown still
        // runs, finds no service and both names empty, and does nothing.
        if (!url || !*url)
            GTEST_SKIP() << "CATCORP_TEST_PG is not set: no PostgreSQL server for this case "
                            "(run the tests through scripts/with-postgres.sh)";
        pgSchema_ = "t_" + uniqueSuffix();
        // The schema must exist before the service opens, since the connection URL below directs
        // unqualified table names to it.
        pgExec(url, "CREATE SCHEMA " + pgSchema_);
        std::string base = url;
        // The option joins an existing query part with an ampersand or starts one with a question
        // mark. %3D is an escaped equals sign, because a bare one inside the value would break the
        // parsing of the URL.
        pgUrl_ = base + (base.find('?') == std::string::npos ? "?" : "&") +
                 "options=-csearch_path%3D" + pgSchema_;
    } else {
        // Only the path is chosen here; the fixture does not create the folder itself.
        dir_ = (std::filesystem::temp_directory_path() / ("catcorp-server-test-" + uniqueSuffix()))
                   .string();
    }
    // Comes last because baseSettings copies the folder and URL chosen above.
    reopen(baseSettings());
}

inline void ServiceTest::TearDown() {
    // Closing the service first releases its files and connections; an open transaction could
    // otherwise make DROP SCHEMA wait.
    service.reset();
    if (!pgSchema_.empty())
        pgExec(std::getenv("CATCORP_TEST_PG"), "DROP SCHEMA " + pgSchema_ + " CASCADE");
    if (!dir_.empty())
        std::filesystem::remove_all(dir_);
}

inline Settings ServiceTest::baseSettings() {
    Settings s;
    // The callback keeps a pointer to the fixture, so a service opened with these settings must
    // not outlive the test.
    s.clock = [this] { return clock.ms.load(); };
    s.pwhashOpsLimit = 1;  // libsodium's minimum: tests need no real hashing cost
    s.pwhashMemLimit = 8192;
    s.poolSize = 4;
    // One of these two is empty: the folder for PostgreSQL, the URL for SQLite.
    s.dataDir = dir_;
    s.databaseUrl = pgUrl_;
    return s;
}

inline void ServiceTest::reopen(Settings s) {
    // The old service is gone before the new one opens, so the two never hold the store together.
    // If opening fails, the pointer stays null.
    service.reset();
    auto opened = Service::open(std::move(s));
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    service = std::move(opened).value();
}

inline Reply ServiceTest::call(const std::string& method, const std::string& path,
                               const std::string& body, const std::optional<std::string>& ticket) {
    Request req;
    req.method = method;
    req.path = path;
    req.body = body;
    // Without a ticket no Authorization header is sent at all, which is how the login and account
    // calls go out.
    if (ticket)
        req.headers["Authorization"] = "Bearer " + *ticket;
    Response r = service->handle(req);
    Reply reply;
    reply.status = r.status;
    reply.raw = r.body;
    // Parsing with exceptions off turns text that is not JSON into a discarded value instead of
    // ending the test with a throw.
    reply.body = json::parse(r.body, nullptr, false);
    return reply;
}

inline Session ServiceTest::login(const std::string& device) {
    Reply r = post("/v1/login/device", {{"titleId", "CATCORP"},
                                        {"deviceId", device},
                                        {"os", "Linux"},
                                        {"model", "test"},
                                        {"create", true}});
    EXPECT_EQ(r.status, 200) << r.raw;
    // Reading the fields of an error body would throw, so a failed login gives an empty session
    // and the recorded failure explains it.
    if (r.status != 200)
        return {};
    return {r.body["playerId"].get<std::string>(), r.body["sessionTicket"].get<std::string>()};
}

inline Reply ServiceTest::write(const Session& s, const std::string& key, const std::string& value,
                                std::optional<std::int64_t> seq) {
    // The nested braces build an object, not an array: key AllData with value x gives
    // {"data":{"AllData":"x"}}, and a sequence number 3 adds {"seq":{"AllData":3}}.
    json body = {{"data", {{key, value}}}};
    if (seq)
        body["seq"] = {{key, *seq}};
    return post("/v1/userdata", body, s.ticket);
}

inline std::optional<std::string> ServiceTest::read(const Session& s, const std::string& key) {
    Reply r = call("GET", "/v1/userdata", "", s.ticket);
    EXPECT_EQ(r.status, 200) << r.raw;
    // A failed request and an absent key both give nullopt, but the failed one has already been
    // recorded by the check above.
    if (r.status != 200 || !r.body["data"].contains(key))
        return std::nullopt;
    return r.body["data"][key]["value"].get<std::string>();
}

inline json ServiceTest::function(const Session& s, const std::string& name) {
    Reply r = call("POST", "/v1/functions/" + name, "{}", s.ticket);
    EXPECT_EQ(r.status, 200) << name << ": " << r.raw;
    return r.status == 200 ? r.body["result"] : json::object();
}

inline std::vector<std::string> ServiceTest::rawColumn(const std::string& sql) {
    std::vector<std::string> out;
    if (GetParam() == Db::Postgres) {
        // Uses the URL with the search path, so a plain table name in the query means this test's
        // own schema.
        PGconn* c = PQconnectdb(pgUrl_.c_str());
        PGresult* r = PQexec(c, sql.c_str());
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        for (int i = 0; i < PQntuples(r); ++i)
            out.emplace_back(PQgetvalue(r, i, 0));
        PQclear(r);
        PQfinish(c);
        return out;
    }
    sqlite3* db = nullptr;
    // Opened read-only so that a check cannot alter the store, which the service may still have
    // open. Only this one database file is looked at.
    sqlite3_open_v2((dir_ + "/catcorp.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    // The statement stays null when preparing failed, so the loop is skipped; finalizing a null
    // statement does nothing.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // SQLite owns the text only until the next step, so it is copied here. An SQL NULL becomes
        // an empty string, as PQgetvalue gives in the branch above.
        out.emplace_back(t ? t : "");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Test names come out as Stores/Suite.Test/Sqlite or /Postgres, which is what a filter has to
// match.
#define CATCORP_BOTH_STORES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Stores, Suite, ::testing::Values(Db::Sqlite, Db::Postgres), dbName)

}  // namespace catcorp::server::testing
