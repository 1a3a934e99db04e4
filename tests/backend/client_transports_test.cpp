// The client against a real service over each transport the game can use: HTTP to a server on
// a loopback port, the embedded in-process server, and the in-process server behind a
// transport that delays everything and breaks saves on purpose.

#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "backend_test_support.h"
#include "catcorp/server/http_server.h"
#include "platform/backend/client.h"
#include "platform/backend/fault_transport.h"
#include "platform/backend/http_transport.h"
#include "platform/backend/in_process_transport.h"

namespace catcorp::backend {
namespace {

using namespace testing;

// Runs each TEST_P body below once per Kind, with a fresh service in its own folder and one Client
// joined to it by the chosen transport. SetUp builds that chain from the service outwards and
// TearDown takes it apart from the client inwards. The helpers login, write, readAll and call
// start one request and drain the shared queue until its callback has run, so the test bodies read
// as plain sequential code. Server time comes from the hand-set clock, which lets tests compare
// times exactly and skip hours without waiting.
enum class Kind { Http, InProcess, Faulty };

// Supplies the last part of the test name, as in Transports/ClientOverTransport.SomeTest/Http.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    switch (info.param) {
        case Kind::Http:
            return "Http";
        case Kind::InProcess:
            return "InProcess";
        case Kind::Faulty:
            return "Faulty";
    }
    // Reached only by a value outside the three enumerators; a non-void function must still return
    // something then.
    return "Unknown";
}

// Reads an integer that may arrive as a JSON number or as decimal text, so 40 and "40" compare
// equal. Text that does not start with a number, or another JSON type such as null, throws and
// fails the test.
std::int64_t number(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.get<std::int64_t>();
}

class ClientOverTransport : public ::testing::TestWithParam<Kind> {
  protected:
    // A failed ASSERT here leaves SetUp early and GoogleTest skips the test body, but TearDown
    // still runs, so it has to cope with members that were never set.
    void SetUp() override {
        service = openService(testSettings(dir.str(), clock));
        ASSERT_NE(service, nullptr);
        auto inProcess = std::make_shared<InProcessTransport>(service);
        switch (GetParam()) {
            case Kind::Http: {
                http = std::make_unique<server::HttpServer>(*service);
                // Port 0 lets the system pick a free port, so parallel runs do not collide. The
                // real number is known only after start, which is why the URL is built from
                // http->port() below.
                auto started = http->start("127.0.0.1", 0);
                ASSERT_TRUE(started.ok()) << started.error().message;
                transport = std::make_shared<HttpTransport>("http://127.0.0.1:" +
                                                            std::to_string(http->port()));
                break;
            }
            case Kind::InProcess:
                transport = inProcess;
                break;
            case Kind::Faulty: {
                auto faults = std::make_shared<FaultTransport>(inProcess, 7);
                FaultRates rates;
                rates.delay = 0.4;
                faults->setRates(rates);
                // Saves are retried, so they may also fail outright, lose their answer or
                // arrive late; the other calls are only slowed down.
                faults->script({{FaultKind::Error, 503, {}},
                                {FaultKind::Drop, 0, {}},
                                {FaultKind::Reorder, 0, {}},
                                {FaultKind::Garbage, 0, {}}});
                // Keeps the scripted faults away from logins and function calls. Those are sent
                // once and report a fault to the caller, so a 503 meant for a save would fail a
                // test that expects them to succeed.
                faults->setFilter([](const WireRequest& r) {
                    return r.path == "/v1/userdata" && r.method == "POST";
                });
                transport = faults;
                break;
            }
        }
        ClientOptions options;
        // Millisecond pauses keep several retries of one save far below the 20-second deadline of
        // drainUntil.
        options.backoff = {std::chrono::milliseconds(1), std::chrono::milliseconds(20)};
        client = std::make_unique<Client>(transport, queue, options);
    }

    void TearDown() override {
        // Close the kept-alive connections first, so the server need not wait them out.
        client.reset();
        // The client was handed its own shared pointer, so the fixture's copy must go too before
        // the transport and its connections are destroyed.
        transport.reset();
        // Null for the two in-process kinds, and also when SetUp stopped early.
        if (http)
            http->stop();
    }

    // Returns a value, so it cannot use ASSERT, which needs a void function. A failed login is
    // recorded and yields an empty LoginResult, and the calling test carries on.
    LoginResult login(const std::string& deviceId) {
        auto a = await<LoginResult>(queue, [&](auto& ans) {
            client->loginWithDevice(device(deviceId), ans.ok(), ans.fail());
        });
        EXPECT_TRUE(a.value.has_value()) << (a.error ? a.error->code + " " + a.error->message : "");
        return a.value.value_or(LoginResult{});
    }

    // Waits for the acknowledgement before returning, so two writes in a row never overlap and the
    // second cannot replace the first while it waits.
    Answer<WriteResult> write(const std::string& key, const std::string& text) {
        return await<WriteResult>(
            queue, [&](auto& ans) { client->writeUserData(key, text, ans.ok(), ans.fail()); });
    }

    Answer<UserData> readAll() {
        return await<UserData>(queue,
                               [&](auto& ans) { client->readAllUserData(ans.ok(), ans.fail()); });
    }

    Answer<FunctionResult> call(const std::string& name) {
        return await<FunctionResult>(
            queue, [&](auto& ans) { client->executeFunction(name, ans.ok(), ans.fail()); });
    }

    // Members are destroyed in reverse order: the client goes before the queue it posts to, and
    // the folder is removed last, after the fixture has let go of the service.
    TempDir dir;
    ManualMs clock;
    std::shared_ptr<server::Service> service;
    std::unique_ptr<server::HttpServer> http;
    std::shared_ptr<Transport> transport;
    MainThreadQueue queue;
    std::unique_ptr<Client> client;
};

TEST_P(ClientOverTransport, DeviceLoginCreatesThePlayerOnceAndKeepsItsId) {
    EXPECT_FALSE(client->isLoggedIn());
    LoginResult first = login("phone-1");
    EXPECT_FALSE(first.playerId.empty());
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_GT(first.serverTime, 0);
    EXPECT_TRUE(client->isLoggedIn());

    LoginResult again = login("phone-1");
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_FALSE(again.newlyCreated);

    LoginResult other = login("phone-2");
    EXPECT_NE(other.playerId, first.playerId);
}

TEST_P(ClientOverTransport, SavedDocumentsReadBackWithGrowingVersions) {
    login("phone-1");
    const std::string company = "냥냥컴퍼니";
    // Compared below as exact text, so a server that parsed and rewrote the JSON, for instance
    // turning 50000.0 into 50000, would be noticed.
    const std::string allData = R"([{"CompanyLevel":3,"CoinAmount":50000.0}])";
    auto a = write("CompanyName", company);
    auto b = write("AllData", allData);
    ASSERT_TRUE(a.value && b.value);
    EXPECT_FALSE(b.value->superseded);
    EXPECT_GE(b.value->version, 1);

    auto data = readAll();
    ASSERT_TRUE(data.value);
    ASSERT_EQ(data.value->records.count("CompanyName"), 1u);
    EXPECT_EQ(data.value->records.at("CompanyName").value, company);
    EXPECT_EQ(data.value->records.at("AllData").value, allData);

    auto c = write("AllData", R"([{"CompanyLevel":4}])");
    ASSERT_TRUE(c.value);
    // Asks only that the version grows, not that it grows by one.
    EXPECT_GT(c.value->version, b.value->version);
    data = readAll();
    ASSERT_TRUE(data.value);
    EXPECT_EQ(data.value->records.at("AllData").value, R"([{"CompanyLevel":4}])");
    EXPECT_EQ(client->pendingWrites(), 0u);
}

TEST_P(ClientOverTransport, ServerFunctionsAndEventsAnswerAsTheGameExpects) {
    login("phone-1");
    auto start = call("onLoginSuccess");
    ASSERT_TRUE(start.value) << start.error->code << " " << start.error->message;
    const auto& r = start.value->result;
    // Looking up a missing key through a const json reference is undefined, so each key is checked
    // with a fatal assertion before it is read.
    ASSERT_TRUE(r.contains("accessTime"));
    EXPECT_EQ(number(r["accessTime"]), clock.ms->load());
    ASSERT_TRUE(r.contains("todayFirstLogin"));
    EXPECT_TRUE(r["todayFirstLogin"].get<bool>());
    EXPECT_TRUE(r.contains("daily"));

    // The success callback of sendEvents takes no argument, so Answer::ok() does not fit. The
    // lambda stores 1 as a marker and counts the call itself, because done() looks only at calls.
    Answer<int> logged;
    client->sendEvents(
        {{"stage1_1", clock.ms->load()}},
        [&logged] {
            logged.value = 1;
            ++logged.calls;
        },
        logged.fail());
    ASSERT_TRUE(drainUntil(queue, [&] { return logged.done(); }));
    EXPECT_TRUE(logged.value) << logged.error->code;

    auto collected = call("collectCoin");
    ASSERT_TRUE(collected.value);
    clock.advanceSeconds(20);
    auto times = call("getTimes");
    ASSERT_TRUE(times.value);
    ASSERT_TRUE(times.value->result.contains("collectRemainingTime"));
    // Collecting starts a 60-second wait and the clock was moved by 20, so 60 - 20 = 40 remain.
    // The match is exact because real time spent on the calls does not move the server's clock.
    EXPECT_EQ(number(times.value->result["collectRemainingTime"]), 40);
}

TEST_P(ClientOverTransport, LinkedAccountCodeSignsInOnceToItsOwnPlayer) {
    LoginResult guest = login("phone-1");
    auto code = await<AccountCode>(queue, [&](auto& ans) {
        client->registerAccount("mimi", "a long enough secret", ans.ok(), ans.fail());
    });
    ASSERT_TRUE(code.value);

    // Drops the guest's session, so the isLoggedIn check below can only be satisfied by the code
    // login.
    client->forgetCredentials();
    auto linked = await<LoginResult>(queue, [&](auto& ans) {
        client->loginWithAuthCode({"CATCORP", code.value->authCode, true}, ans.ok(), ans.fail());
    });
    ASSERT_TRUE(linked.value);
    EXPECT_NE(linked.value->playerId, guest.playerId);
    EXPECT_TRUE(client->isLoggedIn());

    auto spent = await<LoginResult>(queue, [&](auto& ans) {
        client->loginWithAuthCode({"CATCORP", code.value->authCode, true}, ans.ok(), ans.fail());
    });
    EXPECT_FALSE(spent.value);
    ASSERT_TRUE(spent.error);
    // A status of 400 or more shows that the server refused the used code; a network failure would
    // report status 0.
    EXPECT_GE(spent.error->status, 400);

    auto again = await<AccountCode>(queue, [&](auto& ans) {
        client->signInAccount("mimi", "a long enough secret", ans.ok(), ans.fail());
    });
    ASSERT_TRUE(again.value);
    auto relinked = await<LoginResult>(queue, [&](auto& ans) {
        client->loginWithAuthCode({"CATCORP", again.value->authCode, true}, ans.ok(), ans.fail());
    });
    ASSERT_TRUE(relinked.value);
    EXPECT_EQ(relinked.value->playerId, linked.value->playerId);
    EXPECT_FALSE(relinked.value->newlyCreated);
}

// Each refusal reaches the error callback with the server's status, never the success one, and
// a refused save is not retried.
TEST_P(ClientOverTransport, RefusalsAreReportedAsErrors) {
    login("phone-1");
    struct Case {
        const char* what;
        // Every case answers into Answer<int>, whatever its call really returns, so calls with
        // different result types fit in one table.
        std::function<void(Answer<int>&)> call;
        int status;
    };
    // A success of any type counts as a wrong answer here.
    auto ignore = [](Answer<int>& ans) {
        return [&ans](const auto&) {
            ans.value = 1;
            ++ans.calls;
        };
    };
    // The account has to exist, so that the 401 case tests the password and not an unknown name.
    auto registered = await<AccountCode>(queue, [&](auto& ans) {
        client->registerAccount("nabi", "the right password", ans.ok(), ans.fail());
    });
    ASSERT_TRUE(registered.value);
    const Case cases[] = {
        {"unknown function",
         [&](Answer<int>& ans) { client->executeFunction("noSuchThing", ignore(ans), ans.fail()); },
         404},
        {"key with a space",
         [&](Answer<int>& ans) { client->writeUserData("bad key", "x", ignore(ans), ans.fail()); },
         400},
        {"text over 256 KiB",
         [&](Answer<int>& ans) {
             // 256 * 1024 + 1 = 262145 bytes, a single byte over the limit.
             client->writeUserData("AllData", std::string(256 * 1024 + 1, 'a'), ignore(ans),
                                   ans.fail());
         },
         413},
        {"wrong password",
         [&](Answer<int>& ans) {
             client->signInAccount("nabi", "a wrong password", ignore(ans), ans.fail());
         },
         401},
        {"101 events in one request",
         [&](Answer<int>& ans) {
             std::vector<Event> events(101, Event{"stage1_1", clock.ms->load()});
             client->sendEvents(
                 events,
                 [&ans] {
                     ans.value = 1;
                     ++ans.calls;
                 },
                 ans.fail());
         },
         413},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = await<int>(queue, c.call);
        EXPECT_EQ(a.calls, 1);
        EXPECT_FALSE(a.value);
        ASSERT_TRUE(a.error);
        EXPECT_EQ(a.error->status, c.status) << a.error->code << " " << a.error->message;
        EXPECT_FALSE(a.error->code.empty());
        // A refused save must leave the waiting list at once; if it were kept for retry, the count
        // would be 1 here.
        EXPECT_EQ(client->pendingWrites(), 0u);
    }
    // The 401 for a wrong password must not end the player's session, unlike the 401 for an
    // expired one in the test further down.
    EXPECT_TRUE(client->isLoggedIn());
}

TEST_P(ClientOverTransport, NothingNeedingASessionRunsWithoutOne) {
    // An ASSERT inside this lambda leaves only the lambda, so the test continues after a failed
    // round. It runs twice: before any login, and after a session has been given up.
    auto expectNotLoggedIn = [&] {
        auto read = readAll();
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->code, "not_logged_in");
        auto fn = call("getTimes");
        ASSERT_TRUE(fn.error);
        EXPECT_EQ(fn.error->code, "not_logged_in");
        auto w = write("AllData", "[]");
        ASSERT_TRUE(w.error);
        EXPECT_EQ(w.error->code, "not_logged_in");
    };
    expectNotLoggedIn();
    login("phone-1");
    client->forgetCredentials();
    EXPECT_FALSE(client->isLoggedIn());
    expectNotLoggedIn();
}

TEST_P(ClientOverTransport, ExpiredSessionIsDroppedByTheClient) {
    login("phone-1");
    // 25 * 3600 = 90000 seconds, enough for the session to run out. The client still believes it
    // is logged in and learns otherwise from the 401 to its next request.
    clock.advanceSeconds(25 * 3600);
    auto read = readAll();
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->status, 401);
    EXPECT_FALSE(client->isLoggedIn());
    login("phone-1");
    EXPECT_TRUE(readAll().value);
}

TEST_P(ClientOverTransport, AnswersWaitInTheQueueUntilTheGameLoopDrainsIt) {
    login("phone-1");
    Answer<UserData> answer;
    client->readAllUserData(answer.ok(), answer.fail());
    // Wait for the answer to be posted without running the loop.
    for (int i = 0; i < 20000 && queue.pending() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The login's answer was already drained, so the single entry is the answer to the read.
    ASSERT_EQ(queue.pending(), 1u);
    EXPECT_EQ(answer.calls, 0);
    queue.drain();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);
    // The callback ran on the thread that drained the queue, so game code in callbacks needs no
    // locking against the loop.
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Transports, ClientOverTransport,
                         ::testing::Values(Kind::Http, Kind::InProcess, Kind::Faulty), kindName);

}  // namespace
}  // namespace catcorp::backend
