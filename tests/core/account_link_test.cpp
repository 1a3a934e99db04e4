#include <gtest/gtest.h>

#include "core/preference_keys.h"
#include "core_fixture.h"

namespace catcorp {
namespace {

using testing::GameRun;
using testing::Installation;
using testing::PumpUntil;
using testing::TestBackend;
using Stage = ServerLogin::Stage;

// The platform sign-in, answered at once: registers the account on first use, then signs in.
class ScriptedSignIn final : public AccountSignIn {
  public:
    explicit ScriptedSignIn(backend::BackendClient& client) : client_(client) {}
    void Authenticate(std::function<void(const std::string&)> onSuccess,
                      std::function<void(const std::string&)> onFailure) override {
        ++asked;
        if (refuse) {
            onFailure("cancelled");
            return;
        }
        client_.registerAccount(
            "cat-ceo", "correct horse battery",
            [onSuccess](const backend::AccountCode& c) { onSuccess(c.authCode); },
            [this, onSuccess, onFailure](const backend::Error& e) {
                if (e.code != "account_exists") {
                    onFailure(e.code);
                    return;
                }
                client_.signInAccount(
                    "cat-ceo", "correct horse battery",
                    [onSuccess](const backend::AccountCode& c) { onSuccess(c.authCode); },
                    [onFailure](const backend::Error& e2) { onFailure(e2.code); });
            });
    }
    bool refuse = false;
    int asked = 0;

  private:
    backend::BackendClient& client_;
};

class AccountLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        backend = std::make_unique<TestBackend>(loop.queue());
        signIn = std::make_unique<ScriptedSignIn>(*backend->client);
        inst.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
    }
    std::unique_ptr<GameRun> Launch() {
        auto run = std::make_unique<GameRun>(inst, *backend->client, clock, loop, signIn.get());
        run->gm.Start();
        EXPECT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Playing; }));
        return run;
    }
    bool Settled() {
        return PumpUntil(loop, clock, [&] { return backend->client->pendingWrites() == 0; });
    }

    MainLoop loop;
    ManualClock clock;
    Installation inst;
    std::unique_ptr<TestBackend> backend;
    std::unique_ptr<ScriptedSignIn> signIn;
};

TEST_F(AccountLinkTest, LinkWritesTheRunningGameAndTheNextLaunchUsesTheAccount) {
    auto run = Launch();
    const std::string guestId = run->login.ServerLoginId;
    run->gm.CompanyName = "고양이상사";
    run->gm.CoinAmount = 123456;
    run->gm.SetUserData();
    ASSERT_TRUE(Settled());

    run->login.GoogleMergeModalShow();
    EXPECT_TRUE(run->gm.isModal);
    run->login.GoogleLoginMerge();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] {
        return run->login.ServerLoginId != guestId && !run->login.ServerLoginId.empty();
    }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(run->login.ServerLoginId, run->login.GoogleServerLoginId);
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 2);
    EXPECT_EQ(run->view.settingsId, "ID : " + run->login.ServerLoginId);
    EXPECT_EQ(run->gm.CoinAmount, 123456);  // the game runs on as it was

    // Second launch: no terms, the account sign-in runs by itself and the company comes back.
    auto next = Launch();
    EXPECT_EQ(signIn->asked, 2);
    EXPECT_FALSE(next->view.termsEverShown);
    EXPECT_EQ(next->login.ServerLoginId, run->login.ServerLoginId);
    EXPECT_EQ(next->gm.CompanyName, "고양이상사");
    EXPECT_EQ(next->gm.CoinAmount, 123456);
    EXPECT_EQ(next->gm.catData.size(), 1u);
    EXPECT_FALSE(next->login.is_first_access);
}

TEST_F(AccountLinkTest, AFailedLinkKeepsTheGuestSavingAndSaysSo) {
    auto run = Launch();
    const std::string guestId = run->login.ServerLoginId;
    signIn->refuse = true;
    run->login.GoogleLoginMerge();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return !run->view.errors.empty(); }));
    EXPECT_EQ(run->view.errors.front(), "error_account_link");
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 1);
    EXPECT_EQ(run->login.ServerLoginId, guestId);
    EXPECT_TRUE(backend->client->isLoggedIn());

    run->gm.CoinAmount = 999;
    run->gm.SetUserData();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(run->gm.UnsavedDocuments().empty());
}

TEST_F(AccountLinkTest, ALinkedLoginLostAfterTheGuestWasDroppedSignsTheGuestInAgain) {
    auto run = Launch();
    const std::string guestId = run->login.ServerLoginId;
    backend->faults->setFilter(
        [](const backend::WireRequest& r) { return r.path == "/v1/login/linked"; });
    backend->faults->script({backend::Fault{backend::FaultKind::Error, 503, {}}});
    run->login.GoogleLoginMerge();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return !run->view.errors.empty(); }));
    EXPECT_TRUE(backend->client->isLoggedIn());
    EXPECT_EQ(run->login.ServerLoginId, guestId);
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 1);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(run->gm.UnsavedDocuments().empty());
}

TEST_F(AccountLinkTest, CancelledSignInAtLaunchOffersRestart) {
    inst.prefs.SetInt(prefkeys::LoginPlatform, 2);
    signIn->refuse = true;
    auto run = std::make_unique<GameRun>(inst, *backend->client, clock, loop, signIn.get());
    run->gm.Start();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Failed; }));
    EXPECT_TRUE(run->view.failure);
    EXPECT_FALSE(run->login.resetDone());
    signIn->refuse = false;
    run->login.RestartBtnClick();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Playing; }));
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 2);
}

}  // namespace
}  // namespace catcorp
