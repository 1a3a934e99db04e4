// The company's growth against the real server on one clock: the level-up, the countdown of the
// new floor, the finish paid with diamonds, and what a restart, a resume or a failed call does.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "core_fixture.h"
#include "economy/construction.h"
#include "economy/time_format.h"

namespace catcorp {
namespace {

using testing::GameRun;
using testing::Installation;
using testing::TestBackend;
using Stage = ServerLogin::Stage;

class ConstructionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        backend = std::make_unique<TestBackend>(loop.queue(), [this](server::Settings& s) {
            s.clock = [this] { return serverMs.load(); };
        });
    }
    void TearDown() override {
        site.reset();
        run.reset();
    }

    // A launch of the game on the installation, up to the play screen.
    void Launch() {
        site.reset();
        run.reset();
        run = std::make_unique<GameRun>(inst, *backend->client, clock, loop);
        site = std::make_unique<Construction>(run->gm, run->login, loop);
        run->gm.Start();
        if (!launchedBefore) {
            run->login.PrivacyAgree();
            run->login.TermsAgree();
            run->login.TermsModalClose();
            launchedBefore = true;
        }
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Playing; }));
        site->Step();
    }
    // Frames until `done`; the server's clock keeps up with the device's.
    bool PumpUntil(MainLoop& l, ManualClock& c, const std::function<bool()>& done,
                   double frame = 0.05) {
        return testing::PumpUntil(
            l, c,
            [&] {
                serverMs = c.utcNowMs();
                return done();
            },
            frame);
    }
    // The phone put away for a while: the device and the server move on together.
    void Away(double seconds) {
        clock.advanceMs(static_cast<std::int64_t>(seconds * 1000));
        serverMs = clock.utcNowMs();
    }
    bool Settled() {
        return PumpUntil(loop, clock, [&] { return backend->client->pendingWrites() == 0; });
    }
    // What the server counts for the running construction.
    double ServerRemaining() {
        double remaining = -1;
        backend->client->executeFunction("getTimes",
                                         [&](const backend::FunctionResult& r) {
                                             remaining = r.result.value("buildRemainingTime", -2.0);
                                         },
                                         {});
        EXPECT_TRUE(PumpUntil(loop, clock, [&] { return remaining != -1; }));
        return remaining;
    }
    // A company ready for the level-up from its current level.
    void ReadyToLevelUp() {
        GameManager& gm = run->gm;
        gm.CatCount = 3 * gm.CompanyLevel;
        gm.CoinAmount = site->CompanyLevelUpPriceCalculate();
    }
    std::string Countdown() {
        return FormatConstructionCountdown(static_cast<double>(site->secondsShown()));
    }
    int Constructs() {
        return run->view.shownPanels.count("RewardAnimation") > 0 &&
               run->gm.RewardKind == "construct";
    }
    // From a new company to level 3 with the construction of its floor started.
    void ToLevelThree() {
        Launch();
        ReadyToLevelUp();
        ASSERT_EQ(site->CompanyLevelUp(), Construction::LevelUp::Built);
        site->Step();
        ReadyToLevelUp();
        ASSERT_EQ(site->CompanyLevelUp(), Construction::LevelUp::Built);
        site->Step();
        // Short frames while the server answers, so that a loaded machine's slow answers
        // cost the countdown no more than a few seconds: the tests price its finish at 7.
        ASSERT_TRUE(PumpUntil(
            loop, clock, [&] { return site->startConfirmed(); }, kShortFrame));
        ASSERT_TRUE(PumpUntil(
            loop, clock, [&] { return backend->client->pendingWrites() == 0; }, kShortFrame));
    }
    static constexpr double kShortFrame = 0.001;

    MainLoop loop;
    ManualClock clock{1767225600000, 540};
    std::atomic<std::int64_t> serverMs{1767225600000};
    std::unique_ptr<TestBackend> backend;
    Installation inst;
    bool launchedBefore = false;
    std::unique_ptr<GameRun> run;
    std::unique_ptr<Construction> site;
};

TEST_F(ConstructionTest, LevelUpsCheckCatsThenCoinsAndBuildTheNextFloor) {
    Launch();
    GameManager& gm = run->gm;
    // A new company has its starter cat only.
    gm.CoinAmount = 50000;
    EXPECT_EQ(site->CompanyLevelUp(), Construction::LevelUp::NotEnoughCats);
    EXPECT_EQ(run->view.messages.count("ShortCatModal"), 1u);
    gm.CatCount = 3;
    gm.CoinAmount = 99;
    EXPECT_EQ(site->CompanyLevelUp(), Construction::LevelUp::NotEnoughCoins);
    EXPECT_EQ(run->view.messages.count("ShortCoinModal"), 1u);
    EXPECT_EQ(gm.CompanyLevel, 1);

    // 1 -> 2 for 100 coins: no countdown, the floor is there on the next frame.
    gm.CoinAmount = 100;
    ASSERT_EQ(site->CompanyLevelUp(), Construction::LevelUp::Built);
    EXPECT_EQ(gm.CompanyLevel, 2);
    EXPECT_EQ(gm.CoinAmount, 0);
    site->Step();
    EXPECT_FALSE(gm.isConstrunction);
    EXPECT_TRUE(Constructs());
    EXPECT_TRUE(site->posterShown());
    // The server agrees: a resume right after does not reopen the floor.
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return site->startConfirmed(); }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ServerRemaining(), 0);
    run->login.ApplyGetTimes(ordered_json{{"buildRemainingTime", 0}});
    EXPECT_FALSE(gm.isConstrunction);

    // 2 -> 3 with six cats and exactly 10000 coins: 00:33:20, finished now for 7 diamonds.
    gm.CatCount = 6;
    gm.CoinAmount = 10000;
    ASSERT_EQ(site->CompanyLevelUp(), Construction::LevelUp::Built);
    EXPECT_EQ(gm.CoinAmount, 0);
    site->Step();
    EXPECT_TRUE(gm.isConstrunction);
    EXPECT_FALSE(site->posterShown());
    EXPECT_EQ(Countdown(), "00:33:20");
    EXPECT_EQ(site->ImmediateBuildComplete(), 7);
    EXPECT_EQ(inst.analytics.events.back(), "stage1_3");
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return site->startConfirmed(); }));
    // Frames of game time ran while "startBuild" was on its way (more on a loaded machine):
    // a second away from there is a second off the countdown.
    site->Step();
    const long long beforeAway = site->secondsShown();
    EXPECT_LE(beforeAway, 2000);
    Away(1);
    site->Step();
    EXPECT_EQ(site->secondsShown(), beforeAway - 1);
    ASSERT_TRUE(Settled());
    // The server counts the same length from its own start, a moment after the device's.
    // Both cut to whole seconds, so they may differ by one, and by the game time the question
    // took to be answered (frames run while it is on its way).
    const std::int64_t asked = clock.monotonicMs();
    const double server = ServerRemaining();
    const double asking = static_cast<double>(clock.monotonicMs() - asked) / 1000.0;
    site->Step();
    EXPECT_LE(server, 1999);
    EXPECT_LE(std::abs(server - static_cast<double>(site->secondsShown())), 1 + asking);
}

TEST_F(ConstructionTest, ARestartOrAResumeContinuesTheCountdownAndItsPrice) {
    ToLevelThree();
    Away(1000);
    // The launch runs frames of game time until the login answers: as many as a loaded
    // machine needs.
    const std::int64_t before = clock.monotonicMs();
    Launch();
    const double launching = static_cast<double>(clock.monotonicMs() - before) / 1000.0;
    GameManager& gm = run->gm;
    EXPECT_TRUE(gm.isConstrunction);
    // Counted on from the moment the server's seconds arrived: about 1000 s left, neither the
    // whole length again nor nothing. The server's start may trail the device's by the frames
    // that ran while "startBuild" was on its way, and each side cuts to whole seconds.
    const auto shown = static_cast<double>(site->secondsShown());
    EXPECT_LE(shown, 1005);
    EXPECT_GE(shown, 1000 - launching - 5);
    // The price follows the seconds left: 1000 s is 3 diamonds.
    EXPECT_EQ(site->ImmediateBuildComplete(), 3);

    // A resume refreshes it; one whose answer says nothing of the construction leaves it.
    run->login.ApplyGetTimes(ordered_json{{"buildRemainingTime", 400}});
    site->Step();
    EXPECT_EQ(Countdown(), "00:06:40");
    run->login.ApplyGetTimes(ordered_json::object());
    Away(10);
    site->Step();
    EXPECT_EQ(Countdown(), "00:06:30");
    // A resume reporting a last second still counts down and ends.
    run->login.ApplyGetTimes(ordered_json{{"buildRemainingTime", 1}});
    site->Step();
    EXPECT_EQ(Countdown(), "00:00:01");
    Away(1);
    site->Step();
    EXPECT_FALSE(gm.isConstrunction);
    EXPECT_TRUE(gm.isFloor);
    EXPECT_TRUE(Constructs());
    EXPECT_TRUE(site->posterShown());
}

TEST_F(ConstructionTest, APaidFinishIsTakenOnceAndSurvivesARestart) {
    ToLevelThree();
    GameManager& gm = run->gm;
    gm.DiaAmount = 100;
    Away(5);
    // A double tap on the confirm: one payment.
    EXPECT_EQ(site->ResetBuild(), Construction::Finish::Paid);
    EXPECT_EQ(site->ResetBuild(), Construction::Finish::NothingToFinish);
    EXPECT_EQ(gm.DiaAmount, 93);
    // Saved with the payment, the start cleared.
    EXPECT_NE(gm.AllDataJson->find("\"DiaAmount\":93"), std::string::npos);
    EXPECT_NE(gm.AllDataJson->find("\"BuildStartTime\":0"), std::string::npos);
    site->Step();
    EXPECT_FALSE(gm.isConstrunction);
    EXPECT_TRUE(Constructs());
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return !site->finishUnconfirmed(); }));
    EXPECT_EQ(ServerRemaining(), 0);
    ASSERT_TRUE(Settled());

    // Well before the construction's planned end.
    Away(60);
    Launch();
    EXPECT_FALSE(run->gm.isConstrunction);
    EXPECT_TRUE(site->posterShown());
    EXPECT_EQ(run->gm.DiaAmount, 93);
    run->login.OnApplicationPause(false);
    run->login.OnApplicationPause(false);
    ASSERT_TRUE(Settled());
    site->Step();
    EXPECT_FALSE(run->gm.isConstrunction);
}

TEST_F(ConstructionTest, AConfirmAfterTheEndChargesNothing) {
    ToLevelThree();
    GameManager& gm = run->gm;
    gm.DiaAmount = 100;
    // The countdown ran out while the dialog was up; no frame has ended it yet.
    Away(2000);
    EXPECT_EQ(site->ResetBuild(), Construction::Finish::NothingToFinish);
    EXPECT_EQ(gm.DiaAmount, 100);
    site->Step();
    EXPECT_FALSE(gm.isConstrunction);
}

TEST_F(ConstructionTest, TooFewDiamondsLeaveTheConstructionRunning) {
    ToLevelThree();
    GameManager& gm = run->gm;
    gm.DiaAmount = 6;
    EXPECT_EQ(site->ResetBuild(), Construction::Finish::NotEnoughDiamonds);
    EXPECT_EQ(run->view.messages.count("ShortDiaModal"), 1u);
    EXPECT_EQ(gm.DiaAmount, 6);
    site->Step();
    EXPECT_TRUE(gm.isConstrunction);
}

TEST_F(ConstructionTest, AFailedFinishIsAppliedAndSentAgainUntilConfirmed) {
    ToLevelThree();
    GameManager& gm = run->gm;
    gm.DiaAmount = 100;
    int resetCalls = 0;
    backend->faults->setFilter([&](const backend::WireRequest& r) {
        const bool reset = r.path.find("resetBuild") != std::string::npos;
        resetCalls += reset ? 1 : 0;
        return reset;
    });
    backend->faults->script({backend::Fault{backend::FaultKind::Error, 503, {}},
                             backend::Fault{backend::FaultKind::Error, 503, {}}});
    ASSERT_EQ(site->ResetBuild(), Construction::Finish::Paid);
    site->Step();
    // Finished on the device at once, whatever the server says.
    EXPECT_FALSE(gm.isConstrunction);
    EXPECT_EQ(gm.DiaAmount, 93);
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return !site->finishUnconfirmed(); }));
    EXPECT_GE(resetCalls, 3);
    EXPECT_EQ(ServerRemaining(), 0);
    EXPECT_EQ(gm.DiaAmount, 93);
}

TEST_F(ConstructionTest, AFinishNotConfirmedBeforeAQuitIsSentAtTheNextStart) {
    ToLevelThree();
    run->gm.DiaAmount = 100;
    std::atomic<bool> serverDown{true};
    backend->faults->setFilter([&](const backend::WireRequest& r) {
        return serverDown && r.path.find("resetBuild") != std::string::npos;
    });
    backend::FaultRates down;
    down.error = 1;
    backend->faults->setRates(down);
    ASSERT_EQ(site->ResetBuild(), Construction::Finish::Paid);
    ASSERT_TRUE(Settled());
    // Quit before the server took it: it still counts the construction.
    EXPECT_TRUE(site->finishUnconfirmed());
    EXPECT_GT(ServerRemaining(), 0);
    serverDown = false;
    Launch();
    EXPECT_FALSE(run->gm.isConstrunction);
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return !site->finishUnconfirmed(); }));
    EXPECT_EQ(ServerRemaining(), 0);
    // A resume now finds nothing to reopen.
    run->login.ApplyGetTimes(ordered_json{{"buildRemainingTime", 0}});
    site->Step();
    EXPECT_FALSE(run->gm.isConstrunction);
    EXPECT_EQ(run->gm.DiaAmount, 93);
}

TEST_F(ConstructionTest, ALateConfirmationLeavesTheNextFloorsConstructionAlone) {
    ToLevelThree();
    GameManager& gm = run->gm;
    gm.DiaAmount = 100;
    backend->faults->setFilter([](const backend::WireRequest& r) {
        return r.path.find("resetBuild") != std::string::npos;
    });
    backend->faults->script(
        {backend::Fault{backend::FaultKind::Delay, 0, std::chrono::milliseconds(300)}});
    ASSERT_EQ(site->ResetBuild(), Construction::Finish::Paid);
    site->Step();
    // The next level-up before the server has answered.
    ReadyToLevelUp();
    ASSERT_EQ(site->CompanyLevelUp(), Construction::LevelUp::Built);
    site->Step();
    EXPECT_EQ(Countdown(), "01:30:00");
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return site->startConfirmed(); }));
    ASSERT_TRUE(Settled());
    site->Step();
    EXPECT_TRUE(gm.isConstrunction);
    // The server counts the new floor from its own start, a moment after the device's.
    // The late confirmation did not finish the new floor on the server either.
    EXPECT_GT(ServerRemaining(), 0);
}

}  // namespace
}  // namespace catcorp
