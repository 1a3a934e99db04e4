// The opening story as a new player pages through it: next and previous, the mark of the
// CEO's surprise, and skipping, which must leave the game exactly as finishing does.

#include "shell_fixture.h"

#include <ostream>
#include <string>

#include "shell/story_panel.h"
#include "shell/tables/story_cuts.h"

namespace catcorp::testing {
namespace {

const std::string kStory = "Canvas/Game/StoryPanel";
const std::string kNext = "tap-node " + kStory + "/NextBtn\nwait 0.2s\n";
const std::string kPrevious = "tap-node " + kStory + "/PrevBtn\nwait 0.2s\n";
const std::string kMark = kStory + "/StoryCut4/Picture/Exclamation";

class StoryTest : public ShellTest {
  protected:
    void SetUp() override {
        ended_ = gm->events().subscribe<StoryEnded>([this](const StoryEnded&) { ++endings; });
        ASSERT_TRUE(dialogs().show(StoryPanel::kName));
    }

    StoryPanel& story() { return *dialogs().get<StoryPanel>(StoryPanel::kName); }
    // Pages forward from cut 1 to `cut` with the next button.
    void pageTo(int cut) {
        std::string lines;
        for (int n = 1; n < cut; ++n) {
            lines += kNext;
        }
        play(lines);
        ASSERT_EQ(gm->ActiveStoryCutNo, cut);
    }
    // The panels on show, by name.
    std::string panelsShown() {
        std::string names;
        for (int n = 1; n <= kStoryPanelCount; ++n) {
            const std::string name = "StoryCut" + std::to_string(n);
            if (visible(kStory + "/" + name)) {
                names += (names.empty() ? "" : " ") + name;
            }
        }
        return names;
    }

    // What a player finds once the story is over, and when it is shown again.
    struct AfterTheStory {
        bool open;
        int cutNo;
        int endings;
        std::string panelsWhenShownAgain;
        bool previousWhenShownAgain;
        bool markWhenShownAgain;
        bool operator==(const AfterTheStory&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const AfterTheStory& s) {
            return out << "{open " << s.open << ", cut " << s.cutNo << ", endings " << s.endings
                       << ", shown again: " << s.panelsWhenShownAgain << ", previous "
                       << s.previousWhenShownAgain << ", mark " << s.markWhenShownAgain << "}";
        }
    };
    AfterTheStory afterTheStory() {
        AfterTheStory seen{visible(kStory), gm->ActiveStoryCutNo, endings, "", false, false};
        // A mark still waiting from cut 8 would show up here.
        play("wait 1s");
        dialogs().show(StoryPanel::kName);
        seen.panelsWhenShownAgain = panelsShown();
        seen.previousWhenShownAgain = visible(kStory + "/PrevBtn");
        seen.markWhenShownAgain = visible(kMark);
        return seen;
    }

    int endings = 0;

  private:
    EventBus::Subscription ended_;
};

TEST_F(StoryTest, EachCutShowsItsPanelAloneWithItsCaption) {
    EXPECT_FALSE(gm->isModal) << "the story is a layer, not a dialog";
    for (int no = 1; no <= kStoryCutCount; ++no) {
        const StoryCut& cut = kStoryCuts[no - 1];
        const std::string panel = "StoryCut" + std::to_string(cut.panel);
        EXPECT_EQ(panelsShown(), panel) << "cut " << no;
        if (!cut.captionKey.empty()) {
            const std::string caption =
                kStory + "/" + panel + "/CaptionBox/Story" + std::to_string(cut.panel) + "Text";
            EXPECT_EQ(text(caption), engine->localization().text(std::string(cut.captionKey)))
                << "cut " << no;
            EXPECT_TRUE(visible(caption)) << "cut " << no;
        }
        EXPECT_EQ(visible(kStory + "/PrevBtn"), no > 1) << "cut " << no;
        if (no < kStoryCutCount) {
            play(kNext);
        }
    }
    EXPECT_EQ(endings, 0);
}

TEST_F(StoryTest, PreviousOnTheFirstCutDoesNothing) {
    EXPECT_FALSE(visible(kStory + "/PrevBtn"));
    story().Previous();
    EXPECT_EQ(gm->ActiveStoryCutNo, 1);
    EXPECT_EQ(panelsShown(), "StoryCut1");
    play("wait 0.2s");  // the press blocked input for a moment, as every press does

    // Back to the first cut from the second: the same first cut, and no further.
    play(kNext + kPrevious);
    EXPECT_EQ(gm->ActiveStoryCutNo, 1);
    EXPECT_EQ(panelsShown(), "StoryCut1");
    EXPECT_FALSE(visible(kStory + "/PrevBtn"));
    story().Previous();
    EXPECT_EQ(gm->ActiveStoryCutNo, 1);
    EXPECT_TRUE(visible(kStory));
    EXPECT_EQ(endings, 0);
}

TEST_F(StoryTest, BackFromCutNineToEightShowsTheMarkAgainHalfASecondLater) {
    pageTo(8);  // 0.2 s after the press
    EXPECT_FALSE(visible(kMark));
    play("wait 0.2s");
    EXPECT_FALSE(visible(kMark));
    play("wait 0.15s");
    EXPECT_TRUE(visible(kMark));

    play(kNext);
    EXPECT_EQ(panelsShown(), "StoryCut5");
    play(kPrevious);  // 0.2 s after the panel came back
    EXPECT_EQ(panelsShown(), "StoryCut4");
    EXPECT_FALSE(visible(kMark)) << "the mark waits again";
    play("wait 0.25s");
    EXPECT_FALSE(visible(kMark));
    play("wait 0.1s");
    EXPECT_TRUE(visible(kMark));

    // A short visit: the wait begun on it must not bring the mark early on the way back.
    play(kNext + kPrevious + kNext + kPrevious);  // through 9, 8, 9 to 8, 0.2 s apart
    EXPECT_EQ(gm->ActiveStoryCutNo, 8);
    EXPECT_FALSE(visible(kMark));
    play("wait 0.2s");
    EXPECT_FALSE(visible(kMark));
    play("wait 0.15s");
    EXPECT_TRUE(visible(kMark));
}

TEST_F(StoryTest, SkippingFromAnyCutEndsTheStoryAsFinishingDoes) {
    pageTo(kStoryCutCount);
    play(kNext);
    const AfterTheStory finished = afterTheStory();
    EXPECT_EQ(finished, (AfterTheStory{false, 1, 1, "StoryCut1", false, false}));

    struct Case {
        const char* what;
        int cut;
        const char* before;  // what the player does before skipping
    };
    const Case cases[] = {
        {"on the first cut", 1, ""},
        {"while the mark waits", 8, ""},
        {"after the mark", 8, "wait 0.6s"},
        {"on a caption", 10, ""},
        {"on the last cut", kStoryCutCount, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        endings = 0;
        gm->ActiveStoryCutNo = 1;
        dialogs().show(StoryPanel::kName);
        pageTo(c.cut);
        play(c.before);
        play("tap-node " + kStory + "/SkipBtn\nwait 0.2s");
        EXPECT_EQ(afterTheStory(), finished);
    }
}

}  // namespace
}  // namespace catcorp::testing
