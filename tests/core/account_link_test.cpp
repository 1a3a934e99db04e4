/*
 * Plays linking a guest game to an account, and launching on a linked one, against a test backend
 * with a hand-driven loop and clock. Each test starts a GameRun on an Installation, which stands
 * for one phone and keeps its preferences from run to run, then presses the login's buttons and
 * pumps frames until the expected state shows. ScriptedSignIn plays the platform's part, passing
 * on an auth code or refusing. All runs of a test share one backend client, so whichever player
 * signed in last is the one that reads and writes go to.
 */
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
    // Keeps a reference, so the client must outlive this object; the fixture's member order sees
    // to that.
    explicit ScriptedSignIn(backend::BackendClient& client) : client_(client) {}
    void Authenticate(std::function<void(const std::string&)> onSuccess,
                      std::function<void(const std::string&)> onFailure) override {
        // Counts requests for a sign-in, refused ones included. A registration that falls back to
        // signInAccount is still one request, so the tests can read this as how often the player
        // was asked.
        ++asked;
        // A refusal is reported inside this call and sends nothing to the client, so the game's
        // failure handling runs before Authenticate returns.
        if (refuse) {
            onFailure(refusal);
            return;
        }
        client_.registerAccount(
            name, "correct horse battery",
            [onSuccess](const backend::AccountCode& c) { onSuccess(c.authCode); },
            [this, onSuccess, onFailure](const backend::Error& e) {
                // A taken name means an earlier call registered it with the same password, so the
                // second request signs in to that account. Any other error goes back as its code.
                // This is how a second launch under the same name reaches the same account.
                if (e.code != "account_exists") {
                    onFailure(e.code);
                    return;
                }
                client_.signInAccount(
                    name, "correct horse battery",
                    [onSuccess](const backend::AccountCode& c) { onSuccess(c.authCode); },
                    [onFailure](const backend::Error& e2) { onFailure(e2.code); });
            });
    }
    void SetNotice(const std::string& key) override { notices.push_back(key); }
    std::string AccountName() const override { return name; }
    bool refuse = false;
    // The text decides how the game takes the refusal: kSignInCancelled is treated as the player's
    // own choice, while this default counts as a failure.
    std::string refusal = "the sign-in is not available";
    int asked = 0;
    // Both the account that Authenticate uses and the name the game shows. A test changes it
    // before signing in to get an account of its own.
    std::string name = "cat-ceo";
    std::vector<std::string> notices;

  private:
    backend::BackendClient& client_;
};

// Holds what outlives a single run: the loop, the clock, the backend and the default phone. A test
// can therefore end one GameRun and start another on the same saved state.
class AccountLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The client is built on the loop's queue, so its answers arrive while a test pumps the
        // loop. The sign-in comes second because it binds to that client.
        backend = std::make_unique<TestBackend>(loop.queue());
        signIn = std::make_unique<ScriptedSignIn>(*backend->client);
        // With an agreement date already stored, a launch goes through to Playing without the test
        // having to answer the terms.
        inst.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
    }
    std::unique_ptr<GameRun> Launch() { return Launch(inst); }
    std::unique_ptr<GameRun> Launch(Installation& installation) {
        auto run =
            std::make_unique<GameRun>(installation, *backend->client, clock, loop, signIn.get());
        run->gm.Start();
        // EXPECT does not end the test, so the run is returned even if it did not reach Playing;
        // the caller's own checks then fail on it.
        EXPECT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Playing; }));
        return run;
    }
    // The company name held by the player the client is signed in as.
    std::string AccountCompany() {
        std::string name;
        bool done = false;
        backend->client->readAllUserData(
            [&](const backend::UserData& d) {
                auto it = d.records.find("CompanyName");
                // A player without the record and a failed read both give an empty name. Either
                // way done is set, so the wait ends on an error too.
                name = it == d.records.end() ? "" : it->second.value;
                done = true;
            },
            [&](const backend::Error&) { done = true; });
        EXPECT_TRUE(PumpUntil(loop, clock, [&] { return done; }));
        return name;
    }
    // Pumps until the client has no write waiting. Tests call it before looking at what the server
    // holds, since SetUserData may return with its writes still under way.
    bool Settled() {
        return PumpUntil(loop, clock, [&] { return backend->client->pendingWrites() == 0; });
    }

    // Members are destroyed in reverse order: the sign-in goes before the backend whose client it
    // refers to, and the backend before the loop whose queue it was given.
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
    // The id must have changed and must not be empty, so a moment with no player signed in does
    // not pass for a finished link.
    ASSERT_TRUE(PumpUntil(loop, clock, [&] {
        return run->login.ServerLoginId != guestId && !run->login.ServerLoginId.empty();
    }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(run->login.ServerLoginId, run->login.GoogleServerLoginId);
    // The preference is 2 for a game on an account and 1 for a guest game. The next launch goes by
    // it.
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 2);
    EXPECT_EQ(run->view.settingsId, "ID : " + run->login.ServerLoginId);
    EXPECT_EQ(run->gm.CoinAmount, 123456);  // the game runs on as it was
    // A word that it worked, naming the account; the settings then say it is linked.
    ASSERT_EQ(run->view.messages.count("AccountLinkedDialog"), 1u);
    EXPECT_EQ(run->view.messages["AccountLinkedDialog"].bodyArgs,
              (std::vector<std::string>{"cat-ceo"}));
    EXPECT_TRUE(run->login.IsAccountLinked());
    EXPECT_EQ(run->login.LinkedAccountName(), "cat-ceo");

    // Second launch: no terms, the account sign-in runs by itself and the company comes back.
    auto next = Launch();
    // One request for the link and one for this launch, which signs in by itself because the
    // preference is 2.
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
    // The refusal keeps its default text, so it counts as a failure and an error is shown, unlike
    // the cancelled link in the next test.
    signIn->refuse = true;
    run->login.GoogleLoginMerge();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return !run->view.errors.empty(); }));
    EXPECT_EQ(run->view.errors.front(), "error_account_link");
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 1);
    EXPECT_EQ(run->login.ServerLoginId, guestId);
    EXPECT_TRUE(backend->client->isLoggedIn());

    // A save made after the failure shows that the guest's session still works, which an unchanged
    // id alone would not prove.
    run->gm.CoinAmount = 999;
    run->gm.SetUserData();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(run->gm.UnsavedDocuments().empty());
}

TEST_F(AccountLinkTest, ALinkCancelledInTheSignInChangesNothingAndSaysNothing) {
    auto run = Launch();
    const std::string guestId = run->login.ServerLoginId;
    signIn->refuse = true;
    signIn->refusal = kSignInCancelled;
    run->login.GoogleMergeModalShow();
    run->login.GoogleLoginMerge();
    // Checked before any frame is pumped: the sign-in is asked for, and refused, within
    // GoogleLoginMerge itself.
    EXPECT_EQ(signIn->asked, 1);
    // There is no event to wait for when nothing should happen, so ten frames of 0.05 s, half a
    // second of game time, are run instead.
    for (int i = 0; i < 10; ++i) {  // whatever would follow has its time to happen
        clock.beginFrame(0.05);
        loop.tick(0.05);
    }
    EXPECT_TRUE(run->view.errors.empty());
    EXPECT_EQ(run->login.ServerLoginId, guestId);
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 1);
    EXPECT_FALSE(run->gm.isModal);
    run->gm.CoinAmount = 777;
    run->gm.SetUserData();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(run->gm.UnsavedDocuments().empty());
}

TEST_F(AccountLinkTest, ALinkedLoginLostAfterTheGuestWasDroppedSignsTheGuestInAgain) {
    auto run = Launch();
    const std::string guestId = run->login.ServerLoginId;
    // The filter aims the single 503 at the login with the account. The registration before it and
    // the guest's login after it go through, which leaves the game to recover from the worst
    // moment, when the guest's session is already gone.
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

// Closing the sign-in of a linked launch is the player's choice, not a failure: the game never
// blames the network, and offers the sign-in again or this device's guest game.
TEST_F(AccountLinkTest, ASignInClosedAtLaunchOffersTheSignInAgainOrAGuestStart) {
    struct Case {
        const char* button;
        int loginPlatformAfter;
        int signInsAfter;
    };
    // Signed in again, the new account holds no company yet: the player is asked once more
    // before one is started on it (ALaunchOnAnAccountWithoutACompanyTellsThePlayerFirst).
    for (const Case c : {Case{"btn_signin_again", 2, 3}, Case{"btn_guest_start", 1, 1}}) {
        SCOPED_TRACE(c.button);
        Installation device;
        device.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
        device.prefs.SetInt(prefkeys::LoginPlatform, 2);
        // Each case has a device id of its own, so the guest start does not meet a player left by
        // the other case.
        device.device.deviceId = std::string("closed-") + c.button;
        signIn->asked = 0;
        signIn->refuse = true;
        signIn->refusal = kSignInCancelled;
        auto run = std::make_unique<GameRun>(device, *backend->client, clock, loop, signIn.get());
        run->gm.Start();
        ASSERT_TRUE(PumpUntil(
            loop, clock, [&] { return run->view.messages.count("SignInCancelledDialog") > 0; }));
        EXPECT_FALSE(run->view.failure) << "no failure panel, no word of the network";
        EXPECT_EQ(run->login.stage(), Stage::SignInCancelled);
        EXPECT_TRUE(run->gm.isModal);
        const Message& m = run->view.messages["SignInCancelledDialog"];
        ASSERT_EQ(m.buttons.size(), 2u);
        // Must come before the press, because the button can ask for the sign-in at once and would
        // be refused again.
        signIn->refuse = false;
        for (const MessageButton& b : m.buttons) {
            if (b.labelKey == c.button) {
                b.onPress();
            }
        }
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Playing; }));
        EXPECT_EQ(device.prefs.GetInt(prefkeys::LoginPlatform, 0), c.loginPlatformAfter);
        EXPECT_EQ(signIn->asked, c.signInsAfter);
        // The client is shared by the cases, so the session is dropped to let the next launch
        // start signed out.
        backend->client->forgetCredentials();
    }
}

// Signing in once more to the account the game already plays on asks nothing: there is only
// one company. The link is confirmed and nothing changes.
TEST_F(AccountLinkTest, LinkingTheAccountTheGameAlreadyPlaysOnAsksNothing) {
    inst.prefs.SetInt(prefkeys::LoginPlatform, 2);
    signIn->name = "cat-ceo-again";
    auto run = Launch();
    run->gm.CompanyName = "한 회사";
    run->gm.SetUserData();
    run->gm.CatDataSave();
    ASSERT_TRUE(Settled());
    const std::string player = run->login.ServerLoginId;
    // The precondition of the test: the game is already on the account's player before the link is
    // asked for.
    ASSERT_EQ(player, run->login.GoogleServerLoginId);

    run->login.GoogleLoginMerge();
    ASSERT_TRUE(PumpUntil(loop, clock,
                          [&] { return run->view.messages.count("AccountLinkedDialog") > 0; }));
    // The account does hold a company here, yet no choice is offered, because its player is the
    // one already in play.
    EXPECT_FALSE(run->view.accountChoice);
    EXPECT_TRUE(run->view.errors.empty());
    EXPECT_EQ(run->login.ServerLoginId, player);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(AccountCompany(), "한 회사");
}

TEST_F(AccountLinkTest, CancelledSignInAtLaunchOffersRestart) {
    inst.prefs.SetInt(prefkeys::LoginPlatform, 2);
    // The refusal is not kSignInCancelled, so this launch ends in Stage::Failed with the failure
    // panel, not in the dialog that offers a guest start.
    signIn->refuse = true;
    auto run = std::make_unique<GameRun>(inst, *backend->client, clock, loop, signIn.get());
    run->gm.Start();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Failed; }));
    EXPECT_TRUE(run->view.failure);
    EXPECT_FALSE(run->login.resetDone());
    signIn->refuse = false;
    run->login.RestartBtnClick();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Playing; }));
    // Restarting tries the account again and does not turn the phone into a guest's.
    EXPECT_EQ(inst.prefs.GetInt(prefkeys::LoginPlatform, 0), 2);
}

// The account being linked was used on another phone and holds a company: the player chooses
// to carry on with it here (the scene starts again on the account, no second sign-in) or to
// write this phone's game over it.
TEST_F(AccountLinkTest, LinkingAnAccountThatHoldsACompanyAsksWhichToKeep) {
    enum class Choice { Load, Replace, Cancel };
    struct Case {
        const char* name;
        Choice choice;
        const char* companyAfter;
    };
    const Case cases[] = {
        {"carry on with the account's company", Choice::Load, "본사 고양이"},
        {"replace it with this phone's game", Choice::Replace, "새 지점"},
        {"leave the link for now", Choice::Cancel, "본사 고양이"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend lasts through all three cases, so each has its own account, "ceo-0" for Load
        // up to "ceo-2" for Cancel. A reused name would already hold a company when the first
        // phone links it.
        signIn->name = std::string("ceo-") + std::to_string(static_cast<int>(c.choice));
        // The first phone links the account with its company.
        Installation first;
        first.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
        first.device.deviceId = signIn->name + "-first";
        auto one = std::make_unique<GameRun>(first, *backend->client, clock, loop, signIn.get());
        one->gm.Start();
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return one->login.stage() == Stage::Playing; }));
        one->gm.CompanyName = "본사 고양이";
        one->gm.SetUserData();
        ASSERT_TRUE(Settled());
        one->login.GoogleLoginMerge();
        // Waits for the game itself to move to the account's player. Testing for a non-empty id
        // first keeps two empty ids from counting as equal.
        ASSERT_TRUE(PumpUntil(loop, clock, [&] {
            return !one->login.GoogleServerLoginId.empty() &&
                   one->login.ServerLoginId == one->login.GoogleServerLoginId;
        }));
        ASSERT_TRUE(Settled());
        EXPECT_FALSE(one->view.accountChoice) << "a new account takes the game without asking";
        const std::string accountPlayer = one->login.GoogleServerLoginId;
        // Both phones use the one client, so the first game ends before the second signs in with
        // it.
        one.reset();

        // The second phone plays as a guest, then links the same account.
        Installation second;
        second.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
        second.device.deviceId = signIn->name + "-second";
        auto two = std::make_unique<GameRun>(second, *backend->client, clock, loop, signIn.get());
        two->gm.Start();
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return two->login.stage() == Stage::Playing; }));
        // Set in the running game without a SetUserData call, so the Replace case shows that the
        // overwrite takes the game as it stands.
        two->gm.CompanyName = "새 지점";
        two->login.GoogleLoginMerge();
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return two->view.accountChoice; }));
        EXPECT_EQ(two->view.accountChoiceCompany, "본사 고양이");
        // While the choice is open the client is already signed in as the account's player, so
        // AccountCompany below reads the account and not the guest.
        EXPECT_EQ(second.prefs.GetInt(prefkeys::LoginPlatform, 0), 2);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(AccountCompany(), "본사 고양이") << "nothing is written before the choice";

        if (c.choice == Choice::Cancel) {
            const std::string guest = two->login.ServerLoginId;
            two->login.MergeCancel();
            // Cancelling has to bring the guest back from the account's session; the preference
            // returning from 2 to 1 marks that.
            ASSERT_TRUE(PumpUntil(
                loop, clock, [&] { return second.prefs.GetInt(prefkeys::LoginPlatform, 0) == 1; }));
            ASSERT_TRUE(Settled());
            EXPECT_FALSE(two->view.accountChoice);
            EXPECT_TRUE(two->view.errors.empty()) << "the player's own choice is no failure";
            EXPECT_EQ(two->login.ServerLoginId, guest);
            EXPECT_EQ(two->view.messages.count("AccountLinkedDialog"), 0u);
            two.reset();
            auto back = Launch(first);
            EXPECT_EQ(back->login.ServerLoginId, accountPlayer);
            EXPECT_EQ(back->gm.CompanyName, c.companyAfter) << "the account was not touched";
        } else if (c.choice == Choice::Load) {
            two->login.MergeLoadAccount();
            // No frame is pumped before this check: MergeLoadAccount hands the player's id to the
            // view at once, and starting the scene again is left to the host, played here by the
            // test.
            ASSERT_EQ(two->view.signedInReloads, (std::vector<std::string>{accountPlayer}));
            // The host builds the next run on the session that is signed in already.
            const int askedBefore = signIn->asked;
            two.reset();
            auto next =
                std::make_unique<GameRun>(second, *backend->client, clock, loop, signIn.get());
            // Must be set before Start, which then takes over the signed-in session instead of
            // asking for a sign-in; the unchanged count below checks this.
            next->login.SignedInPlayerId = accountPlayer;
            next->gm.Start();
            ASSERT_TRUE(
                PumpUntil(loop, clock, [&] { return next->login.stage() == Stage::Playing; }));
            EXPECT_EQ(signIn->asked, askedBefore);
            EXPECT_EQ(next->login.ServerLoginId, accountPlayer);
            EXPECT_EQ(next->gm.CompanyName, c.companyAfter);
            EXPECT_FALSE(next->login.is_first_access);
            EXPECT_EQ(next->view.messages.count("AccountLinkedDialog"), 1u)
                << "the link is confirmed once the account's company is up";
        } else {
            two->login.MergeOverwriteAccount();
            // Replacing keeps the same run going: its id changes to the account's player and no
            // reload is requested.
            ASSERT_TRUE(
                PumpUntil(loop, clock, [&] { return two->login.ServerLoginId == accountPlayer; }));
            ASSERT_TRUE(Settled());
            EXPECT_FALSE(two->view.accountChoice);
            EXPECT_TRUE(two->view.signedInReloads.empty());
            two.reset();
            // The next launch on the first phone finds this phone's game in the account.
            first.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
            auto back = Launch(first);
            EXPECT_EQ(back->login.ServerLoginId, accountPlayer);
            EXPECT_EQ(back->gm.CompanyName, c.companyAfter);
        }
        backend->client->forgetCredentials();
    }
}

// A launch on an account with no company behind it (a mistyped name, most likely) does not
// start a new game at once: the player is told and asked again; a second sign-in to it does.
TEST_F(AccountLinkTest, ALaunchOnAnAccountWithoutACompanyTellsThePlayerFirst) {
    inst.prefs.SetInt(prefkeys::LoginPlatform, 2);
    signIn->name = "cat-ceo-typo";
    auto run = std::make_unique<GameRun>(inst, *backend->client, clock, loop, signIn.get());
    run->gm.Start();
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return run->login.stage() == Stage::Playing; }));
    // The first sign-in registers the unknown name, finds no company and leaves one notice. The
    // second finds the name taken, signs in to the same account and is accepted as meant, so two
    // requests go with a single notice.
    EXPECT_EQ(signIn->asked, 2);
    EXPECT_EQ(signIn->notices, (std::vector<std::string>{"signin_error_no_company"}));
    EXPECT_TRUE(run->login.is_first_access);
    EXPECT_EQ(run->login.ServerLoginId, run->login.GoogleServerLoginId);
}

}  // namespace
}  // namespace catcorp
