// Saves that could not reach the server before the game ended wait in the data folder and are
// sent at the next launch, before the company is read back.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/preference_keys.h"
#include "core_fixture.h"
#include "gacha/gacha_offers.h"

namespace catcorp {
namespace {

using testing::GameRun;
using testing::Installation;
using testing::PumpUntil;
using testing::TestBackend;
using Stage = ServerLogin::Stage;

class SaveJournalTest : public ::testing::Test {
  protected:
    SaveJournalTest()
        : server(loop.queue(),
                 [this](server::Settings& s) { s.clock = [this] { return serverNow.load(); }; }),
          journal(server.dir() / "device" / "pending_saves.json") {
        inst.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
    }

    // One launch of the game on the installation, up to the play screen.
    struct Launch {
        std::unique_ptr<backend::Client> client;
        std::unique_ptr<GameRun> run;
    };
    Launch Play() {
        Launch l;
        l.client = server.JournalClient(loop.queue(), journal);
        l.run = std::make_unique<GameRun>(inst, *l.client, clock, loop);
        l.run->gm.Start();
        EXPECT_TRUE(PumpUntil(loop, clock, [&] { return l.run->login.stage() == Stage::Playing; }));
        EXPECT_TRUE(PumpUntil(loop, clock, [&] { return l.client->pendingWrites() == 0; }));
        return l;
    }
    // From here on no save reaches the server: the requests get no answer.
    void CutTheWayToTheServer() {
        server.faults->setFilter([](const backend::WireRequest& r) {
            return r.method == "POST" && r.path == "/v1/userdata";
        });
        backend::FaultRates rates;
        rates.error = 1.0;
        rates.errorStatus = 0;
        server.faults->setRates(rates);
    }
    void RestoreTheWay() { server.faults->setRates({}); }
    // The game ends with its saves still failing: the quit waits a moment, then gives up.
    static void QuitWithSavesWaiting(Launch& l) {
        EXPECT_FALSE(l.client->flush(std::chrono::milliseconds(50)));
        l.run.reset();
        l.client.reset();
    }

    MainLoop loop;
    ManualClock clock{1767225600000, 540};
    std::atomic<std::int64_t> serverNow{1767225600000};
    TestBackend server;
    std::filesystem::path journal;
    Installation inst;
};

TEST_F(SaveJournalTest, SavesThatFailUntilQuitAreSentAtTheNextLaunch) {
    {
        Launch first = Play();
        ASSERT_TRUE(first.run->login.is_first_access);
        CutTheWayToTheServer();
        GameManager& gm = first.run->gm;
        gm.CompanyName = "냥냥상사";
        gm.CoinAmount = 123456;
        gm.DiaAmount = 77;
        gm.SetUserData();
        gm.catData[0].CatLevel = 7;
        gm.CatDataSave();
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return server.faults->counts().errors >= 3; }));
        QuitWithSavesWaiting(first);
    }
    ASSERT_TRUE(std::filesystem::exists(journal));

    RestoreTheWay();
    serverNow += 3'600'000;
    Launch next = Play();
    GameManager& gm = next.run->gm;
    EXPECT_FALSE(next.run->login.is_first_access);
    EXPECT_EQ(next.run->view.stories, 0);
    EXPECT_EQ(gm.CompanyName, "냥냥상사");
    EXPECT_EQ(gm.CoinAmount, 123456);
    EXPECT_EQ(gm.DiaAmount, 77);
    EXPECT_EQ(gm.NormalClassGachaTicket, 1);  // the new company's gift, once
    ASSERT_EQ(gm.catData.size(), 1u);
    EXPECT_EQ(gm.catData[0].CatLevel, 7);
    EXPECT_FALSE(std::filesystem::exists(journal)) << "every waiting save has landed";
}

TEST_F(SaveJournalTest, AReplayedOlderTextLosesToANewerStoredOne) {
    {
        Launch first = Play();
        CutTheWayToTheServer();
        first.run->gm.CoinAmount = 111;
        first.run->gm.SetUserData();
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return server.faults->counts().errors >= 1; }));
        QuitWithSavesWaiting(first);
    }
    RestoreTheWay();

    // Later the same player saves a newer company from elsewhere (the account on another
    // phone, or a restored backup of this one).
    serverNow += 3'600'000;
    auto other = server.NewClient(loop.queue());
    bool loggedIn = false, written = false;
    other->loginWithDevice({"CATCORP", inst.device.deviceId, "Linux", "TestBox", true},
                           [&](const backend::LoginResult&) { loggedIn = true; }, {});
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return loggedIn; }));
    AllData newer = NewCompanyRecord();
    newer.CoinAmount = 999;
    other->writeUserData("AllData", SerializeAllDataList({newer}),
                         [&](const backend::WriteResult&) { written = true; });
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return written; }));

    serverNow += 3'600'000;
    Launch next = Play();
    EXPECT_EQ(next.run->gm.CoinAmount, 999);
    EXPECT_FALSE(std::filesystem::exists(journal));
}

// A draw pays with a ticket (the company record) and adds a cat (the roster): both must be in
// the data folder before either goes out, or a crash between the two would keep one of them.
TEST_F(SaveJournalTest, ADrawsTicketAndItsCatAreJournalledBeforeEitherIsSent) {
    std::mutex mutex;
    std::optional<std::set<std::string>> journalledAtFirstSend;
    std::size_t rosterAfterDraw = 0;
    {
        Launch first = Play();
        GameManager& gm = first.run->gm;
        ASSERT_EQ(gm.NormalClassGachaTicket, 1);
        ASSERT_EQ(gm.catData.size(), 1u);
        server.faults->setFilter([&](const backend::WireRequest& r) {
            if (r.method != "POST" || r.path != "/v1/userdata") {
                return false;
            }
            std::lock_guard lock(mutex);
            if (!journalledAtFirstSend) {
                std::ifstream in(journal);
                std::stringstream text;
                text << in.rdbuf();
                const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
                journalledAtFirstSend.emplace();
                if (doc.is_object() && doc.contains("writes")) {
                    for (const auto& w : doc["writes"]) {
                        journalledAtFirstSend->insert(w.value("key", ""));
                    }
                }
            }
            return true;  // and it gets no answer: the game ends before any save lands
        });
        backend::FaultRates rates;
        rates.error = 1.0;
        rates.errorStatus = 0;
        server.faults->setRates(rates);

        ASSERT_EQ(gm.gacha().ClassGacha(GachaClass::Normal), GachaOutcome::Drawn);
        rosterAfterDraw = gm.catData.size();
        ASSERT_GT(rosterAfterDraw, 1u);
        ASSERT_TRUE(PumpUntil(loop, clock, [&] {
            std::lock_guard lock(mutex);
            return journalledAtFirstSend.has_value();
        }));
        QuitWithSavesWaiting(first);
    }
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(journalledAtFirstSend->count("AllData"));
        EXPECT_TRUE(journalledAtFirstSend->count("CatData"));
    }
    server.faults->setFilter({});
    RestoreTheWay();
    Launch next = Play();
    EXPECT_EQ(next.run->gm.NormalClassGachaTicket, 0);
    EXPECT_EQ(next.run->gm.catData.size(), rosterAfterDraw);
}

}  // namespace
}  // namespace catcorp
