// The account sign-in dialog against the real client and the embedded server: what the player
// sees for each answer, and that the dialog lets go of the name and password when it closes.

#include <gtest/gtest.h>

#include "core/account_sign_in.h"
#include "core_fixture.h"
#include "platform/scene/button.h"
#include "platform/scene/input_field.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {
namespace {

using testing::PumpUntil;
using testing::TestBackend;

// The dialog is handed nothing but the client and the root node, so it works on the fields, error
// text and buttons that this fixture hangs under "Box". The tests keep pointers to the same nodes,
// type and click through them, and read back what the player would see.
class SignInDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        backend = std::make_unique<TestBackend>(loop.queue());
        Node& box = root.createChild("Box");
        name = &box.createChild("NameField").add<InputField>();
        password = &box.createChild("PasswordField").add<InputField>();
        password->setPassword(true);
        error = &box.createChild("Error").add<Text>();
        for (const char* b : {"SignInBtn", "RegisterBtn", "CancelBtn"}) {
            box.createChild(b).add<Button>();
        }
        dialog = std::make_unique<AccountSignInDialog>(*backend->client);
        dialog->SetDialog(&root);
    }
    void Click(const char* button) {
        root.find(std::string("Box/") + button)->get<Button>()->click();
    }
    void Open() {
        // An empty outcome means that neither callback has run yet. The "code:" and "failed:"
        // prefixes tell which of the two ended the sign-in.
        outcome.clear();
        dialog->Authenticate([this](const std::string& code) { outcome = "code:" + code; },
                             [this](const std::string& why) { outcome = "failed:" + why; });
    }
    // Types into the open dialog and presses a button; waits for the answer.
    void Submit(const std::string& who, const std::string& secret, const char* button) {
        name->setText(who);
        password->setText(secret);
        Click(button);
        // Input that is refused without being sent leaves the dialog idle, so the wait ends for
        // those cases too. A failed assertion here leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return !dialog->busy(); }));
    }
    void Register(const std::string& who, const std::string& secret) {
        bool done = false;
        // Both answers set the flag, because a wait on success alone would run to its limit after
        // a refusal. The assertion therefore proves that an answer came, not that the account was
        // made.
        backend->client->registerAccount(
            who, secret, [&](const backend::AccountCode&) { done = true; },
            [&](const backend::Error&) { done = true; });
        ASSERT_TRUE(PumpUntil(loop, clock, [&] { return done; }));
    }

    // Members are destroyed in reverse order: the dialog goes before the nodes and the client it
    // uses, and the loop goes last. Keep this order when adding members.
    MainLoop loop;
    ManualClock clock;
    std::unique_ptr<TestBackend> backend;
    Node root{"SignInDialog"};
    InputField* name = nullptr;
    InputField* password = nullptr;
    Text* error = nullptr;
    std::unique_ptr<AccountSignInDialog> dialog;
    std::string outcome;
};

TEST_F(SignInDialogTest, RefusalsAreExplainedInTheOpenDialog) {
    Register("tabby", "correct-pw-1");
    Register("locked.cat", "correct-pw-1");
    // One refusal: `before` runs with the dialog already open, then the name and password are
    // submitted with the given button. `passwordKept` says whether the password field still holds
    // its text afterwards.
    struct Case {
        const char* what;
        std::function<void()> before;
        const char* name;
        const char* password;
        const char* button;
        const char* errorKey;
        bool passwordKept;
    };
    const std::vector<Case> cases = {
        {"wrong password", {}, "tabby", "wrong-pw-12", "SignInBtn", "signin_error_password", false},
        {"a taken name for a new account",
         {},
         "tabby",
         "another-pw-1",
         "RegisterBtn",
         "signin_error_name_taken",
         true},
        {"a name the backend refuses",
         {},
         "tab by",
         "another-pw-1",
         "SignInBtn",
         "signin_error_name_invalid",
         true},
        {"an empty name, not sent",
         {},
         "",
         "another-pw-1",
         "SignInBtn",
         "signin_error_name_invalid",
         true},
        {"a short password, not sent",
         {},
         "tabby",
         "short",
         "RegisterBtn",
         "signin_error_password_short",
         true},
        {"an account locked after failures, even with the right password",
         [&] {
             // Five wrong passwords come first, so the sixth try is refused as throttled although
             // its password is right. A separate account keeps these failures off "tabby", which
             // the next case uses.
             for (int i = 0; i < 5; ++i) {
                 Submit("locked.cat", "wrong-pw-12", "SignInBtn");
             }
         },
         "locked.cat", "correct-pw-1", "SignInBtn", "signin_error_throttled", true},
        {"no answer from the server",
         [&] {
             // The filter ties the single scripted fault to the sign-in request, so no other
             // request can use it up.
             backend->faults->setFilter(
                 [](const backend::WireRequest& r) { return r.path == "/v1/accounts/signin"; });
             backend->faults->script({backend::Fault{backend::FaultKind::Error, 0, {}}});
         },
         "tabby", "correct-pw-1", "SignInBtn", "signin_error_network", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        if (c.before) {
            c.before();
        }
        Submit(c.name, c.password, c.button);
        EXPECT_TRUE(root.active()) << "the dialog stays open";
        // A refusal ends neither callback's wait: the request made by Open() stays pending until
        // Cancel below turns it into "failed:cancelled".
        EXPECT_EQ(outcome, "") << "the sign-in is still going on";
        EXPECT_TRUE(error->usesKey());
        EXPECT_EQ(error->source(), c.errorKey);
        EXPECT_EQ(name->text(), c.name);
        EXPECT_EQ(password->text(), c.passwordKept ? c.password : "");
        // The reason was about the text before: the next edit of either field takes it away.
        (c.passwordKept ? password : name)->insert("x");
        // The edit went into the name after a wrong password and into the password in the other
        // cases, so the table covers both fields.
        EXPECT_EQ(error->source(), "") << "the reason stays after an edit";
        Click("CancelBtn");
        EXPECT_EQ(outcome, "failed:cancelled");
        EXPECT_FALSE(root.active());
        EXPECT_EQ(name->text(), "") << "nothing is kept after the dialog closes";
        EXPECT_EQ(password->text(), "");
    }
}

TEST_F(SignInDialogTest, TheRightPasswordYieldsACodeAndALateAnswerIsDropped) {
    Register("tabby", "correct-pw-1");
    Open();
    // A notice set while the dialog is open is held back: the error stays empty now and shows the
    // key at the next Open() below.
    dialog->SetNotice("signin_error_no_company");  // for the next opening, not this one
    EXPECT_EQ(error->source(), "");
    Submit("tabby", "correct-pw-1", "SignInBtn");
    // Searching backwards from position 0 is a prefix test. The prefix is five characters long, so
    // a size above 5 means that the code itself is not empty.
    ASSERT_EQ(outcome.rfind("code:", 0), 0u) << outcome;
    EXPECT_GT(outcome.size(), 5u);
    EXPECT_EQ(dialog->AccountName(), "tabby") << "the settings name the linked account";
    EXPECT_FALSE(root.active());
    EXPECT_EQ(password->text(), "");

    // Opened again it says why. Cancelled while its answer is on the way, a sign-in is over:
    // the answer (a good code) must not complete the next one, which has the wrong password.
    Open();
    EXPECT_TRUE(root.active());
    EXPECT_EQ(error->source(), "signin_error_no_company");
    name->setText("tabby");
    password->setText("correct-pw-1");
    Click("SignInBtn");
    // The loop has not been pumped since the click, so the answer cannot have been delivered
    // before Cancel is pressed.
    EXPECT_TRUE(dialog->busy());
    Click("CancelBtn");
    EXPECT_EQ(outcome, "failed:cancelled");
    Open();
    Submit("tabby", "wrong-pw-12", "SignInBtn");
    // Had the late code been taken for this attempt, outcome would start with "code:". It is empty
    // and the error names the password, so the second request's own answer was used.
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(error->source(), "signin_error_password");
    EXPECT_TRUE(root.active());
}

}  // namespace
}  // namespace catcorp
