// Per-player documents: versions, sequence numbers against late writes, and the limits.
#include <algorithm>
#include <random>
#include <thread>

#include "server_test_support.h"

namespace catcorp::server::testing {
namespace {

// Runs player document writes through the service and checks what is stored and what the answer
// says. The tests log in for a session, write through its ticket and compare the returned versions
// and ignored lists with a later read. Sequence numbers decide which write of a key survives,
// first with one writer and then with many threads sharing one service. The last test walks the
// size and key limits, and its steps build on the keys stored before them.
class UserDataTest : public ServiceTest {};

TEST_P(UserDataTest, WritesCountVersionsAndStampTheServerTime) {
    Session s = login("phone");
    Reply w1 = write(s, "AllData", "[{\"CompanyLevel\":1}]");
    ASSERT_EQ(w1.status, 200) << w1.raw;
    EXPECT_EQ(w1.body["versions"]["AllData"], 1);
    // The clock stands still unless it is moved, so the second write and the read after it share
    // one time. Five seconds appear as 5000 in the stamps, which are therefore in milliseconds.
    clock.advanceSeconds(5);
    Reply w2 = write(s, "AllData", "[{\"CompanyLevel\":2}]");
    EXPECT_EQ(w2.body["versions"]["AllData"], 2);

    Reply all = call("GET", "/v1/userdata", "", s.ticket);
    ASSERT_EQ(all.status, 200);
    const json& doc = all.body["data"]["AllData"];
    EXPECT_EQ(doc["value"], "[{\"CompanyLevel\":2}]");
    EXPECT_EQ(doc["version"], 2);
    // The stamp belongs to the latest write: the first one, at kStart, has left no trace but the
    // version count.
    EXPECT_EQ(doc["updated"], kStart + 5000);
    EXPECT_EQ(all.body["serverTime"], kStart + 5000);
}

struct SeqCase {
    const char* name;
    // An empty optional sends the write without a sequence number.
    std::vector<std::pair<std::optional<std::int64_t>, std::string>> writes;  // in arrival order
    std::string stored;
    // Must be as long as writes, because the loop reads both with the same index.
    std::vector<bool> ignored;  // per write
};

TEST_P(UserDataTest, ALateWriteWithAnOlderSequenceIsIgnored) {
    const std::vector<SeqCase> cases = {
        {"in_order", {{1, "a"}, {2, "b"}, {3, "c"}}, "c", {false, false, false}},
        {"older_arrives_last", {{2, "b"}, {1, "a"}}, "b", {false, true}},
        {"repeat_of_same_seq", {{4, "a"}, {4, "a-again"}}, "a", {false, true}},
        {"out_of_order_three", {{1, "a"}, {3, "c"}, {2, "b"}}, "c", {false, false, true}},
        {"gap_is_fine", {{1, "a"}, {100, "z"}}, "z", {false, false}},
        // A write without a number always lands; the stored number still guards later ones.
        {"unnumbered_between",
         {{5, "a"}, {std::nullopt, "b"}, {4, "c"}, {6, "d"}},
         "d",
         {false, false, true, false}},
    };
    int n = 0;
    for (const SeqCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new login name per case (phone-0, phone-1 and so on) gives it a player of its own, so
        // no stored sequence carries over from the case before.
        Session s = login(std::string("phone-") + std::to_string(n++));
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            // An ignored write is still answered with 200, so the status cannot tell it from one
            // that landed; the ignored list has to be searched for the key.
            Reply r = write(s, "CatData", c.writes[i].second, c.writes[i].first);
            ASSERT_EQ(r.status, 200) << r.raw;
            bool wasIgnored = std::find(r.body["ignored"].begin(), r.body["ignored"].end(),
                                        "CatData") != r.body["ignored"].end();
            EXPECT_EQ(wasIgnored, c.ignored[i]) << "write " << i;
        }
        // In older_arrives_last, 2 stores "b" and 1 is then ignored, so "b" stays. In
        // repeat_of_same_seq the second 4 is ignored too: a number must be higher than the stored
        // one, not equal to it.
        EXPECT_EQ(read(s, "CatData"), c.stored);
    }
}

TEST_P(UserDataTest, TheAnswerTellsTheStoredVersionOfAnIgnoredWrite) {
    Session s = login("phone");
    write(s, "ItemData", "new", 7);
    // One request carries both outcomes: ItemData comes with 6 after a stored 7 and is ignored,
    // while KakaoData has no number and lands. The decision is taken per key, not per request.
    Reply late =
        post("/v1/userdata",
             {{"data", {{"ItemData", "old"}, {"KakaoData", "k"}}}, {"seq", {{"ItemData", 6}}}},
             s.ticket);
    ASSERT_EQ(late.status, 200);
    // Still 1, since an ignored write does not raise the version count.
    EXPECT_EQ(late.body["versions"]["ItemData"], 1);
    EXPECT_EQ(late.body["versions"]["KakaoData"], 1);
    EXPECT_EQ(late.body["ignored"], json::array({"ItemData"}));
    EXPECT_EQ(read(s, "KakaoData"), "k");
}

TEST_P(UserDataTest, ConcurrentWritesOfOneKeyKeepTheHighestSequence) {
    Session s = login("phone");
    constexpr int kThreads = 6, kPerThread = 20;
    std::vector<std::int64_t> seqs(kThreads * kPerThread);
    for (std::size_t i = 0; i < seqs.size(); ++i)
        seqs[i] = static_cast<std::int64_t>(i + 1);
    // The numbers 1 to 120 are shuffled with a fixed seed, so the order is the same from run to
    // run with a given library, and the highest number may fall to any of the threads at any
    // point.
    std::shuffle(seqs.begin(), seqs.end(), std::mt19937(42));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Each thread owns a slice of 20: thread 2 takes indices 40 to 59. The slices do
                // not overlap and the vector is not changed while the threads run, so it needs no
                // lock.
                std::int64_t seq = seqs[static_cast<std::size_t>(t * kPerThread + i)];
                json body = {{"data", {{"AllData", "v" + std::to_string(seq)}}},
                             {"seq", {{"AllData", seq}}}};
                Request req{
                    "POST", "/v1/userdata", {{"Authorization", "Bearer " + s.ticket}}, body.dump()};
                if (service->handle(req).status != 200)
                    ++failures;
            }
        });
    // The threads hold references to locals of this test, so they must be joined before those are
    // read or go out of scope.
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(failures, 0);
    // The value carries its own number, so the winner can be named: "v120", whatever order the
    // threads ran in.
    EXPECT_EQ(read(s, "AllData"), "v" + std::to_string(kThreads * kPerThread));
}

TEST_P(UserDataTest, RefusedRequestsDoNotDisturbTheOnesWrittenBesideThem) {
    // Writes of many players at once are stored together; a refused one must not take the
    // others with it, nor slip in with them.
    constexpr int kPlayers = 8, kRounds = 15;
    // All logins are done before the first thread starts, so the threads find the vector complete
    // and just read from it.
    std::vector<Session> players;
    for (int i = 0; i < kPlayers; ++i)
        players.push_back(login("phone-" + std::to_string(i)));
    std::atomic<int> wrongAnswers{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kPlayers; ++i)
        threads.emplace_back([&, i] {
            for (int r = 0; r < kRounds; ++r) {
                // Good and bad alternate by round and are offset by player: player 0 sends good
                // keys in rounds 0, 2, 4 and so on, player 1 in rounds 1, 3, 5. Neighbouring
                // players thus tend to send opposite kinds at about the same time. The space in
                // "Bad 3" is what gets the key refused with 400.
                bool good = (i + r) % 2 == 0;
                json body = {
                    {"data",
                     {{good ? "Good" + std::to_string(r) : "Bad " + std::to_string(r), "v"}}}};
                Request req{
                    "POST",
                    "/v1/userdata",
                    {{"Authorization", "Bearer " + players[static_cast<std::size_t>(i)].ticket}},
                    body.dump()};
                int status = service->handle(req).status;
                if (status != (good ? 200 : 400))
                    ++wrongAnswers;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(wrongAnswers, 0);
    for (int i = 0; i < kPlayers; ++i) {
        Reply all = call("GET", "/v1/userdata", "", players[static_cast<std::size_t>(i)].ticket);
        std::size_t expected = 0;
        for (int r = 0; r < kRounds; ++r)
            if ((i + r) % 2 == 0) {
                ++expected;
                EXPECT_TRUE(all.body["data"].contains("Good" + std::to_string(r))) << i << " " << r;
            }
        // The loop above finds a good write that was lost; this count finds a bad one that slipped
        // in. Player 0 must end with 8 keys and player 1 with 7.
        EXPECT_EQ(all.body["data"].size(), expected) << i;
    }
}

TEST_P(UserDataTest, LimitsOnValueSizeAndKeyCount) {
    Session s = login("phone");
    // The sizes come from the running service's settings, so the test follows the limits when they
    // are changed.
    const Limits& l = service->settings().limits;
    EXPECT_EQ(write(s, "Big", std::string(l.maxValueBytes, 'x')).status, 200);
    EXPECT_EQ(write(s, "Big", std::string(l.maxValueBytes + 1, 'x')).status, 413);
    // The refused write, one byte too long, has left the earlier value in place.
    EXPECT_EQ(read(s, "Big")->size(), l.maxValueBytes);
    // Key names at the edges of what is allowed.
    EXPECT_EQ(write(s, std::string(l.maxKeyLength, 'k'), "x").status, 200);
    // This is the third stored key, after "Big" and the longest allowed name. The loop below
    // starts at 3 for that reason, so another key added above it must move that start as well.
    EXPECT_EQ(write(s, "a-Z_0", "x").status, 200);

    // Fill up to the key limit over several requests; a further new key is refused whole, while
    // overwriting a stored key still works.
    for (std::size_t i = 3; i < l.maxKeys; ++i)
        ASSERT_EQ(write(s, "k" + std::to_string(i), "v").status, 200);
    // The store now holds exactly maxKeys keys. The request mixes a change to a stored key with
    // one new key, to show that the allowed half is not applied either.
    Reply over =
        post("/v1/userdata", {{"data", {{"k3", "changed"}, {"oneTooMany", "v"}}}}, s.ticket);
    EXPECT_EQ(over.status, 413);
    // An oversized value also gets 413, so the error code is what names the key limit as the
    // cause.
    EXPECT_EQ(over.errorCode(), "too_many_keys");
    EXPECT_EQ(read(s, "k3"), "v");
    EXPECT_EQ(write(s, "k3", "changed").status, 200);
    EXPECT_EQ(read(s, "k3"), "changed");
}

// TEST_P bodies run only through an instantiation; this one names the suite, and a new fixture in
// this file would need a line of its own.
CATCORP_BOTH_STORES(UserDataTest);

}  // namespace
}  // namespace catcorp::server::testing
