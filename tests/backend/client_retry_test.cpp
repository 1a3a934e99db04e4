// What the client does when the network or the server misbehaves: one-shot calls report the
// failure, saves are retried until the server holds the newest text of every key.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend_test_support.h"
#include "platform/backend/client.h"
#include "platform/backend/fault_transport.h"
#include "platform/backend/in_process_transport.h"

namespace catcorp::backend {
namespace {

using namespace testing;

bool isSave(const WireRequest& r) {
    return r.method == "POST" && r.path == "/v1/userdata";
}

// Holds the first save on the wire until the test lets it go, and remembers the texts of
// every save that reached the server.
class GateTransport final : public Transport {
  public:
    explicit GateTransport(std::shared_ptr<Transport> inner) : inner_(std::move(inner)) {}

    WireResponse send(const WireRequest& request) override {
        if (isSave(request)) {
            std::unique_lock lock(mutex_);
            saves_.push_back(nlohmann::json::parse(request.body)["data"].begin().value());
            if (saves_.size() == 1) {
                onWire_ = true;
                changed_.notify_all();
                changed_.wait(lock, [this] { return open_; });
            }
        }
        return inner_->send(request);
    }
    void waitUntilFirstSaveIsOnTheWire() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return onWire_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> saves() {
        std::lock_guard lock(mutex_);
        return saves_;
    }

  private:
    std::shared_ptr<Transport> inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool onWire_ = false;
    bool open_ = false;
    std::vector<std::string> saves_;
};

class ClientRetry : public ::testing::Test {
  protected:
    void SetUp() override {
        service = openService(testSettings(dir.str(), clock));
        ASSERT_NE(service, nullptr);
        server = std::make_shared<InProcessTransport>(service);
        faults = std::make_shared<FaultTransport>(server, 42);
        client = makeClient(faults);
    }

    std::unique_ptr<Client> makeClient(std::shared_ptr<Transport> transport) {
        ClientOptions options;
        options.backoff = {std::chrono::milliseconds(1), std::chrono::milliseconds(10)};
        return std::make_unique<Client>(std::move(transport), queue, options);
    }

    void login(Client& c, const std::string& id = "phone-1") {
        auto a = await<LoginResult>(
            queue, [&](auto& ans) { c.loginWithDevice(device(id), ans.ok(), ans.fail()); });
        ASSERT_TRUE(a.value);
    }

    // What the server holds, read through a client with a clean connection.
    std::map<std::string, std::string> stored(const std::string& id = "phone-1") {
        auto reader = makeClient(server);
        login(*reader, id);
        auto a = await<UserData>(queue,
                                 [&](auto& ans) { reader->readAllUserData(ans.ok(), ans.fail()); });
        std::map<std::string, std::string> out;
        if (a.value) {
            for (auto& [k, r] : a.value->records)
                out[k] = r.value;
        }
        return out;
    }

    TempDir dir;
    ManualMs clock;
    std::shared_ptr<server::Service> service;
    std::shared_ptr<InProcessTransport> server;
    std::shared_ptr<FaultTransport> faults;
    MainThreadQueue queue;
    std::unique_ptr<Client> client;
};

// A call that is sent once reports what went wrong; a mangled or missing answer is never
// taken for success.
TEST_F(ClientRetry, OneShotCallsReportTheFault) {
    login(*client);
    struct Case {
        const char* what;
        Fault fault;
        int status;
        const char* code;
    };
    const Case cases[] = {
        {"server error", {FaultKind::Error, 503, {}}, 503, "unavailable"},
        {"no answer", {FaultKind::Error, 0, {}}, 0, "network"},
        {"answer lost", {FaultKind::Drop, 0, {}}, 0, "network"},
        {"not JSON", {FaultKind::Garbage, 0, {}}, 200, "bad_response"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        faults->script({c.fault});
        const int before = faults->counts().passed;
        auto a = await<FunctionResult>(
            queue, [&](auto& ans) { client->executeFunction("getTimes", ans.ok(), ans.fail()); });
        EXPECT_EQ(a.calls, 1);
        EXPECT_FALSE(a.value);
        ASSERT_TRUE(a.error);
        EXPECT_EQ(a.error->status, c.status);
        EXPECT_EQ(a.error->code, c.code);
        // A server function moves the server's clocks: it is never sent twice.
        EXPECT_LE(faults->counts().passed - before, 1);
    }
    EXPECT_TRUE(client->isLoggedIn());
}

TEST_F(ClientRetry, SaveGoesThroughAfterEachKindOfFault) {
    login(*client);
    faults->setFilter(isSave);
    const Fault cases[] = {{FaultKind::Error, 503, {}},
                           {FaultKind::Error, 429, {}},
                           {FaultKind::Error, 0, {}},
                           {FaultKind::Drop, 0, {}},
                           {FaultKind::Reorder, 0, {}},
                           {FaultKind::Garbage, 0, {}},
                           {FaultKind::Delay, 0, std::chrono::milliseconds(5)}};
    int n = 0;
    for (const auto& fault : cases) {
        const std::string text = "save " + std::to_string(++n);
        SCOPED_TRACE(text);
        faults->script({fault, fault});
        auto a = await<WriteResult>(queue, [&](auto& ans) {
            client->writeUserData("AllData", text, ans.ok(), ans.fail());
        });
        ASSERT_TRUE(a.value) << a.error->code;
        EXPECT_EQ(a.calls, 1);
        faults->releaseHeld();
        EXPECT_EQ(stored()["AllData"], text);
    }
}

// A burst of saves of one key while the first is on the wire sends the first and the last
// only; the callbacks of the ones in between report the last one's acknowledgement.
TEST_F(ClientRetry, WaitingSaveIsReplacedByTheNewerText) {
    auto gate = std::make_shared<GateTransport>(server);
    client = makeClient(gate);
    login(*client);

    std::vector<Answer<WriteResult>> answers(5);
    client->writeUserData("AllData", "v0", answers[0].ok(), answers[0].fail());
    gate->waitUntilFirstSaveIsOnTheWire();
    for (int i = 1; i < 5; ++i) {
        client->writeUserData("AllData", "v" + std::to_string(i), answers[i].ok(),
                              answers[i].fail());
    }
    EXPECT_EQ(client->pendingWrites(), 2u);
    gate->open();
    ASSERT_TRUE(drainUntil(queue, [&] {
        for (auto& a : answers) {
            if (!a.done())
                return false;
        }
        return true;
    }));
    EXPECT_EQ(gate->saves(), (std::vector<std::string>{"v0", "v4"}));
    ASSERT_TRUE(answers[0].value && answers[4].value);
    EXPECT_FALSE(answers[0].value->superseded);
    EXPECT_FALSE(answers[4].value->superseded);
    for (int i = 1; i < 4; ++i) {
        ASSERT_TRUE(answers[i].value) << i;
        EXPECT_TRUE(answers[i].value->superseded);
        EXPECT_EQ(answers[i].value->seq, answers[4].value->seq);
    }
    EXPECT_GT(answers[4].value->seq, answers[0].value->seq);
    EXPECT_EQ(stored()["AllData"], "v4");
}

// Many saves of a few keys through a network that fails, loses answers and delivers old
// requests after newer ones: once flushed, the server holds the newest text of every key.
TEST_F(ClientRetry, StormOfSavesEndsWithTheNewestTextPerKey) {
    login(*client);
    FaultRates rates;
    rates.error = 0.15;
    rates.drop = 0.15;
    rates.reorder = 0.2;
    rates.delay = 0.2;
    faults->setFilter(isSave);
    faults->setRates(rates);

    const std::vector<std::string> keys = {"AllData", "CatData", "KakaoData", "ItemData"};
    std::map<std::string, std::string> newest;
    std::vector<Answer<WriteResult>> answers;
    answers.reserve(240);
    for (int round = 0; round < 60; ++round) {
        for (const auto& key : keys) {
            newest[key] = key + " #" + std::to_string(round);
            auto& a = answers.emplace_back();
            client->writeUserData(key, newest[key], a.ok(), a.fail());
        }
        // Every few rounds the game runs its loop until the saves so far went through, so
        // that many requests meet the faults (between those, saves of a key merge).
        if (round % 3 == 2) {
            ASSERT_TRUE(drainUntil(queue, [&] { return client->pendingWrites() == 0; }));
        }
    }
    EXPECT_TRUE(client->flush(std::chrono::seconds(20)));
    queue.drain();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].calls, 1) << i;
        EXPECT_TRUE(answers[i].value) << i;
    }
    const FaultCounts seen = faults->counts();
    EXPECT_GT(seen.reorders, 0);
    EXPECT_GT(seen.drops, 0);
    faults->setRates({});
    faults->releaseHeld();  // the stragglers arrive last of all
    EXPECT_EQ(stored(), newest);
}

TEST_F(ClientRetry, FlushReportsSavesTheServerNeverTook) {
    login(*client);
    faults->setFilter(isSave);
    FaultRates down;
    down.error = 1.0;
    faults->setRates(down);
    Answer<WriteResult> answer;
    client->writeUserData("AllData", "unsaved", answer.ok(), answer.fail());
    EXPECT_FALSE(client->flush(std::chrono::milliseconds(50)));
    EXPECT_EQ(client->pendingWrites(), 1u);
    queue.drain();
    EXPECT_EQ(answer.calls, 0);

    faults->setRates({});
    EXPECT_TRUE(client->flush(std::chrono::seconds(20)));
    EXPECT_EQ(client->pendingWrites(), 0u);
    queue.drain();
    EXPECT_TRUE(answer.value);
    EXPECT_EQ(stored()["AllData"], "unsaved");
}

TEST_F(ClientRetry, ForgettingCredentialsGivesUpWaitingSaves) {
    login(*client);
    faults->setFilter(isSave);
    FaultRates down;
    down.error = 1.0;
    faults->setRates(down);
    Answer<WriteResult> answer;
    client->writeUserData("AllData", "guest progress", answer.ok(), answer.fail());
    EXPECT_FALSE(client->flush(std::chrono::milliseconds(20)));
    client->forgetCredentials();
    ASSERT_TRUE(drainUntil(queue, [&] { return answer.done(); }));
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->code, "logged_out");
    EXPECT_EQ(client->pendingWrites(), 0u);
}

// The game starts again a moment later (a new client) and saves: the server must take the new
// text although the previous run's client numbered its saves first.
TEST_F(ClientRetry, SavesOfANewRunAreNotTakenForStaleOnes) {
    login(*client);
    for (int i = 0; i < 50; ++i)
        client->writeUserData("AllData", "old run " + std::to_string(i));
    ASSERT_TRUE(client->flush(std::chrono::seconds(20)));
    client = makeClient(faults);
    clock.advanceSeconds(1);
    login(*client);
    auto a = await<WriteResult>(queue, [&](auto& ans) {
        client->writeUserData("AllData", "new run", ans.ok(), ans.fail());
    });
    ASSERT_TRUE(a.value);
    EXPECT_EQ(stored()["AllData"], "new run");
}

}  // namespace
}  // namespace catcorp::backend
