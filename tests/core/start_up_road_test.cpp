/*
 * Runs the start of the game from launch to the play screen against a test backend, and checks the
 * stage it ends in, what the view shows and what is stored. An Installation carries preferences,
 * files and the device from one launch to the next, and a GameRun is one launch on it, so a second
 * GameRun on the same Installation plays the part of a restart. Server answers arrive while
 * PumpUntil turns the loop, so tests wait for a stage, a flag or an empty write queue before they
 * check results. Tests about the login answer itself skip the network and pass made-up JSON to
 * ApplyOnLoginSuccess.
 */
#include <gtest/gtest.h>

#include "core/preference_keys.h"
#include "core_fixture.h"
#include "economy/rounding.h"

namespace catcorp {
namespace {

using testing::GameRun;
using testing::Installation;
using testing::PumpUntil;
using testing::TestBackend;
using Stage = ServerLogin::Stage;

// One backend and one client serve all launches of a test, so what an earlier run saved is there
// for the next one, and the client stays logged in between them.
class StartUpRoadTest : public ::testing::Test {
  protected:
    void SetUp() override { backend = std::make_unique<TestBackend>(loop.queue()); }

    // Start() only sets the road going; callers follow with Reach() to let the server's answers
    // in. The run works on the caller's Installation, which must outlive it.
    std::unique_ptr<GameRun> Launch(Installation& inst) {
        auto run = std::make_unique<GameRun>(inst, *backend->client, clock, loop);
        run->gm.Start();
        return run;
    }
    // The stage is compared for equality, so this suits stages where the road comes to rest, such
    // as Playing or Failed. It returns false if the stage does not come in time.
    bool Reach(GameRun& run, Stage stage) {
        return PumpUntil(loop, clock, [&] { return run.login.stage() == stage; });
    }
    // First launch through the terms to the play screen.
    std::unique_ptr<GameRun> PlayFirstLaunch(Installation& inst) {
        // The installation must be new: the two agree calls are toggles, and the road waits for
        // this consent only when it has not been stored.
        auto run = Launch(inst);
        run->login.PrivacyAgree();
        run->login.TermsAgree();
        run->login.TermsModalClose();
        EXPECT_TRUE(Reach(*run, Stage::Playing));
        return run;
    }
    // Call this before reading with Stored() or ending a run, or the check may see the state
    // before the last save.
    bool Settled() {
        return PumpUntil(loop, clock, [&] { return backend->client->pendingWrites() == 0; });
    }
    // Reads the server's copy rather than the game's memory. A missing key and a failed read come
    // back as marked texts, so a failing comparison shows which of them happened instead of an
    // empty string.
    std::string Stored(const std::string& key) {
        std::string value;
        bool done = false;
        backend->client->readAllUserData(
            [&](const backend::UserData& data) {
                auto it = data.records.find(key);
                value = it == data.records.end() ? "<absent>" : it->second.value;
                done = true;
            },
            [&](const backend::Error& e) {
                value = "<error " + e.code + ">";
                done = true;
            });
        PumpUntil(loop, clock, [&] { return done; });
        return value;
    }

    MainLoop loop;
    ManualClock clock{1767225600000, 540};
    std::unique_ptr<TestBackend> backend;
};

// Walks the consent dialog through its refusals first, then checks the new company in memory, on
// the screen, on the server and in the data folder.
TEST_F(StartUpRoadTest, FirstLaunchAsksConsentThenCreatesANewCompany) {
    Installation inst;
    auto run = Launch(inst);
    EXPECT_EQ(inst.analytics.events, std::vector<std::string>{"stage1_1"});
    EXPECT_TRUE(run->view.terms);
    EXPECT_EQ(run->login.stage(), Stage::Terms);

    // One box ticked: confirming does nothing.
    run->login.PrivacyAgree();
    EXPECT_TRUE(run->view.privacyMark);
    run->login.TermsModalClose();
    PumpUntil(loop, clock, [] { return true; });
    EXPECT_TRUE(run->view.terms);
    EXPECT_FALSE(inst.prefs.HasKey(prefkeys::TermsAgreeDate));
    EXPECT_EQ(run->login.stage(), Stage::Terms);
    // Unticking and ticking again still needs both.
    run->login.PrivacyAgree();
    run->login.TermsAgree();
    // The second PrivacyAgree() took the first tick away, so only the terms are ticked now and
    // confirming is refused again.
    run->login.TermsModalClose();
    EXPECT_TRUE(run->view.terms);

    // The third call ticks privacy again while the terms are still ticked, so this confirmation
    // goes through and stores the consent.
    run->login.PrivacyAgree();
    run->login.TermsModalClose();
    EXPECT_FALSE(run->view.terms);
    EXPECT_EQ(inst.prefs.GetString(prefkeys::TermsAgreeDate, ""), "ok");
    ASSERT_TRUE(Reach(*run, Stage::Playing));

    // The default of 0 differs from the expected 1, so a preference that was not written would
    // fail here.
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 1);
    EXPECT_TRUE(run->login.is_first_access);
    EXPECT_EQ(run->gm.CoinAmount, 50000);
    EXPECT_EQ(run->gm.DiaAmount, 100);
    EXPECT_EQ(run->gm.CanAmount, 0);
    EXPECT_EQ(run->gm.NormalClassGachaTicket, 1);
    ASSERT_EQ(run->gm.CatKindKr.size(), 1u);
    EXPECT_EQ(run->gm.CatKindKr[0], "백설기");
    EXPECT_EQ(run->gm.catData.size(), 1u);
    EXPECT_EQ(run->view.stories, 1);
    EXPECT_EQ(run->view.tutorial, -1);  // the story leads into the tutorial
    EXPECT_TRUE(run->view.playScreen);
    EXPECT_FALSE(run->view.loadingPanel);
    EXPECT_EQ(run->view.gaugeText, "100%");
    EXPECT_EQ(run->view.settingsId, "ID : " + run->login.ServerLoginId);
    EXPECT_EQ(run->gm.allData.size(), 1u);

    // The new game is on the server and in the data folder.
    ASSERT_TRUE(Settled());
    // These look for exact pieces of the stored text, so a change in the serialiser's spacing or
    // member names breaks them even if the values are right.
    EXPECT_NE(Stored("AllData").find("\"NormalClassGachaTicket\":1"), std::string::npos);
    EXPECT_NE(Stored("CatData").find("\"CatKind\":\"normal\""), std::string::npos);
    EXPECT_EQ(Stored("KakaoData"), *run->gm.kakaoJson);
    EXPECT_EQ(Stored("CompanyName"), "<absent>");  // no name yet, no write
    EXPECT_EQ(Stored("ItemData"), "<absent>");     // never serialised
    EXPECT_EQ(inst.files.files.at("KakaoData.json"), *run->gm.kakaoJson);
}

// Changes a company, quits, lets five hours pass and launches again on the same installation. Each
// value differs from a new company's, so a reset in place of a restore would show.
TEST_F(StartUpRoadTest, SecondLaunchRestoresTheCompanyWithoutTerms) {
    Installation inst;
    {
        auto run = PlayFirstLaunch(inst);
        run->gm.CompanyName = "냥냥상사";
        run->gm.DiaAmount = 123;
        // This is far beyond the 32-bit range, yet a whole number that a double holds exactly, so
        // the restored value can be compared for equality.
        run->gm.CoinAmount = 7.5e12;
        run->gm.CurrentTutorialNo = 9;
        run->gm.isSEPlaying = false;
        run->gm.SetUserData();
        // The saves must have landed before the run ends, since the next launch reads the company
        // back from the server.
        ASSERT_TRUE(Settled());
        run->gm.OnApplicationQuit();
    }
    EXPECT_TRUE(inst.prefs.HasKey(prefkeys::sysString));
    clock.advanceHours(5);

    auto run = Launch(inst);
    // The flag also catches a terms panel that opened and closed again, which the current state of
    // the view would miss.
    EXPECT_FALSE(run->view.termsEverShown);
    ASSERT_TRUE(Reach(*run, Stage::Playing));
    EXPECT_FALSE(run->login.is_first_access);
    EXPECT_EQ(run->gm.CompanyName, "냥냥상사");
    EXPECT_EQ(run->gm.DiaAmount, 123);
    EXPECT_EQ(run->gm.CoinAmount, 7.5e12);
    EXPECT_FALSE(run->gm.isSEPlaying);
    // A restored company fills this list differently from a new one: "cat" here, where the first
    // launch has "백설기".
    EXPECT_EQ(run->gm.CatKindKr, std::vector<std::string>{"cat"});
    EXPECT_EQ(run->gm.Inven, std::vector<std::string>{"normal-1"});
    // The saved step 9 is resumed directly and no story is shown, whereas a first launch shows one
    // story and leaves the tutorial at -1.
    EXPECT_EQ(run->view.tutorial, 9);
    EXPECT_EQ(run->view.stories, 0);
    EXPECT_EQ(run->gm.isChatTutorialOpen, 1);
    ASSERT_TRUE(run->gm.ElapsedSinceQuitSeconds.has_value());
    // Five hours are 18000 seconds. The margin of 60 allows for clock time that passes outside the
    // advance itself.
    EXPECT_NEAR(*run->gm.ElapsedSinceQuitSeconds, 5 * 3600, 60);
}

// Consent is stored beforehand, so the road goes straight to the login. The first half checks the
// gauge on a normal road, the second half on one that stops for an update.
TEST_F(StartUpRoadTest, GaugeShowsSeventyFiveAfterLoginAndHoldsOnUpdate) {
    Installation inst;
    inst.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
    auto run = std::make_unique<GameRun>(inst, *backend->client, clock, loop);
    // Stop at the time sync by answering it ourselves below.
    run->gm.Start();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->login.resetDone(); }));
    EXPECT_EQ(run->view.gaugeText, "75%");
    ASSERT_TRUE(Reach(*run, Stage::Playing));

    // The update answer on a fresh scene of the same installation.
    auto again = std::make_unique<GameRun>(inst, *backend->client, clock, loop);
    // This run is never started through the game manager, so the gauge is set up by hand and the
    // login answer is passed in directly.
    again->login.loading.Start();
    again->login.loading.AddLoadingGauge(25);
    again->login.ApplyOnLoginSuccess(ordered_json{{"versionCode", 4}, {"serverStatus", 1}});
    // The installed version is 1.1.3, so a versionCode of 4 asks for 1.1.4. The road stops there:
    // the gauge stays at 75% and the play screen does not open.
    EXPECT_EQ(again->view.updateRequired, "1.1.4");
    EXPECT_EQ(again->view.updateInstalled, "1.1.3");
    EXPECT_EQ(again->view.gaugeText, "75%");
    EXPECT_EQ(again->login.stage(), Stage::UpdateNeeded);
    EXPECT_FALSE(again->view.playScreen);
}

// Passes login answers straight in and checks which stage each leads to. The version code 3 is the
// installed one.
TEST_F(StartUpRoadTest, ServerAnswersDecideTheRoad) {
    struct Case {
        const char* name;
        ordered_json answer;
        Stage stage;
        bool maintenance;
    };
    // Absent keys count as an open server and a current version, and numbers sent as text are read
    // as numbers: "4" asks for an update just as 4 does, and "0" means maintenance.
    const Case cases[] = {
        {"same version, open",
         {{"versionCode", 3}, {"serverStatus", 1}, {"accessTime", 0}, {"todayFirstLogin", false}},
         Stage::Playing,
         false},
        {"no keys at all", ordered_json::object(), Stage::Playing, false},
        {"version as text", {{"versionCode", "4"}}, Stage::UpdateNeeded, false},
        {"maintenance",
         {{"serverStatus", 0}, {"maintenanceCompleteTime", 0}},
         Stage::Maintenance,
         true},
        {"maintenance without end", {{"serverStatus", "0"}}, Stage::Maintenance, true},
    };
    for (const Case& c : cases) {
        // A new installation for each case keeps preferences set by one answer from affecting the
        // next.
        Installation inst;
        GameRun run(inst, *backend->client, clock, loop);
        run.login.loading.Start();
        run.login.loading.AddLoadingGauge(25);
        run.login.ApplyOnLoginSuccess(c.answer);
        EXPECT_EQ(run.login.stage(), c.stage) << c.name;
        EXPECT_EQ(run.view.maintenance, c.maintenance) << c.name;
        EXPECT_EQ(run.view.playScreen, c.stage == Stage::Playing) << c.name;
    }
    Installation inst;
    GameRun run(inst, *backend->client, clock, loop);
    // An end time of 0 milliseconds is shown as nine in the morning, so the text is nine hours
    // ahead of UTC.
    run.login.ApplyOnLoginSuccess({{"serverStatus", 0}, {"maintenanceCompleteTime", 0}});
    EXPECT_EQ(run.view.maintenanceEnd, "1970-01-01 09:00:00");
}

// Each timer value is taken from the stored record if it is there, then from the login answer, and
// for the last stack time finally from the server's current time.
TEST_F(StartUpRoadTest, TimerBasesPreferTheStoredRecord) {
    Installation inst;
    GameRun run(inst, *backend->client, clock, loop);
    // The record holds StackedCoin alone, so 5 must win over the answer's 9, while the other
    // values have to come from the answer.
    run.gm.LoadAllDataJsonStr = R"([{"StackedCoin":5}])";
    ASSERT_TRUE(run.gm.Load());
    // The answer mixes the shapes the reader must accept: plain numbers, numbers as text, values
    // wrapped in a "Value" object, a boolean as text, and a JSON document inside a string.
    run.login.ApplyOnLoginSuccess(
        {{"LastStackTime", 1000},
         {"StackedCoin", 9},
         {"StackTotalTime", 30},
         {"accessTime", 0},
         {"buildStartTime", {{"Value", 0}}},
         {"lastCollectTime", {{"Value", "3600000"}}},
         {"collectRemainingTime", "42"},
         {"todayFirstLogin", "True"},
         {"daily", R"({"week-round":2,"week-day":3,"month-round":1,"month-day":9})"}});
    EXPECT_EQ(run.login._stackedCoin, 5);       // stored value wins
    EXPECT_EQ(run.login._lastStackTime, 1000);  // answer fills the gap
    EXPECT_EQ(run.login._stackTotalTime, 30);
    EXPECT_EQ(FormatDateTime(run.gm.BuildStartTime), "1970-01-01 09:00:00");
    EXPECT_EQ(run.login._lastCollectTime, 3600000);
    EXPECT_EQ(run.gm.CollectRemainingTime, 42);
    EXPECT_TRUE(run.gm.TodayFirstLogin);
    EXPECT_EQ(run.login.WeekRound, 2);
    EXPECT_EQ(run.login.WeekDay, 3);
    // Reading with a default of -1 tells a preference that was reset to 0 from one that was not
    // written.
    EXPECT_EQ(inst.prefs.GetInt("isRewardGameAccess", -1), 0);  // daily quests reset

    // Neither the record nor the answer: the current time, which is the server's.
    GameRun bare(inst, *backend->client, clock, loop);
    bare.gm.LoadAllDataJsonStr = "[{}]";
    ASSERT_TRUE(bare.gm.Load());
    // This lies about 356 days after the test clock's start, so a fallback to the device's time
    // could not pass for the server's.
    const double serverNow = 1798000000000;
    bare.login.ApplyOnLoginSuccess({{"accessTime", serverNow}, {"todayFirstLogin", false}});
    EXPECT_EQ(bare.login._lastStackTime, serverNow);
}

// A save that cannot be parsed must end the road in Failed with saving blocked, because a default
// company written over it would destroy what is left of the player's data.
TEST_F(StartUpRoadTest, DamagedSaveStopsTheRoadAndStaysOnTheServer) {
    Installation inst;
    {
        auto run = PlayFirstLaunch(inst);
        ASSERT_TRUE(Settled());
    }
    // The text breaks off after the colon, so it is not valid JSON at all, unlike the readable but
    // wrong members in the next test.
    const std::string broken = R"([{"CompanyLevel":4,"CoinAmount":)";
    bool written = false;
    backend->client->writeUserData("AllData", broken,
                                   [&](const backend::WriteResult&) { written = true; });
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return written; }));

    auto run = Launch(inst);
    ASSERT_TRUE(Reach(*run, Stage::Failed));
    EXPECT_TRUE(run->view.failure);
    EXPECT_EQ(run->view.failureKey, "loading_failed_damaged");
    EXPECT_FALSE(run->view.playScreen);
    EXPECT_TRUE(run->gm.SavesBlocked);
    // Whatever the player does, nothing is written over the stored copy.
    run->gm.SetUserData();
    run->gm.CatDataSave();
    ASSERT_TRUE(Settled());
    // The comparison is with the whole text, so even a rewrite that kept the readable part would
    // fail.
    EXPECT_EQ(Stored("AllData"), broken);

    // Restart asks again; the reset is not run a second time.
    run->login.RestartBtnClick();
    ASSERT_TRUE(Reach(*run, Stage::Failed));
    // One entry is what a single reset leaves, as in the first-launch test, so the restart went
    // back to the loading without running the reset again.
    EXPECT_EQ(run->gm.allData.size(), 1u);
    EXPECT_EQ(run->gm.ItemPossess.size(), 4u);
}

// The texts here parse as JSON but hold a member that cannot be used. They are treated like a
// damaged save: the launch fails and the stored copy stays as it was.
TEST_F(StartUpRoadTest, MembersOfTheWrongTypeOrOutOfRangeStopTheRoadAndKeepTheCopy) {
    Installation inst;
    {
        auto run = PlayFirstLaunch(inst);
        ASSERT_TRUE(Settled());
    }
    // Three cases hold text where a number belongs. The others hold numbers outside their range: a
    // level of 1e12, which is beyond a 32-bit integer, negative coins, and a cat level of 0.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"AllData", R"([{"CompanyLevel":4,"CoinAmount":"lots"}])"},
        {"AllData", R"([{"CompanyLevel":"four","CoinAmount":900}])"},
        {"AllData", R"([{"CompanyLevel":1e12}])"},
        {"AllData", R"([{"CompanyLevel":3,"CoinAmount":-5}])"},
        {"CatData", R"([{"CatId":0,"CatLevel":0}])"},
        {"CatData", R"([{"CatId":0,"CatFloor":"two"}])"},
    };
    // The cases share one installation and one server copy, so each launch meets what the case
    // before it left behind.
    for (const auto& c : cases) {
        bool written = false;
        backend->client->writeUserData(c.key, c.text,
                                       [&](const backend::WriteResult&) { written = true; });
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return written; }));

        auto run = Launch(inst);
        ASSERT_TRUE(Reach(*run, Stage::Failed)) << c.text;
        EXPECT_EQ(run->view.failureKey, "loading_failed_damaged") << c.text;
        EXPECT_FALSE(run->view.playScreen) << c.text;
        // Both saves are tried whichever document is damaged, since a fault in the roster must
        // block the company record too, and the other way round.
        run->gm.SetUserData();
        run->gm.CatDataSave();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Stored(c.key), c.text);
        // The next case starts from a readable company again.
        backend->client->writeUserData("AllData", "[{}]");
        // Both documents are put back so that the next launch can fail only for its own case. An
        // object without members counts as readable.
        backend->client->writeUserData("CatData", "[{}]");
        ASSERT_TRUE(Settled());
    }
}

// A company whose roster is gone but whose other documents are stored is not a new company:
// the stored furniture and conversations stay, and no second free ticket is handed out.
TEST_F(StartUpRoadTest, AMissingRosterKeepsTheOtherDocuments) {
    // The documents are stored before the game first runs, by logging in with the device id that
    // the launch will use, so they belong to the same player.
    Installation inst;
    inst.device.deviceId = "device-without-roster";
    inst.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
    AllData record = NewCompanyRecord();
    // Three tickets and 4321 coins differ from a new company's 1 and 50000, so a reset or a second
    // gift would show in the checks below.
    record.NormalClassGachaTicket = 3;
    record.CoinAmount = 4321;
    // There is deliberately no "CatData" entry: the missing roster is what the launch has to cope
    // with.
    const std::map<std::string, std::string> stored = {
        {"AllData", SerializeAllDataList({record})},
        {"KakaoData", SerializeKakaoList({KakaoTalkData{"rare", 4, 7, "true", "rare_4"}})},
        {"CeoroomData", SerializeInteriorList({{"true", "15_3"}, {"false", "12_9"}})},
    };
    bool loggedIn = false;
    backend->client->loginWithDevice({"CATCORP", inst.device.deviceId, "Linux", "TestBox", true},
                                     [&](const backend::LoginResult&) { loggedIn = true; }, {});
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return loggedIn; }));
    for (const auto& [key, text] : stored) {
        backend->client->writeUserData(key, text);
    }
    ASSERT_TRUE(Settled());

    auto run = Launch(inst);
    ASSERT_TRUE(Reach(*run, Stage::Playing));
    EXPECT_FALSE(run->login.is_first_access);
    EXPECT_EQ(run->view.stories, 0);
    EXPECT_EQ(run->gm.NormalClassGachaTicket, 3);
    EXPECT_EQ(run->gm.CoinAmount, 4321);
    EXPECT_EQ(run->gm.catData.size(), 1u);  // the starter cat, in memory
    ASSERT_EQ(run->gm.kakaoTalkData.size(), 1u);
    EXPECT_EQ(run->gm.kakaoTalkData[0].CatKind, "rare");
    // The second text of each stored pair is listed in stored order, whether its first is "true"
    // or "false".
    EXPECT_EQ(run->gm.ItemPossess, (std::vector<std::string>{"15_3", "12_9"}));
    run->gm.SetUserData();  // a save of the play that follows
    ASSERT_TRUE(Settled());
    // The run has saved since the launch, so equal texts show that the save did not replace these
    // documents with a new company's.
    EXPECT_EQ(Stored("KakaoData"), stored.at("KakaoData"));
    EXPECT_EQ(Stored("CeoroomData"), stored.at("CeoroomData"));
    EXPECT_NE(Stored("AllData").find("\"NormalClassGachaTicket\":3"), std::string::npos);
}

TEST_F(StartUpRoadTest, FetchFailureOffersRestartWithoutASecondReset) {
    Installation inst;
    inst.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
    // Login passes; the user-data read fails once.
    int seen = 0;
    // The count goes up only for a request that is a GET on userdata, because && stops at the
    // first false part. The login therefore does not use the one chance, and the read after the
    // restart is let through.
    backend->faults->setFilter([&](const backend::WireRequest& r) {
        return r.method == "GET" && r.path.find("userdata") != std::string::npos && seen++ == 0;
    });
    backend->faults->script({backend::Fault{backend::FaultKind::Error, 500, {}}});
    auto run = Launch(inst);
    ASSERT_TRUE(Reach(*run, Stage::Failed));
    EXPECT_EQ(run->view.failureKey, "loading_failed_data");
    // The gauge stands where the login left it, since the remaining part belongs to the data that
    // did not arrive.
    EXPECT_EQ(run->view.gaugeText, "75%");

    run->login.RestartBtnClick();
    ASSERT_TRUE(Reach(*run, Stage::Playing));
    EXPECT_FALSE(run->view.failure);
    // These lists still have one entry each after the restart, as they do after an undisturbed
    // first launch.
    EXPECT_EQ(run->gm.allData.size(), 1u);
    EXPECT_EQ(run->gm.ChatCatKind.size(), 1u);
    EXPECT_EQ(run->gm.catData.size(), 1u);
}

TEST_F(StartUpRoadTest, GuestLoginFailureShowsThePanelAndRestartLogsIn) {
    Installation inst;
    inst.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
    // Without a filter the single fault hits the first request of the launch, which is the guest
    // login.
    backend->faults->script({backend::Fault{backend::FaultKind::Error, 0, {}}});
    auto run = Launch(inst);
    ASSERT_TRUE(Reach(*run, Stage::Failed));
    // The login failed before the reset, unlike in the fetch failure above, so here the reset is
    // still to be run after the restart.
    EXPECT_FALSE(run->login.resetDone());
    run->login.RestartBtnClick();
    ASSERT_TRUE(Reach(*run, Stage::Playing));
    run->login.ApplicationExit();
    EXPECT_EQ(run->view.quits, 1);
}

TEST_F(StartUpRoadTest, ResumeReadsTimesOrRestartsWhenTheLoginWasLost) {
    Installation inst;
    auto run = PlayFirstLaunch(inst);
    run->login.OnApplicationPause(true);  // the report right after start is only noted
    EXPECT_TRUE(run->gm.firstAccess);
    run->login.OnApplicationPause(true);
    // The -1 is a marker: the wait below ends once the answer to the resume has put a real value
    // in its place.
    run->gm.CollectRemainingTime = -1;
    run->login.OnApplicationPause(false);
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->gm.CollectRemainingTime != -1; }));
    EXPECT_EQ(run->view.reloads, 0);

    backend->client->forgetCredentials();
    // There is no pumping before the check, so the reload must be asked for within the call itself
    // when the credentials are gone.
    run->login.OnApplicationPause(false);
    EXPECT_EQ(run->view.reloads, 1);
}

// Covers starting and resetting a construction: the time is first taken on the device, then
// corrected by the server's answer, and a failed request is reported through the second callback.
TEST_F(StartUpRoadTest, ConstructionFunctionsOfPlay) {
    Installation inst;
    auto run = PlayFirstLaunch(inst);
    // The start is taken on the game's clock and saved before the server is asked.
    run->login.StartBuild();
    // The loop has not run since StartBuild(), so the clock still gives the same instant, and the
    // same rounding to even makes the two values equal.
    const double deviceStart = RoundHalfEven(run->gm.GetNow());
    EXPECT_EQ(run->login._buildStartTime, deviceStart);
    ASSERT_TRUE(Settled());
    // The cast to a whole number matters: std::to_string on a double would add ".000000", which
    // would not match a whole number in the stored text.
    EXPECT_NE(Stored("AllData").find("\"BuildStartTime\":" +
                                     std::to_string(static_cast<long long>(deviceStart))),
              std::string::npos);

    // The server's instant replaces the device's when it answers.
    bool answered = false;
    run->login.StartBuild([&] { answered = true; });
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return answered; }));
    // The backend is not given the test's clock, so its instant differs from the device's. The
    // answer goes into the game manager's BuildStartTime, while _buildStartTime still holds the
    // device's own.
    EXPECT_NE(run->gm.BuildStartTime, ServerMsToDateTime(run->login._buildStartTime));

    int arrived = 0, failed = 0;
    run->login.ResetBuild([&] { ++arrived; }, [&] { ++failed; });
    // Waiting on the sum ends with whichever callback runs, so a wrong one shows up in the next
    // check rather than as a timeout.
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return arrived + failed == 1; }));
    EXPECT_EQ(arrived, 1);
    backend->faults->script({backend::Fault{backend::FaultKind::Error, 500, {}}});
    run->login.ResetBuild([&] { ++arrived; }, [&] { ++failed; });
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return arrived + failed == 2; }));
    // Two answers in total with one failure mean that the scripted error reached the failure
    // callback and did not count as an arrival.
    EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace catcorp
