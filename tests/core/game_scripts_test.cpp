// The game played headless by its scripts (assets/scripts/game), against a real backend
// server on a local port, on a data folder that lives across launches.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/all_data.h"
#include "core/game_scene.h"
#include "core_fixture.h"
#include "platform/app.h"
#include "platform/preferences.h"
#include "platform/sdl/app_runner.h"

namespace catcorp {
namespace {

class GameScriptTest : public ::testing::Test {
  protected:
    void StartServer(const std::function<void(server::Settings&)>& tune = {}) {
        ASSERT_EQ(server_.start(testing::QuickServerSettings(serverDir_, tune)), "");
    }

    void TearDown() override {
        client_.reset();
        server_.stop();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        std::filesystem::remove_all(serverDir_, ec);
    }

    sdl::RunResult Play(const std::string& script, std::optional<std::uint64_t> seed = {}) {
        AppOptions options;
        options.seed = seed;
        options.headless = true;
        options.script = std::filesystem::path(CATCORP_SOURCE_DIR) / "assets/scripts/game" / script;
        options.screenshotDir = dataDir_ / "shots";
        options.dataDir = dataDir_;
        options.language = Language::Korean;
        AppHooks hooks;
        hooks.build = buildGameScene;
        hooks.pause = notifyGamePause;
        hooks.quit = notifyGameQuit;
        return sdl::runHeadless(options, hooks);
    }

    // The player of this installation, seen from the server's side.
    backend::BackendClient& Player() {
        if (!client_) {
            client_ = std::make_unique<backend::Client>(
                std::make_shared<backend::InProcessTransport>(server_.service), loop_.queue());
            std::ifstream idFile(dataDir_ / "device_id");
            std::string deviceId;
            idFile >> deviceId;
            bool done = false;
            client_->loginWithDevice({"CATCORP", deviceId, "Linux", "Test", true},
                                     [&](const backend::LoginResult&) { done = true; }, {});
            EXPECT_TRUE(Pump([&] { return done; }));
        }
        return *client_;
    }
    std::map<std::string, backend::UserRecord> Stored() {
        std::map<std::string, backend::UserRecord> records;
        bool done = false;
        Player().readAllUserData(
            [&](const backend::UserData& d) {
                records = d.records;
                done = true;
            },
            {});
        EXPECT_TRUE(Pump([&] { return done; }));
        return records;
    }
    void Store(const std::string& key, const std::string& text) {
        bool done = false;
        Player().writeUserData(key, text, [&](const backend::WriteResult&) { done = true; });
        EXPECT_TRUE(Pump([&] { return done; }));
    }
    bool Pump(const std::function<bool()>& done) { return testing::PumpUntil(loop_, clock_, done); }

    std::filesystem::path dataDir_ = testing::FreshTempDir("game-data");
    std::filesystem::path serverDir_ = testing::FreshTempDir("game-server");
    testing::LocalHttpServer server_;
    MainLoop loop_;
    ManualClock clock_;
    std::unique_ptr<backend::Client> client_;
};

TEST_F(GameScriptTest, FirstLaunchThenTheSameCompanyWithoutTerms) {
    StartServer();
    sdl::RunResult first = Play("first_launch.txt");
    ASSERT_EQ(first.exitCode, 0) << first.report;
    EXPECT_EQ(first.screenshots.size(), 3u);

    Preferences prefs(dataDir_ / "prefs.json");
    ASSERT_TRUE(prefs.load());
    EXPECT_EQ(prefs.getString("TermsAgreeDate"), "ok");
    EXPECT_EQ(prefs.getInt("LoginPlatform"), 1);
    EXPECT_TRUE(prefs.has("sysString"));  // written as the game ended

    auto stored = Stored();
    ASSERT_EQ(stored.count("AllData"), 1u);
    AllDataDocument saved = ParseAllDataDocument(stored["AllData"].value);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.record.NormalClassGachaTicket, 1);
    EXPECT_EQ(saved.record.CoinAmount, 50000);
    EXPECT_NE(stored["CatData"].value.find("\"CatNumber\":1"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dataDir_ / "KakaoData.json"));

    // The company grows between the two launches (as later screens would make it).
    saved.record.CoinAmount = 7.5e12;
    saved.record.DiaAmount = 123;
    saved.record.CanAmount = 42;
    saved.record.CompanyLevel = 4;
    Store("AllData", SerializeAllDataList({saved.record}));
    Store("CompanyName", "냥냥상사");

    sdl::RunResult second = Play("second_launch.txt");
    ASSERT_EQ(second.exitCode, 0) << second.report;
}

// A newcomer spends the starter's ticket in the store, turns every card and finds the new cats
// in the book; the draw is in the saved roster and took the ticket, not the coins.
TEST_F(GameScriptTest, ANewcomersFirstDrawFromTheStoreEndsInTheBook) {
    StartServer();
    sdl::RunResult run = Play("store_first_draw.txt", 14);
    ASSERT_EQ(run.exitCode, 0) << run.report;
    EXPECT_EQ(run.screenshots.size(), 2u);

    auto stored = Stored();
    AllDataDocument saved = ParseAllDataDocument(stored["AllData"].value);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.record.NormalClassGachaTicket, 0);
    EXPECT_EQ(saved.record.CoinAmount, 50000);
    const std::string& cats = stored["CatData"].value;
    std::size_t count = 0;
    for (std::size_t at = cats.find("\"CatNumber\""); at != std::string::npos;
         at = cats.find("\"CatNumber\"", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 8u) << "the starter and the seven new cats";
}

TEST_F(GameScriptTest, ANewcomersFirstHoursFromTheFirstDeskToAFloorFinishedWithDiamonds) {
    StartServer();
    sdl::RunResult run = Play("newcomer_walkthrough.txt", 14);
    ASSERT_EQ(run.exitCode, 0) << run.report;

    AllDataDocument saved = ParseAllDataDocument(Stored()["AllData"].value);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.record.CompanyLevel, 3);
    EXPECT_EQ(saved.record.NormalClassGachaTicket, 0);
    // Eight hours of the starter, less the two level-ups' 100 and 10000 coins.
    EXPECT_EQ(saved.record.CoinAmount, 50000 + 291168 - 100 - 10000);
    // About 800 of the floor's 2000 seconds were left: 3 diamonds, and the finished
    // construction leaves no start behind to come back after a restart.
    EXPECT_EQ(saved.record.DiaAmount, 97);
    EXPECT_EQ(saved.record.BuildStartTime, 0);
}

TEST_F(GameScriptTest, AccountLinkFromTheSettingsAndTheLinkedLaunch) {
    StartServer();
    ASSERT_EQ(Play("first_launch.txt").exitCode, 0);
    Store("CompanyName", "냥냥상사");
    client_.reset();

    sdl::RunResult link = Play("account_link.txt");
    ASSERT_EQ(link.exitCode, 0) << link.report;
    Preferences prefs(dataDir_ / "prefs.json");
    ASSERT_TRUE(prefs.load());
    EXPECT_EQ(prefs.getInt("LoginPlatform"), 2);

    sdl::RunResult again = Play("linked_launch.txt");
    EXPECT_EQ(again.exitCode, 0) << again.report;
    // Neither the account name nor the password is kept on the device.
    for (const char* file : {"prefs.json", "analytics.jsonl"}) {
        std::ifstream in(dataDir_ / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("cat.ceo"), std::string::npos) << file;
        EXPECT_EQ(text.find("meow-meow"), std::string::npos) << file;
    }

    // Another phone: a fresh installation signs in with the same name and password, gets the
    // company linked on the first one, and its next launch signs in to it again.
    const std::filesystem::path firstPhone = dataDir_;
    dataDir_ = testing::FreshTempDir("game-data-second");
    sdl::RunResult second = Play("second_device.txt");
    EXPECT_EQ(second.exitCode, 0) << second.report;
    Preferences secondPrefs(dataDir_ / "prefs.json");
    ASSERT_TRUE(secondPrefs.load());
    EXPECT_EQ(secondPrefs.getInt("LoginPlatform"), 2);
    sdl::RunResult secondAgain = Play("linked_launch.txt");
    EXPECT_EQ(secondAgain.exitCode, 0) << secondAgain.report;
    std::error_code ec;
    std::filesystem::remove_all(firstPhone, ec);
}

TEST_F(GameScriptTest, UpdateDialogHoldsTheGauge) {
    StartServer([](server::Settings& s) { s.versionCode = 4; });
    sdl::RunResult run = Play("update_needed.txt");
    EXPECT_EQ(run.exitCode, 0) << run.report;
}

TEST_F(GameScriptTest, MaintenanceDialogShowsItsEnd) {
    StartServer([](server::Settings& s) {
        s.maintenance = true;
        s.maintenanceCompleteTime = 1767258000000;  // 2026-01-01 09:00 UTC
    });
    sdl::RunResult run = Play("maintenance.txt");
    EXPECT_EQ(run.exitCode, 0) << run.report;
}

TEST_F(GameScriptTest, DamagedSaveIsNeitherFatalNorOverwritten) {
    StartServer();
    ASSERT_EQ(Play("first_launch.txt").exitCode, 0);
    const std::string damaged = R"([{"CompanyLevel":4,"CoinAmount":12)";
    Store("AllData", damaged);
    std::int64_t version = Stored()["AllData"].version;

    sdl::RunResult run = Play("damaged_save.txt");
    EXPECT_EQ(run.exitCode, 0) << run.report;
    auto after = Stored();
    EXPECT_EQ(after["AllData"].value, damaged);
    EXPECT_EQ(after["AllData"].version, version);
}

}  // namespace
}  // namespace catcorp
