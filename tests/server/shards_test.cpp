// The players' progress spread over several SQLite files: every player is found again after a
// restart whatever the shard count becomes, a store made before shards keeps working, and saves
// of many players at once through the writers of every shard are all kept.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "catcorp/server/http_server.h"
#include "platform/backend/http_connection.h"
#include "server_test_support.h"

namespace catcorp::server::testing {
namespace {

using catcorp::backend::HttpConnection;

class ShardsTest : public ServiceTest {
  protected:
    Settings sharded(int shards) {
        Settings s = baseSettings();
        s.sqliteShards = shards;
        return s;
    }
    // Rows of user_data in one file of the data folder.
    int documentsIn(const std::string& file) {
        sqlite3* db = nullptr;
        const auto path = std::filesystem::path(baseSettings().dataDir) / file;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return -1;
        }
        sqlite3_stmt* st = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM user_data", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return n;
    }
};

// One store through a life of changing shard counts: each phase reopens it with its count,
// checks that every player so far still has its document (by its session, and by logging in
// again with its device), then adds players of its own.
TEST_P(ShardsTest, EveryPlayerIsFoundAfterARestartWhateverTheShardCount) {
    struct Phase {
        int shards;
        int newPlayers;
    };
    const Phase phases[] = {{1, 3}, {4, 16}, {2, 4}, {1, 2}, {6, 8}};
    struct Player {
        std::string device;
        Session session;
        std::string document;
    };
    std::vector<Player> players;
    for (const Phase& phase : phases) {
        reopen(sharded(phase.shards));
        for (const Player& p : players) {
            EXPECT_EQ(read(p.session, "AllData"), p.document)
                << p.device << " by its session, " << phase.shards << " shards";
            Session again = login(p.device);
            EXPECT_EQ(again.player, p.session.player) << p.device;
            EXPECT_EQ(read(again, "AllData"), p.document) << p.device << " after a new login";
        }
        for (int i = 0; i < phase.newPlayers; ++i) {
            Player p;
            p.device = "dev-" + std::to_string(players.size());
            p.session = login(p.device);
            p.document = "[{\"CompanyLevel\":" + std::to_string(players.size()) + "}]";
            ASSERT_EQ(write(p.session, "AllData", p.document).status, 200);
            players.push_back(p);
        }
    }
    // The first players, saved before there were shards, are still in the first file; the
    // others are spread over the shard files (16 players over 4 files all in one: odds 4^-15).
    service.reset();
    EXPECT_GE(documentsIn("catcorp.sqlite3"), 3);
    int filesUsed = 0, documents = 0;
    for (const char* file : {"catcorp.sqlite3", "catcorp-1.sqlite3", "catcorp-2.sqlite3",
                             "catcorp-3.sqlite3", "catcorp-4.sqlite3", "catcorp-5.sqlite3"}) {
        int n = documentsIn(file);
        filesUsed += n > 0;
        documents += std::max(n, 0);
    }
    EXPECT_GE(filesUsed, 3);
    EXPECT_EQ(documents, static_cast<int>(players.size()));
}

// 32 players save at once over HTTP into 4 shards, each reading its documents back after
// every acknowledged save (a read answered from memory must never be older than the save it
// follows); after a restart every last acknowledged save is there.
TEST_P(ShardsTest, ConcurrentSavesOfManyPlayersAreAllKept) {
    reopen(sharded(4));
    constexpr int kPlayers = 32, kRounds = 15;
    std::vector<Session> sessions;
    for (int i = 0; i < kPlayers; ++i)
        sessions.push_back(login("many-" + std::to_string(i)));
    std::vector<int> acknowledged(kPlayers, 0);
    std::vector<std::string> problems(kPlayers);
    {
        HttpServer http(*service);
        ASSERT_TRUE(http.start("127.0.0.1", 0).ok());
        const std::string port = std::to_string(http.port());
        std::vector<std::thread> threads;
        for (int i = 0; i < kPlayers; ++i)
            threads.emplace_back([&, i] {
                HttpConnection c("127.0.0.1", port);
                HttpConnection::Headers auth = {{"Authorization", "Bearer " + sessions[i].ticket}};
                for (int round = 1; round <= kRounds && problems[i].empty(); ++round) {
                    json save = {{"data", {{"AllData", std::to_string(round)}}},
                                 {"seq", {{"AllData", round}}}};
                    auto saved = c.post("/v1/userdata", save.dump(), auth);
                    if (!saved || saved.status != 200) {
                        problems[i] =
                            "save " + std::to_string(round) + ": " + saved.error + saved.body;
                        break;
                    }
                    acknowledged[i] = round;
                    auto back = c.get("/v1/userdata", auth);
                    json data = json::parse(back.body, nullptr, false);
                    if (!back || back.status != 200 ||
                        data["data"]["AllData"]["value"] != std::to_string(round))
                        problems[i] = "read after save " + std::to_string(round) + ": " + back.body;
                }
            });
        for (auto& t : threads)
            t.join();
        http.stop();
    }
    for (int i = 0; i < kPlayers; ++i)
        EXPECT_EQ(problems[i], "") << "player " << i;
    reopen(sharded(4));
    for (int i = 0; i < kPlayers; ++i)
        EXPECT_EQ(read(sessions[i], "AllData"), std::to_string(acknowledged[i])) << "player " << i;
}

// A shard file that holds players, gone from the folder (an operator's mistake, a partial
// restore): the service refuses to open rather than give those players a new start.
TEST_P(ShardsTest, AMissingShardFileThatHoldsPlayersIsRefused) {
    reopen(sharded(4));
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(write(login("lost-" + std::to_string(i)), "AllData", "[1]").status, 200);
    service.reset();
    std::string holding;
    for (int i = 1; i < 4 && holding.empty(); ++i)
        if (documentsIn("catcorp-" + std::to_string(i) + ".sqlite3") > 0)
            holding = "catcorp-" + std::to_string(i) + ".sqlite3";
    ASSERT_FALSE(holding.empty());
    const auto dir = std::filesystem::path(baseSettings().dataDir);
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(dir / (holding + suffix));
    auto opened = Service::open(sharded(4));
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().code, "storage_error");
    EXPECT_NE(opened.error().message.find(holding), std::string::npos) << opened.error().message;
}

INSTANTIATE_TEST_SUITE_P(Stores, ShardsTest, ::testing::Values(Db::Sqlite), dbName);

}  // namespace
}  // namespace catcorp::server::testing
