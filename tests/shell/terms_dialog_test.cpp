// The terms dialog as a new player meets it: a tap on a box's caption ticks the box, the start
// button looks disabled until both are ticked, and each box's "view" opens its text.

#include "shell_fixture.h"

#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/scroll_view.h"

namespace catcorp::testing {
namespace {

class TermsDialogTest : public ShellTest {
  protected:
    TermsDialogTest() {
        dialogs().show("LoadingPanel");
        dialogs().show("TermsDialog");
        engine->frame(kFrame);
    }
    std::string picture(const std::string& path) {
        Node* node = find(path);
        Image* image = node != nullptr ? node->get<Image>() : nullptr;
        return image != nullptr ? image->resource() : "(no picture at " + path + ")";
    }
    bool startEnabled() {
        return find("Canvas/Game/TermsDialog/Box/ConfirmBtn")->get<Button>()->interactable();
    }
};

TEST_F(TermsDialogTest, ATapOnACaptionTicksItsBoxAndTheStartWaitsForBoth) {
    EXPECT_FALSE(startEnabled());
    EXPECT_EQ(picture("Canvas/Game/TermsDialog/Box/ConfirmBtn"), "Common/btn-bg03");

    play("tap-text \"개인정보 수집 및 이용에 동의합니다\"\nwait 0.3s\n");
    EXPECT_EQ(gm->isPrivacyCheck, "true");
    EXPECT_EQ(picture("Canvas/Game/TermsDialog/Box/PrivacyCheck"), "Common/checkbox");
    EXPECT_NE(gm->isUserCheck, "true");
    EXPECT_FALSE(startEnabled()) << "one box is not enough";

    play("tap-text \"이용약관에 동의합니다\"\nwait 0.3s\n");
    EXPECT_EQ(gm->isUserCheck, "true");
    EXPECT_EQ(picture("Canvas/Game/TermsDialog/Box/TermsCheck"), "Common/checkbox");
    EXPECT_TRUE(startEnabled());
    EXPECT_EQ(picture("Canvas/Game/TermsDialog/Box/ConfirmBtn"), "Common/btn-bg02");

    // A second tap on a caption takes its tick away again, as a tap on the box does.
    play("tap-text \"이용약관에 동의합니다\"\nwait 0.3s\n");
    EXPECT_NE(gm->isUserCheck, "true");
    EXPECT_FALSE(startEnabled());
}

TEST_F(TermsDialogTest, EachViewButtonOpensItsTextInAScrollList) {
    struct Case {
        const char* button;
        const char* title;
        const char* firstWords;
    };
    const Case cases[] = {
        {"Canvas/Game/TermsDialog/Box/TermsViewBtn", "이용약관", "1. 캣코프는"},
        {"Canvas/Game/TermsDialog/Box/PrivacyViewBtn", "개인정보 수집 및 이용", "1. 모으는 정보"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        play(std::string("tap-node ") + c.button + "\nwait 1s\n");
        ASSERT_TRUE(visible("Canvas/Game/TermsTextDialog"));
        EXPECT_EQ(text("Canvas/Game/TermsTextDialog/Box/Title"), c.title);
        const std::string body = text("Canvas/Game/TermsTextDialog/Box/Page/Content/Body");
        EXPECT_EQ(body.rfind(c.firstWords, 0), 0u) << body;
        // Longer than its page: a drag scrolls it.
        auto* scroll = find("Canvas/Game/TermsTextDialog/Box/Page")->get<ScrollView>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_GT(scroll->maxScroll(), 0.0f);
        play("drag 540 1300 540 700\nwait 0.5s\n");
        EXPECT_GT(scroll->scrollOffset(), 0.0f);
        play("tap-node Canvas/Game/TermsTextDialog/Box/CloseBtn\nwait 1s\n");
        EXPECT_FALSE(visible("Canvas/Game/TermsTextDialog"));
        EXPECT_TRUE(visible("Canvas/Game/TermsDialog"));
    }
    EXPECT_NE(gm->isPrivacyCheck, "true") << "reading ticks nothing";
}

}  // namespace
}  // namespace catcorp::testing
