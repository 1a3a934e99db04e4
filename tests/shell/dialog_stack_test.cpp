// The dialog stack as the player meets it: a dialog opened by a button pops open over a dim
// background with a click, blocks a second tap for a moment and makes the game modal; closing
// gives all of it back; the back key closes in its order; a message dialog runs its buttons.

#include "shell_fixture.h"

#include "core/error_dialog.h"
#include "shell/settings_dialog.h"

namespace catcorp::testing {
namespace {

TEST_F(ShellTest, AButtonOpensADialogOnceWithThePopTheClickAndTheModalFlag) {
    dialogs().show("PlayScreen");
    // Two quick taps on the menu button: the second lands on the input block. (A plain tap at
    // the button's place: tap-node itself refuses a covered button.)
    play(
        "tap-node Canvas/Game/MenuBtn\n"
        "wait 0.05s\n"
        "expect-visible Canvas/Game/BlockPanel\n"
        "tap 119 1776\n"
        "wait 0.2s\n"
        "expect-hidden Canvas/Game/BlockPanel\n"
        "expect-visible Canvas/Game/MenuPanel/Dim\n");
    EXPECT_EQ(effects("Click1"), 1);
    EXPECT_TRUE(gm->isModal);
    // Still popping open.
    Node* box = find("Canvas/Game/MenuPanel/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(engine->tweens().isTweening(*box));
    EXPECT_GT(box->scale().x, 0.0f);
    play("wait 1s");
    EXPECT_NEAR(box->scale().x, 1.0f, 1e-3);

    play(
        "tap-text \"닫기\"\n"
        "wait 0.05s\n"
        "expect-hidden Canvas/Game/SettingsPanel\n");
    EXPECT_EQ(effects("Click2"), 1);
    EXPECT_FALSE(gm->isModal);
}

TEST_F(ShellTest, ClosingWhileThePopRunsLeavesTheDialogClosedAndWhole) {
    ASSERT_TRUE(dialogs().open(SettingsDialog::kName));
    play("wait 0.1s");
    ASSERT_TRUE(dialogs().close(SettingsDialog::kName));
    play("wait 1s");
    EXPECT_FALSE(visible("Canvas/Game/SettingsPanel"));
    EXPECT_NEAR(find("Canvas/Game/SettingsPanel/Box")->scale().x, 1.0f, 1e-3);
}

TEST_F(ShellTest, TheBackKeyClosesWhatIsOpenInTheBackOrderInOnePress) {
    struct Case {
        const char* what;
        std::vector<const char*> open;
    };
    const Case cases[] = {
        {"the settings", {"SettingsPanel"}},
        {"the menu and the settings over it", {"MenuPanel", "SettingsPanel"}},
        {"the settings and an error over them", {"SettingsPanel", "ErrorModal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : c.open) {
            if (std::string(name) == kErrorModal) {
                screens->ShowMessage(ErrorDialog("문제가 생겼어요"));
            } else {
                dialogs().show(name);
            }
        }
        play("wait 0.2s\nback\nwait 0.2s");
        EXPECT_TRUE(gm->is_modal_close);
        for (const char* name : c.open) {
            EXPECT_FALSE(dialogs().isOpen(name)) << name;
        }
        // Something was closed: the game-end dialog does not come.
        EXPECT_FALSE(dialogs().isOpen("GameEndModal"));
        EXPECT_FALSE(gm->isModal);
    }
}

TEST_F(ShellTest, BackWithNothingToCloseAsksToQuitAndASecondPressTakesItAway) {
    dialogs().show("PlayScreen");
    play(
        "back\n"
        "wait 0.1s\n"
        "expect-visible Canvas/Game/GameEndModal\n"
        "back\n"
        "wait 0.1s\n"
        "expect-hidden Canvas/Game/GameEndModal\n");
    EXPECT_EQ(gm->BackCountInt, 0);
    EXPECT_FALSE(gm->isModal);
    // A press after the window has passed: the dialog stays until its buttons are used.
    play(
        "back\n"
        "wait 1.5s\n"
        "back\n"
        "wait 0.1s\n"
        "expect-visible Canvas/Game/GameEndModal\n"
        "wait 1.5s\n"
        "expect-visible Canvas/Game/GameEndModal\n"
        "tap-text \"계속하기\"\n"
        "wait 0.2s\n"
        "expect-hidden Canvas/Game/GameEndModal\n");
    EXPECT_FALSE(gm->isModal);
}

TEST_F(ShellTest, AMessageShowsItsContentAndAButtonClosesItBeforeItsAction) {
    int confirmed = 0;
    bool openWhenConfirmed = true;
    Message m;
    m.name = "ConfirmTest";
    m.titleKey = "settings_title";
    m.bodyKey = "update_message";
    m.bodyArgs = {"1.1.4", "1.1.3"};
    m.rewards = {{"Common/icon-dia", "x30"}};
    m.buttons = {{"btn_confirm",
                  [&] {
                      ++confirmed;
                      openWhenConfirmed = dialogs().isOpen("ConfirmTest");
                  },
                  true},
                 {"btn_close", {}, false}};
    screens->ShowMessage(m);
    EXPECT_TRUE(gm->isModal);
    play(
        "expect-visible Canvas/Game/ConfirmTest\n"
        "expect-seen \"x30\"\n"
        "expect-seen \"1.1.4\"\n");

    // The same name again shows the new content in the same dialog.
    m.bodyKey.clear();
    m.bodyText = "다시 한 번";
    m.rewards.clear();
    screens->ShowMessage(m);
    play(
        "wait 0.1s\n"
        "expect-seen \"다시 한 번\"\n"
        "expect-not-seen \"x30\"\n"
        "tap-text \"확인\"\n"
        "wait 0.2s\n"
        "expect-hidden Canvas/Game/ConfirmTest\n");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(openWhenConfirmed);
    EXPECT_FALSE(gm->isModal);
}

TEST_F(ShellTest, AMessageCannotTakeTheNameOfAPanel) {
    Message m;
    m.name = std::string(SettingsDialog::kName);
    m.bodyText = "가짜 설정";
    screens->ShowMessage(m);
    EXPECT_FALSE(dialogs().isOpen(SettingsDialog::kName));
    EXPECT_FALSE(gm->isModal);
}

TEST_F(ShellTest, UnknownPanelsAreRefusedNotShown) {
    EXPECT_FALSE(dialogs().open("NoSuchPanel"));
    EXPECT_FALSE(dialogs().close("NoSuchPanel"));
    EXPECT_FALSE(dialogs().isOpen("NoSuchPanel"));
}

}  // namespace
}  // namespace catcorp::testing
