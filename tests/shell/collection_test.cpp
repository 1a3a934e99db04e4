// A collection as a newcomer plays it: the collect button pays the seated starter cat's first
// eight hours, the settlement dialog tells how much and for how long, its close counts the top
// bar's balance up, and the button cools down; the reward animation shows its kind and goes.

#include <algorithm>
#include <string>
#include <vector>

#include "cats/roster.h"
#include "economy/rounding.h"
#include "economy/tables/reward_effects.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "shell/coin_status_move.h"
#include "shell_fixture.h"

namespace catcorp::testing {
namespace {

// Follows the money of one collection from the press to the top bar. The press pays gm->CoinAmount
// and starts the cool-down, the settlement dialog shows gm->StackCoinAmount and
// gm->StackCoinTotalSecond, and closing it only plays the count-up towards a balance that is
// already final. Tests move time in two ways: run and play step frames, which animations need,
// while clock() jumps the clock, which the cool-down reads. After a jump a frame has to run before
// the button and its text are checked.
constexpr const char* kBox = "Canvas/Game/CalculateModal/Box";
constexpr const char* kCoinText = "Canvas/Game/TopBar/CoinText";
constexpr const char* kCoolTime = "Canvas/Game/CollectBtn/CoolTimeText";

class CollectionTest : public ShellTest {
  protected:
    CollectionTest() {
        dialogs().show("PlayScreen");
        // Emitted by hand once the play screen is up; the first test then finds the starting
        // balance in the top bar.
        gm->events().emit(AccountLoaded{});
    }
    // The starter cat at the first desk of the first floor, as the seating screens will put it.
    void seatStarterCat() {
        CatData cat;
        cat.CatKind = "normal";
        cat.CatLevel = 1;
        // The flag is the text "true", not a bool. Floors count from 1 but positions from 0, so 1
        // and 0 together are the first desk.
        cat.CatIsLocate = "true";
        cat.CatFloor = 1;
        cat.CatPosition = 0;
        roster::Append(*gm, cat, roster::kStarterLabel);
    }
    void run(double seconds) {
        // Steps whole frames until the time is covered, so it can overshoot by part of a frame;
        // run(kFrame) steps exactly one.
        for (double t = 0; t < seconds; t += kFrame) {
            engine->frame(kFrame);
        }
    }
    // The cast is to a reference, so a clock of another type throws std::bad_cast here instead of
    // giving a null pointer.
    ManualClock& clock() { return dynamic_cast<ManualClock&>(engine->clock()); }
    Button& collectButton() { return *find("Canvas/Game/CollectBtn")->get<Button>(); }
};

TEST_F(CollectionTest, ANewcomerCollectsTheFirstEightHoursAndTheButtonCoolsDown) {
    seatStarterCat();
    // Eight hours are 28800 s, and at 10.11 coins a second that makes 291168, shown as 291.168K.
    // The cool-down starts at the press, not at the close: a tenth of a second later it already
    // reads 00:59, with the part second dropped.
    play(R"(
expect-text Canvas/Game/TopBar/CoinText "50K"
tap-node Canvas/Game/CollectBtn
wait 0.1s
expect-text Canvas/Game/CollectBtn/CoolTimeText "00:59"
wait 0.9s
expect-visible Canvas/Game/CalculateModal/Box
expect-text Canvas/Game/CalculateModal/Box/Title "사장님이 올 때까지 직원들이 벌어온 돈이에요~!"
expect-text Canvas/Game/CalculateModal/Box/TimeRow/TimeText "08:00:00"
expect-text Canvas/Game/CalculateModal/Box/AmountRow/AmountText "291.168K"
expect-hidden Building/Exterior
tap-node Canvas/Game/CalculateModal/Box/CloseBtn
wait 0.75s
expect-hidden Canvas/Game/CalculateModal
expect-visible Canvas/Game/CoinCollectPanel/Far/CoinSpring
expect-visible Building/Exterior
)");
    // The balance is final while the counter on screen is still running; only the text counts up.
    EXPECT_EQ(gm->CoinAmount, 50000 + 291168);
    // Half way: the grown counter has left the bar and shows neither balance.
    EXPECT_NE(text(kCoinText), "50K");
    EXPECT_NE(text(kCoinText), "341.168K");
    EXPECT_GT(find(kCoinText)->scale().x, 1.0f);
    EXPECT_LT(find(kCoinText)->worldPosition().y, find("Canvas/Game/TopBar")->worldPosition().y);
    // Together with the 0.75 s in the script this is 1.6 s after the close tap.
    run(0.85);
    // The fiftieth step is on the new balance, held a moment before everything goes back.
    EXPECT_EQ(text(kCoinText), "341.168K");
    EXPECT_TRUE(visible("Canvas/Game/CoinCollectPanel"));
    play(R"(
wait-until-hidden Canvas/Game/CoinCollectPanel 1s
expect-text Canvas/Game/TopBar/CoinText "341.168K"
)");
    // Exact comparison: the counter has to return to its own size, not merely near it, or repeated
    // collections could let it drift.
    EXPECT_EQ(find(kCoinText)->scale().x, 1.0f);
    run(0.6);  // the counter glides home
    EXPECT_EQ(find(kCoinText)->position().x, 0.0f);

    // Still cooling: the button is grey and a press pays nothing.
    EXPECT_FALSE(collectButton().interactable());
    EXPECT_TRUE(visible(kCoolTime));
    play("tap-node Canvas/Game/CollectBtn\nwait 0.5s\nexpect-hidden Canvas/Game/CalculateModal");
    EXPECT_EQ(gm->CoinAmount, 50000 + 291168);

    // The last second: ready again. Then a press pays only the seconds since the first.
    clock().advanceSeconds(gm->CollectCooldownLeft() - 0.5);
    // The clock jump left 0.5 s of cool-down; this frame lets the button notice.
    run(kFrame);
    EXPECT_TRUE(collectButton().interactable());
    EXPECT_FALSE(visible(kCoolTime));
    play("tap-node Canvas/Game/CollectBtn\nwait 1s\nexpect-visible Canvas/Game/CalculateModal/Box");
    // The first press was about a minute ago; a second either way allows for the frames and waits
    // in between.
    EXPECT_GE(gm->StackCoinTotalSecond, 59);
    EXPECT_LE(gm->StackCoinTotalSecond, 61);
    // Sixty seconds, for example, give 606.6 and so 607 coins.
    EXPECT_EQ(gm->StackCoinAmount, RoundHalfEven(10.11 * gm->StackCoinTotalSecond));
    // The second payment is in the balance although its dialog is still open, so the press pays
    // and not the close.
    EXPECT_EQ(gm->CoinAmount, 50000 + 291168 + gm->StackCoinAmount);
}

TEST_F(CollectionTest, TheCoolDownReadsMinutesAndSecondsUntilItsLastSecond) {
    seatStarterCat();
    play("tap-node Canvas/Game/CollectBtn\nwait 1s\ntap-node " + std::string(kBox) +
         "/CloseBtn\nwait 2s");
    struct Case {
        double left;
        bool ready;
        const char* shows;
    };
    // The times left have to fall from case to case, because the clock is only moved forward: from
    // 42.3 to 1.5 it advances about 40.8 s. Whole seconds are shown, so 1.5 reads 00:01, and below
    // one second the button is ready.
    for (const Case& c :
         std::vector<Case>{{42.3, false, "00:42"}, {1.5, false, "00:01"}, {0.5, true, ""}}) {
        clock().advanceSeconds(gm->CollectCooldownLeft() - c.left);
        run(kFrame);
        EXPECT_EQ(collectButton().interactable(), c.ready) << c.left << " s left";
        EXPECT_EQ(visible(kCoolTime), !c.ready) << c.left << " s left";
        // The text is compared only while it is visible, so the empty string of the ready case is
        // not used.
        if (!c.ready) {
            EXPECT_EQ(text(kCoolTime), c.shows);
        }
    }
}

TEST_F(CollectionTest, ACoolDownLeftAtStartGreysTheButtonAgain) {
    gm->CollectRemainingTime = 30;
    // Turns the 30 s left over into a running cool-down. One frame later slightly less than 30 s
    // remain, which reads 00:29.
    gm->CoinEndAfterTimeCalculate();
    run(kFrame);
    EXPECT_FALSE(collectButton().interactable());
    EXPECT_EQ(text(kCoolTime), "00:29");
    play("tap-node Canvas/Game/CollectBtn\nwait 0.5s\nexpect-hidden Canvas/Game/CalculateModal");
}

TEST_F(CollectionTest, AnItemSettlementHasItsOwnTitle) {
    // The amounts are set directly, so no cat or press is needed, and the flag passed below
    // selects the item title.
    gm->StackCoinAmount = 1310256;
    gm->StackCoinTotalSecond = 0;
    gm->ShowCalculateModal(true);
    run(1.0);
    EXPECT_EQ(text(std::string(kBox) + "/Title"), "아이템으로 한번에 번 돈이에요~!");
    // 1310256 is 1.310 million to three decimals, and the trailing zero is dropped.
    EXPECT_EQ(text(std::string(kBox) + "/AmountRow/AmountText"), "1.31M");
    // The back key closes it as its button does: the count-up runs.
    play(
        "back\nwait 0.2s\nexpect-hidden Canvas/Game/CalculateModal\n"
        "expect-visible Canvas/Game/CoinCollectPanel");
}

TEST_F(CollectionTest, TheCountUpPlaysTheEffectsOfTheCameraView) {
    struct Case {
        int condition;
        const char* view;
        std::vector<const char*> effects;
        const char* otherView;
        bool exteriorAfter;  // seen from outside only
    };
    // Condition 0 is the far view; 1 and 2 share the near one. The far case comes first because
    // the game starts there.
    const std::vector<Case> cases{
        {0, "Far", {"Glow", "CoinSpring", "Sparkles"}, "Near", true},
        {2, "Near", {"CoinBurst", "CoinShower", "Sparkles"}, "Far", false},
        {1, "Near", {"CoinBurst", "CoinShower", "Sparkles"}, "Far", false},
    };
    for (const Case& c : cases) {
        // Zooms in only from the far view. The case for 2 leaves the camera near, so the case for
        // 1 does not tap the button a second time.
        if (c.condition != 0 && gm->CameraCondition == 0) {
            play("tap-node Canvas/Game/ZoomBtn\nwait 0.2s");
        }
        gm->CameraCondition = c.condition;
        gm->StackCoinAmount = 5000;
        // Closing does not pay, so the balance is raised here by the same amount, as a press would
        // have done.
        gm->CoinAmount += 5000;
        gm->CalculateModalClose();
        run(0.5);
        const std::string panel = std::string("Canvas/Game/CoinCollectPanel/") + c.view + "/";
        for (const char* effect : c.effects) {
            EXPECT_TRUE(visible(panel + effect + "/Piece1")) << effect << " at " << c.condition;
        }
        EXPECT_FALSE(visible(std::string("Canvas/Game/CoinCollectPanel/") + c.otherView))
            << c.condition;
        // Two seconds after the close in all, by when the count-up has ended and its panel is
        // gone.
        run(1.5);
        EXPECT_FALSE(visible("Canvas/Game/CoinCollectPanel")) << c.condition;
        EXPECT_EQ(visible("Building/Exterior"), c.exteriorAfter) << c.condition;
    }
}

TEST_F(CollectionTest, TheRewardAnimationShowsItsKindAndHidesItself) {
    for (const RewardEffect& effect : kRewardEffects) {
        const std::string kind(effect.kind);
        gm->ShowRewardAnimation(kind);
        run(0.6);
        // Compares all kinds, so one left over from the round before would fail as well.
        for (const RewardEffect& other : kRewardEffects) {
            EXPECT_EQ(visible("Canvas/Game/RewardAnimation/" + std::string(other.kind)),
                      other.kind == effect.kind)
                << kind << " shown";
        }
        // Visible at 0.6 s and gone at 0.75 s: the two checks bracket the animation's 0.7 s.
        run(0.15);
        EXPECT_FALSE(visible("Canvas/Game/RewardAnimation")) << kind << " after 0.7 s";
    }
}

TEST_F(CollectionTest, AnUnknownRewardKindShowsNothingAndIsLogged) {
    std::vector<std::string> said;
    // The sink writes into a local vector by reference, so the previous sink has to be put back
    // before the test returns. Nothing between the two calls can leave early. Each message is
    // copied, since a string_view does not own its text.
    LogSink previous = setLogSink(
        [&](LogLevel, std::string_view, std::string_view message) { said.emplace_back(message); });
    gm->ShowRewardAnimation("item-7");
    run(0.2);
    setLogSink(previous);
    EXPECT_FALSE(visible("Canvas/Game/RewardAnimation"));
    // Other lines may be logged too, so one line with the quoted kind is enough.
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& line) {
        return line.find("\"item-7\"") != std::string::npos;
    }));
}

}  // namespace
}  // namespace catcorp::testing
