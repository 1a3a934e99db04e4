/*
 * Plays scripts on an engine without a window and checks what they do to the scene, the input and
 * the clock. The fixture builds a small canvas, and its play() parses a text, makes a new
 * ScriptPlayer and hands it to playScript together with the engine. Within one test the engine
 * stays the same from one play() to the next, so clicks, focus, scrolling and clock time carry
 * over. The player is replaced each time, and its failure() tells about the latest script.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/list_view.h"
#include "platform/scene/text.h"
#include "platform/script/script.h"
#include "platform/script/script_player.h"

namespace catcorp {
namespace {

// Game seconds per frame, 20 ms. It also sets the grain of the timing checks, since a wait can end
// just at a frame.
constexpr double kFrame = 0.02;
constexpr std::int64_t kStartMs = 1'767'225'600'000;

// A small interface with no window: a counting button "확인", a wider button "모두 확인",
// a hidden label, a cover that can be laid over everything, and a list of 30 rows.
class ScriptPlayerTest : public ::testing::Test {
  protected:
    // Node positions are measured from the middle of the canvas with y upwards, script points from
    // the top left with y downwards. A centred node at (x, y) is therefore tapped at 540 + x, 960
    // - y: OkAll at (0, -300) is found at 540 1260.
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("catcorp-script-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left its folder behind.
        std::filesystem::remove_all(dir_);
        EngineConfig config;
        config.dataDir = dir_ / "data";
        config.language = Language::Korean;
        // A manual clock ties the measured times to the frames played and not to the speed of the
        // machine.
        config.clock = std::make_unique<ManualClock>(kStartMs, 540);
        // The config owns the clock through a unique_ptr, so it cannot be copied and has to be
        // moved in.
        engine_ = std::make_unique<Engine>(std::move(config));
        Node& canvas = engine_->scene().canvasRoot();

        // Centre of the canvas: script point 540 960.
        ok_ = &makeButton(canvas, "Ok", "확인", {0, 0}, [this] { ++okClicks_; });
        // The node pointers kept by the fixture point into the engine's scene and must not be used
        // once TearDown has reset the engine.
        count_ = &canvas.createChild("Count");
        count_->setPosition(Vec2{0, 300});
        count_->setSize({400, 100});
        countText_ = &count_->add<Text>("0");
        makeButton(canvas, "OkAll", "모두 확인", {0, -300}, [this] { ++okAllClicks_; });

        secret_ = &canvas.createChild("Secret");
        secret_->setPosition(Vec2{0, 600});
        secret_->setSize({400, 100});
        secret_->add<Text>("숨김");
        secret_->setActive(false);

        // A list in the lower part of the canvas: rows of 100 units, 4 rows on view.
        Node& list = canvas.createChild("List");
        // Anchor and pivot at the bottom centre make the y position the gap below the list, not
        // the place of its middle as for the nodes above.
        list.setAnchor({0.5f, 0.0f});
        list.setPivot({0.5f, 0.0f});
        list.setPosition(Vec2{0, 40});
        list.setSize({800, 400});
        list.add<Image>().setColor(Color::rgb8(240, 230, 220));
        auto& rows = list.add<ListView>();
        // The binder uses the row's Text without a check, so the builder has to add one.
        rows.setRowBuilder([](Node& row) { row.add<Text>(""); });
        rows.setRowBinder([](Node& row, std::size_t index) {
            // Two digits, so that no row's text is a part of another's.
            const std::size_t number = index + 1;
            row.get<Text>()->setLiteral((number < 10 ? "항목 0" : "항목 ") +
                                        std::to_string(number));
        });
        rows.setRowHeight(100);
        rows.setCount(30);
        list_ = &rows;

        // Added last, so that it lies over its siblings and catches their taps while it is active.
        // The texts below still count as visible, as the covered failure cases check.
        cover_ = &canvas.createChild("Cover");
        cover_->stretchToParent();
        cover_->add<Image>().setColor(Color{0, 0, 0, 0.5f});
        cover_->setActive(false);

        engine_->frame(kFrame);
    }

    // The engine's data folder lies inside dir_, so the engine goes before the folder is deleted.
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    // The label is a child node and not part of the button node itself, which lets a test check
    // that a button's path reads as its label. With a size of 360 by 120, Ok covers script points
    // 360 to 720 across and 900 to 1020 down.
    Node& makeButton(Node& parent, const std::string& name, const std::string& label, Vec2 at,
                     std::function<void()> onClick) {
        Node& node = parent.createChild(name);
        node.setPosition(at);
        node.setSize({360, 120});
        node.add<Image>().setColor(Color::rgb8(184, 122, 1));
        node.add<Button>(std::move(onClick));
        Node& text = node.createChild("Label");
        text.stretchToParent();
        text.add<Text>(label);
        return node;
    }

    // Returns how the script ended and keeps the player, so that a test can ask it for the
    // failure. Parse errors are reported with EXPECT because ASSERT does not work in a function
    // that returns a value. Failure reports show the script as t.txt.
    ScriptStatus play(const std::string& text, ScriptPlayerOptions options = {},
                      const ScriptFileReader& read = {}) {
        auto parsed = parseScript(text, "t.txt", read);
        EXPECT_TRUE(parsed.ok()) << formatScriptParseErrors(parsed);
        // This destroys the previous player, so nothing borrowed from it may be kept from one
        // play() to the next.
        player_ = std::make_unique<ScriptPlayer>(std::move(parsed.script), *engine_, options);
        return playScript(*player_, *engine_, kFrame, 100'000);
    }

    std::int64_t nowMs() const { return engine_->clock().utcNowMs(); }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptPlayer> player_;
    Node* ok_ = nullptr;
    Node* count_ = nullptr;
    Text* countText_ = nullptr;
    Node* secret_ = nullptr;
    Node* cover_ = nullptr;
    ListView* list_ = nullptr;
    int okClicks_ = 0;
    int okAllClicks_ = 0;
};

TEST_F(ScriptPlayerTest, TapsReachButtonsThroughRealInputAndChecksPass) {
    // This handler joins the one from SetUp and has to run after it: SetUp's raises okClicks_,
    // this one shows the new number. In the opposite order the script would read "2" after the
    // third tap.
    ok_->get<Button>()->onClick([this] { countText_->setLiteral(std::to_string(okClicks_)); });
    // Ok is tapped in three ways, by text, by path and by point, and the script checks the count
    // itself. expect-hidden holds for an inactive node and for a path with no node, whereas
    // expect-visible fails on both.
    const auto status = play(
        "expect-text Canvas/Count \"0\"\n"
        "tap-text \"확인\"\n"  // exact text wins over "모두 확인"
        "tap-node Canvas/Ok\n"
        "tap 540 960\n"  // the middle of the canvas, where Ok sits
        "expect-text Canvas/Count \"3\"\n"
        "expect-text Canvas/Ok \"확인\"\n"  // a button reads as its label
        "tap 540 1260\n"                    // OkAll, 300 units below the middle: y counts downwards
        "tap-text \"모두\"\n"               // contained text, when nothing reads it exactly
        "expect-seen \"모두 확\"\n"
        "expect-not-seen \"숨김\"\n"
        "expect-hidden Canvas/Secret\n"
        "expect-hidden Canvas/NoSuchNode\n"
        "expect-visible Canvas/Ok\n");
    ASSERT_EQ(status, ScriptStatus::Passed) << player_->failure().describe();
    EXPECT_EQ(okClicks_, 3);
    // One tap by point and one by contained text. A third would mean that tap-text "확인" had picked
    // this button.
    EXPECT_EQ(okAllClicks_, 2);
}

// A failure has to tell enough to mend the script without running it again: the line, the reason
// and the texts that were on screen. The label of OkAll must be among those texts, the inactive
// "숨김" must not.
TEST_F(ScriptPlayerTest, FailuresNameTheLineWhatWentWrongAndTheVisibleTexts) {
    struct Case {
        const char* script;
        int line;
        const char* message;
        bool covered = false;
    };
    const std::vector<Case> cases = {
        {"tap-text \"없음\"", 1, "no visible text reads \"없음\""},
        {"wait 0.1s\nexpect-text Canvas/Count \"5\"", 2,
         "Canvas/Count reads \"0\", expected \"5\""},
        {"expect-visible Canvas/Secret", 1, "exists but is not visible"},
        {"expect-visible Canvas/Nope", 1, "there is no node Canvas/Nope"},
        {"expect-hidden Canvas/Ok", 1, "Canvas/Ok is visible"},
        {"# comment\n\nexpect-seen \"숨김\"", 3, "no visible text reads \"숨김\""},
        {"expect-not-seen \"확인\"", 1, "\"확인\" is visible"},
        {"wait-until-seen \"숨김\" 0.5s", 1, "did not appear within 0.5 s of game time"},
        {"wait-until-visible Canvas/Secret 1s", 1, "Canvas/Secret did not appear within 1 s"},
        {"wait-until-hidden Canvas/Ok 0.3s", 1, "Canvas/Ok did not go away within 0.3 s"},
        {"tap-node Canvas/Secret", 1, "Canvas/Secret is not visible"},
        {"tap-node Canvas/Gone", 1, "there is no node Canvas/Gone"},
        {"expect-text Canvas/List \"x\"", 1, "Canvas/List reads \"항목 01\""},
        {"tap-text \"확인\"", 1, "covered by Canvas/Cover", true},
        {"tap-node Canvas/OkAll", 1, "covered by Canvas/Cover", true},
        {"screenshot shot", 1, "no display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The cases share one scene, so the cover and the click count are set afresh for each.
        cover_->setActive(c.covered);
        okClicks_ = 0;
        ASSERT_EQ(play(c.script), ScriptStatus::Failed);
        const ScriptFailure& failure = player_->failure();
        EXPECT_EQ(failure.line, c.line);
        EXPECT_NE(failure.message.find(c.message), std::string::npos) << failure.message;
        // Matters most for the covered tap-text: it has to fail without a press reaching the
        // button behind the cover.
        EXPECT_EQ(okClicks_, 0);
        const auto& seen = failure.visibleTexts;
        EXPECT_NE(std::find(seen.begin(), seen.end(), "모두 확인"), seen.end());
        EXPECT_EQ(std::find(seen.begin(), seen.end(), "숨김"), seen.end());
        const std::string report = failure.describe();
        EXPECT_NE(report.find("t.txt:" + std::to_string(c.line) + ": "), std::string::npos)
            << report;
        EXPECT_NE(report.find("\"모두 확인\""), std::string::npos) << report;
    }
}

TEST_F(ScriptPlayerTest, IncludedLinesPlayInPlaceAndTheirFailuresNameTheirFile) {
    const std::map<std::string, std::string> files = {
        {"steps/ok.txt", "tap-text \"확인\"\nexpect-seen \"모두 확인\""},
        {"steps/count.txt", "# the counter never moves\nexpect-text Canvas/Count \"5\""},
    };
    // Naming the optional type in one arm gives both arms of the ?: a common type, from which the
    // lambda's return type is deduced.
    const ScriptFileReader read = [&files](const std::string& path) {
        auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    ASSERT_EQ(play("include steps/ok.txt\ninclude steps/ok.txt", {}, read), ScriptStatus::Passed)
        << player_->failure().describe();
    EXPECT_EQ(okClicks_, 2);

    ASSERT_EQ(play("tap-text \"확인\"\ninclude steps/count.txt\necho never", {}, read),
              ScriptStatus::Failed);
    const ScriptFailure& failure = player_->failure();
    EXPECT_EQ(failure.scriptName, "steps/count.txt");
    EXPECT_EQ(failure.line, 2);
    EXPECT_EQ(failure.includedFrom, "t.txt:2");
    const std::string report = failure.describe();
    EXPECT_NE(report.find("steps/count.txt:2: expect-text Canvas/Count \"5\"\n"
                          "    Canvas/Count reads \"0\", expected \"5\"\n"
                          "    included from t.txt:2\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(okClicks_, 3) << "the line before the include ran";
}

TEST_F(ScriptPlayerTest, WaitRunsGameTimeWhileAdvanceOnlyJumpsTheClock) {
    bool timerFired = false;
    // Due after 60 s of game time. The scripts play about one second but move the clock by hours,
    // so it could fire just if a jump counted as game time.
    engine_->loop().after(60.0, [&] { timerFired = true; });
    const std::int64_t start = nowMs();
    ASSERT_EQ(play("wait 1s"), ScriptStatus::Passed);
    // The tolerance is one frame of 20 ms plus 1 ms for rounding.
    EXPECT_NEAR(static_cast<double>(nowMs() - start), 1000.0, kFrame * 1000.0 + 1);

    const std::int64_t beforeJump = nowMs();
    // 8h is 28,800,000 ms and 1h30m is 5,400,000 ms, together the 34,200,000 ms expected below.
    ASSERT_EQ(play("advance 8h\nadvance 1h30m"), ScriptStatus::Passed);
    // Both jumps happen between the same two frames: no game time passes in between.
    EXPECT_NEAR(static_cast<double>(nowMs() - beforeJump), 34'200'000.0, kFrame * 1000.0 + 1);
    EXPECT_FALSE(timerFired) << "a clock jump must not run the game's own timers";
}

// A timer makes the change after 0.5 s while the script would wait up to 5 s, so a short wait
// shows that the change ended it and not the timeout. The second line of each script then checks
// the changed screen.
TEST_F(ScriptPlayerTest, WaitUntilStopsWaitingWhenTheScreenChanges) {
    struct Case {
        const char* script;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"wait-until-seen \"숨김\" 5s\nexpect-visible Canvas/Secret",
         [this] { secret_->setActive(true); }},
        {"wait-until-visible Canvas/Secret 5s\nexpect-seen \"숨김\"",
         [this] { secret_->setActive(true); }},
        {"wait-until-hidden Canvas/Ok 5s\nexpect-seen \"모두 확인\"",
         [this] { ok_->setActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The case before left its change in place, so both nodes go back to their first state
        // before the timer is set.
        secret_->setActive(false);
        ok_->setActive(true);
        engine_->loop().after(0.5, c.change);
        const std::int64_t start = nowMs();
        ASSERT_EQ(play(c.script), ScriptStatus::Passed) << player_->failure().describe();
        const double waitedMs = static_cast<double>(nowMs() - start);
        // The wait may not end before the change, less 1 ms for rounding. The upper bound leaves
        // 200 ms, ten frames, to notice the change and play the last line.
        EXPECT_GE(waitedMs, 500.0 - 1);
        EXPECT_LT(waitedMs, 700.0);
    }
}

TEST_F(ScriptPlayerTest, DragScrollsTheListSoLaterRowsComeIntoView) {
    // Four rows of 100 units fill the 400 units of the list, so row 12 starts out of view.
    ASSERT_EQ(play("expect-seen \"항목 01\"\nexpect-not-seen \"항목 12\""), ScriptStatus::Passed)
        << player_->failure().describe();
    // The list spans canvas y 40..440 from the bottom: script y 1480..1880 from the top.
    ASSERT_EQ(play("drag 540 1850 540 1500 0.2s\nwait 0.5s"), ScriptStatus::Passed)
        << player_->failure().describe();
    // The finger moves 350 units up. The bound is lower, so part of that way may be lost before
    // scrolling starts. Any offset above 300 still puts the first three rows out of view.
    EXPECT_GT(list_->scrollOffset(), 300.0f);
    ASSERT_EQ(play("expect-not-seen \"항목 01\""), ScriptStatus::Passed)
        << player_->failure().describe();
}

TEST_F(ScriptPlayerTest, TapNodeTapsTheVisiblePartOfARowHalfScrolledOut) {
    // Scrolled 30 units: row 5 shows only its top 30 units at the bottom of the list, and its
    // middle lies below the list, where there is nothing to press.
    Node* row = engine_->scene().find("Canvas/List/Content/Row5");
    ASSERT_NE(row, nullptr);
    row->add<Image>();
    int rowClicks = 0;
    row->add<Button>([&] { ++rowClicks; });
    // The list now shows 30 to 430 of its content. The fifth row spans 400 to 500, which leaves 30
    // units on view and puts its middle, at 450, outside.
    list_->setScrollOffset(30);
    engine_->frame(kFrame);
    ASSERT_EQ(play("tap-node Canvas/List/Content/Row5"), ScriptStatus::Passed)
        << player_->failure().describe();
    EXPECT_EQ(rowClicks, 1);
}

// Presses, wheel turns and touches belong to single frames and are over when play() returns, so an
// update callback collects them while the script runs.
TEST_F(ScriptPlayerTest, BackKeyWheelAndPinchReachTheGame) {
    int backs = 0;
    float wheel = 0;
    std::vector<float> spreads;  // finger distance, pixels, each frame both fingers are down
    std::vector<TouchPhase> secondFinger;
    engine_->loop().onUpdate([&](double) {
        const Input& input = engine_->input();
        // The flag can just say yes or no for a frame, so a count of 2 shows that two back lines
        // do not merge into one press.
        backs += input.backPressedThisFrame() ? 1 : 0;
        wheel += input.wheelDelta();
        const Touch* a = input.touch(0);
        const Touch* b = input.touch(1);
        // A finger that is not down gives a null pointer. Recording distance and phase together
        // keeps the two vectors in step.
        if (a != nullptr && b != nullptr) {
            spreads.push_back((b->position - a->position).length());
            secondFinger.push_back(b->phase);
        }
    });
    // At 0.02 s a frame, the 0.1 s pinch lasts about five frames, enough for the four samples
    // asked for below.
    ASSERT_EQ(play("back\nback\nwheel 540 960 -2\npinch 540 960 200 600 0.1s"),
              ScriptStatus::Passed)
        << player_->failure().describe();
    EXPECT_EQ(backs, 2);
    EXPECT_FLOAT_EQ(wheel, -2.0f);
    // The canvas is the window here (one pixel a unit): the fingers start 200 apart, spread
    // step by step and lift 600 apart.
    ASSERT_GE(spreads.size(), 4u);
    EXPECT_NEAR(spreads.front(), 200.0f, 0.5f);
    EXPECT_NEAR(spreads.back(), 600.0f, 0.5f);
    // The distance may stand still between two frames but must not shrink while the fingers
    // spread.
    EXPECT_TRUE(std::is_sorted(spreads.begin(), spreads.end()));
    EXPECT_EQ(secondFinger.front(), TouchPhase::Began);
    // The frame of the lift still reports both fingers, which is how the full distance of 600 gets
    // recorded.
    EXPECT_EQ(secondFinger.back(), TouchPhase::Ended);
    EXPECT_EQ(okClicks_, 0) << "a pinch over a button is not a click";
}

TEST_F(ScriptPlayerTest, TypeAndKeyFeedTheFocusedFieldAndNeedOne) {
    Node& canvas = engine_->scene().canvasRoot();
    // The return type is spelled out because a lambda without one would return the field by value,
    // and the test needs the field that is in the scene.
    auto field = [&](const char* name, float y) -> InputField& {
        Node& node = canvas.createChild(name);
        node.setPosition(Vec2{0, y});
        node.setSize({600, 100});
        node.add<Image>();
        InputField& f = node.add<InputField>();
        Node& text = node.createChild("Text");
        text.stretchToParent();
        f.setTextComponent(&text.add<Text>(""));
        return f;
    };
    InputField& name = field("Name", 750);          // script point 540 210
    InputField& password = field("Password", 550);  // script point 540 410
    // A password field shows one dot for each character, four for "pw 1", while onSubmit still
    // gets the plain text.
    password.setPassword(true);
    std::string submitted;
    password.onSubmit = [&](const std::string& t) { submitted = t; };

    // Name goes from "냥냥" to "냥" and then to "냥ceo": backspace takes a whole character, not one of
    // its three UTF-8 bytes. Tab moves the focus to Password, so the rest of the typing and Enter
    // go there.
    ASSERT_EQ(play("tap 540 210\n"
                   "type \"냥냥\"\n"
                   "key backspace\n"
                   "type ceo\n"
                   "key tab\n"
                   "type \"pw 1\"\n"
                   "expect-text Canvas/Password \"••••\"\n"
                   "key enter\n"
                   "expect-text Canvas/Name \"냥ceo\"\n"),
              ScriptStatus::Passed)
        << player_->failure().describe();
    EXPECT_EQ(name.text(), "냥ceo");
    EXPECT_EQ(submitted, "pw 1");
    EXPECT_EQ(engine_->scene().focusedField(), nullptr);

    // Enter ended the focus: typing now is a mistake in the script, not a silent no-op.
    EXPECT_EQ(play("type more"), ScriptStatus::Failed);
    EXPECT_EQ(player_->failure().line, 1);
    EXPECT_NE(player_->failure().message.find("no text field has the focus"), std::string::npos)
        << player_->failure().message;
    EXPECT_EQ(play("key enter"), ScriptStatus::Failed);
    // The refused lines must leave no trace, so the field still reads as it did before them.
    EXPECT_EQ(name.text(), "냥ceo");
}

}  // namespace
}  // namespace catcorp
