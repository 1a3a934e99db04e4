// The card reveal as a player meets it: a draw handed over by the offers lands face down on the
// card panel (one card in the single-card dialog), the cards turn under the player's taps or
// all at once, the close button comes by the rule of seven, the badges show what the draw
// brought, and closing puts everything away and lets a run make its next draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cats/catalogue.h"
#include "core/game_events.h"
#include "economy/shortage_dialogs.h"
#include "gacha/gacha_card_panel.h"
#include "gacha/gacha_offers.h"
#include "gacha/picked_cat_dialog.h"
#include "platform/localization.h"
#include "platform/scene/image.h"
#include "shell_fixture.h"
#include "table_check.h"

namespace catcorp::testing {
namespace {

// Plays card reveals through the same callback the offers use, then follows them by node path,
// sound count and elapsed time. Most tests build a draw with drawOf and pass it to show, which
// pays nothing and leaves the run counters alone; the last one lets the offers draw for
// themselves. A draw of one card goes to the picked-cat dialog and larger draws to the card panel.
// Timing carries much of the meaning: pairs of checks just before and just after a moment pin down
// when a card turns or a close button appears.
const std::string kPanel = "Canvas/Game/GachaCardPanel";
const std::string kPicked = "Canvas/Game/PickedCatModal";
const std::string kCardBack = "gacha-result/gacha-card-back";

class GachaCardPanelTest : public ShellTest {
  protected:
    GachaCardPanelTest() {
        gm->FirstAccess();
        dialogs().show("PlayScreen");
        // Subscribed after the first access and the play screen, so that currency events sent by
        // those are not counted.
        changes_ = gm->events().subscribe<CurrencyChanged>([this](const auto&) { ++changes; });
        engine->frame(kFrame);
    }

    // A draw of `count` normal cats numbered from 2 on slots 0.., with these cards in front.
    static GachaReveal drawOf(std::size_t count, std::vector<DrawnCard> front = {},
                              int runBadge = 0) {
        GachaReveal reveal;
        reveal.runBadge = runBadge;
        // The count alone decides between the dialog and the panel.
        reveal.draw.single = count == 1;
        for (std::size_t i = 0; i < count; ++i) {
            // A card is a kind, a number and a count of copies. Entries of front fill the first
            // slots, and any beyond count are ignored.
            DrawnCard card = i < front.size() ? front[i] : DrawnCard{"normal", 0, 1};
            if (i >= front.size()) {
                // Fillers take their number from their slot, so they differ from each other: seven
                // cards without front are normal 2 to 8, while after two front cards the third
                // card is normal 4.
                card.number = static_cast<int>(i) + 2;
            }
            // Overwrites whatever slot a front card came with, so slots stay in order without
            // gaps.
            card.slot = static_cast<int>(i);
            reveal.draw.cards.push_back(card);
        }
        return reveal;
    }

    // The offers hand the draw over; the cards slide to their places.
    void show(const GachaReveal& reveal) {
        // In a helper this assertion returns from show only; the calling test goes on after
        // recording the failure.
        ASSERT_TRUE(gm->gacha().onReveal) << "the card panel takes the offers' draws";
        // Calls the callback directly, past the offers: no ticket or coin is spent, and
        // lastReveal() does not change.
        gm->gacha().onReveal(reveal);
        play("wait 0.5s");
    }

    // Node names count from 1 while DrawnCard::slot counts from 0, so the card with slot 0 lies on
    // Slot1.
    std::string slot(std::size_t n) const { return kPanel + "/Cards/Slot" + std::to_string(n); }
    std::string face(const std::string& card) { return find(card)->get<Image>()->resource(); }
    void tapCards(std::size_t taps) {
        // All taps go into one script without waits, so the cards are tapped in quick succession
        // and their turns overlap.
        std::string script;
        for (std::size_t n = 1; n <= taps; ++n) {
            script += "tap-node " + slot(n) + "/Card\n";
        }
        play(script);
    }
    std::string localized(const std::string& key) { return engine->localization().text(key); }

    int changes = 0;
    // Declared after the counter and so destroyed before it, since the callback writes to that
    // counter.
    EventBus::Subscription changes_;
};

TEST_F(GachaCardPanelTest, TheOffersDrawLandsFaceDownOnThePanelAndOneCardInTheDialog) {
    show(drawOf(7));
    EXPECT_TRUE(dialogs().isOpen("GachaCardPanel"));
    EXPECT_TRUE(gm->isModal);
    EXPECT_EQ(effects("GachaDrum"), 1);
    // The panel is checked over its ten places; a draw of seven has to leave the last three
    // without a visible card.
    for (std::size_t n = 1; n <= 10; ++n) {
        EXPECT_EQ(visible(slot(n) + "/Card"), n <= 7) << "slot " << n;
    }
    EXPECT_EQ(face(slot(1) + "/Card"), kCardBack);
    EXPECT_FALSE(visible(slot(1) + "/Card/Picture"));
    EXPECT_TRUE(visible(kPanel + "/OpenAllBtn"));
    EXPECT_FALSE(visible(kPanel + "/CloseBtn"));
    EXPECT_FALSE(visible(kPanel + "/RunBadge"));

    // Handed over while the panel is still open, to show that one card picks the other dialog. The
    // drum count runs on through the whole test, so it is now 2.
    show(drawOf(1, {{"rare", 7, 1}}));
    EXPECT_TRUE(dialogs().isOpen("PickedCatModal"));
    EXPECT_EQ(face(kPicked + "/Box/CardArea/Slot1/Card"), kCardBack);
    EXPECT_EQ(effects("GachaDrum"), 2);
}

TEST_F(GachaCardPanelTest, ATappedCardTurnsAfterItsKindsDelayAndAPremiumCardSpinsAtFour) {
    struct Case {
        const char* kind;
        const char* sound;
        const char* before;  // still face down this long after the tap
        const char* until;   // and open this much later
    };
    // A normal or rare card turns between 0.5 s and 0.6 s after its tap, a premium one between
    // 1.95 s and 2.05 s.
    const Case cases[] = {
        {"normal", "NormalRareCard", "0.5s", "0.1s"},
        {"rare", "NormalRareCard", "0.5s", "0.1s"},
        {"premium", "PremiumCard1", "1.95s", "0.1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Five cards with a single tap stay below the seven that would bring the close button, so
        // it cannot interfere.
        show(drawOf(5, {{c.kind, 3, 1}}));
        const std::string card = slot(1) + "/Card";
        // Normal and rare share a sound and counts add up over the cases, so the rise is measured
        // and not the total.
        const int sounds = effects(c.sound);
        play("tap-node " + card + "\nwait " + c.before);
        EXPECT_EQ(effects(c.sound), sounds + 1);
        EXPECT_EQ(face(card), kCardBack);
        EXPECT_FALSE(visible(card + "/Title/Name"));
        play(std::string("wait ") + c.until);
        EXPECT_EQ(face(card), std::string("gacha-result/gacha-card-") + c.kind);
        EXPECT_TRUE(visible(card + "/Picture"));
        EXPECT_EQ(find(card + "/Picture")->get<Image>()->resource(),
                  "Cat/face/" + GetProfileImageRoute(c.kind, 3));
        EXPECT_EQ(text(card + "/Title/Name"), localized(CatNaming(c.kind, 3)));
        // Past the flip: a premium card stands still until four seconds after its tap.
        play("wait 1.7s");
        // For the premium card this is 2.05 + 1.7 = 3.75 s after the tap; the 0.3 s that follow
        // take it to 4.05 s, past the start of its spin. The other kinds must still be at rest
        // then.
        EXPECT_EQ(find(card)->rotation(), 0.0f);
        play("wait 0.3s");
        EXPECT_EQ(find(card)->rotation() != 0.0f, std::string(c.kind) == "premium");
        // Turns the remaining cards and closes the panel, so the next case starts from the play
        // screen.
        play("tap-node " + kPanel + "/OpenAllBtn\nwait-until-visible " + kPanel +
             "/CloseBtn 4s\ntap-node " + kPanel + "/CloseBtn\nwait 0.5s");
    }
}

TEST_F(GachaCardPanelTest, TheCloseButtonComesASecondAfterTheSeventhCardOrTheOpenAllTurn) {
    struct Case {
        std::size_t cards;
        std::size_t taps;
        bool closes;  // after the taps alone
    };
    // The rule counts cards turned by hand, not cards on show: five of five is not enough, and
    // seven of ten is enough with three still face down.
    const Case cases[] = {{5, 5, false}, {7, 7, true}, {7, 6, false}, {10, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, " + std::to_string(c.taps) + " taps");
        show(drawOf(c.cards));
        tapCards(c.taps);
        play("wait 0.9s");
        EXPECT_FALSE(visible(kPanel + "/CloseBtn")) << "not before a second has passed";
        play("wait 0.8s");
        EXPECT_EQ(visible(kPanel + "/CloseBtn"), c.closes);
        // Seven of seven is the one case where open-all goes. Seven of ten keeps it for the three
        // cards left, and five of five keeps it as the only way to a close button.
        EXPECT_EQ(visible(kPanel + "/OpenAllBtn"), !c.closes || c.taps < c.cards)
            << "open-all stays while a card is face down or no close button came";
        if (!c.closes) {
            // All five turned, yet no close button: the hint points at open-all.
            EXPECT_EQ(text(kPanel + "/Hint"),
                      localized(c.taps == c.cards ? "card_hint_finish" : "card_hint"));
            // Open-all starts a second of its own: no close button 0.3 s after the press, but one
            // within the next 1.5 s.
            play("tap-node " + kPanel + "/OpenAllBtn\nwait 0.3s");
            EXPECT_FALSE(visible(kPanel + "/CloseBtn"));
            play("wait-until-visible " + kPanel + "/CloseBtn 1.5s");
        }
        play("tap-node " + kPanel + "/CloseBtn\nwait 0.5s");
        EXPECT_FALSE(dialogs().isOpen("GachaCardPanel"));
    }
}

TEST_F(GachaCardPanelTest, OpenAllBeforeAnyTapTurnsEveryCardAndTheCloseButtonFollows) {
    show(drawOf(10, {{"premium", 4, 1}, {"rare", 9, 1}}));
    // The faces are read a tenth of a second after the press, far sooner than a tapped card would
    // turn, so open-all skips the delays of the kinds, the premium one included.
    play("tap-node " + kPanel + "/OpenAllBtn\nwait 0.1s");
    EXPECT_FALSE(visible(kPanel + "/OpenAllBtn"));
    EXPECT_EQ(face(slot(1) + "/Card"), "gacha-result/gacha-card-premium");
    EXPECT_EQ(face(slot(2) + "/Card"), "gacha-result/gacha-card-rare");
    EXPECT_EQ(face(slot(10) + "/Card"), "gacha-result/gacha-card-normal");
    EXPECT_EQ(effects("PremiumCard2"), 1) << "the premium reveal's chord, once for them all";
    EXPECT_EQ(effects("PremiumCard1"), 0) << "no shimmer leading up to faces already there";
    EXPECT_EQ(effects("NormalRareCard"), 0);
    // The checks fall 0.9 s and 1.2 s after the press, on either side of the one second.
    play("wait 0.8s");
    EXPECT_FALSE(visible(kPanel + "/CloseBtn"));
    play("wait 0.3s");
    EXPECT_TRUE(visible(kPanel + "/CloseBtn"));
}

// Every picture the reveal puts on screen, for every kind, is among the game's sprites.
void CollectPictures(const Node& node, std::vector<std::string>& out) {
    // Goes through hidden nodes as well, since visibility is not asked. Nodes without a picture
    // are skipped, but their children are still visited. Results are appended, so several calls
    // can fill one list.
    if (const auto* image = node.get<Image>(); image != nullptr && !image->resource().empty()) {
        out.push_back(image->resource());
    }
    for (const auto& child : node.children()) {
        CollectPictures(*child, out);
    }
}

TEST_F(GachaCardPanelTest, EveryPictureOfTheRevealIsDrawn) {
    show(drawOf(5, {{"normal", 38, 2}, {"rare", 33, 1}, {"premium", 35, 1}}));
    // The third card is the premium one. One second after its tap it is still waiting to turn, so
    // this walk catches the pictures used during its lead-up, and the walk after open-all catches
    // the faces.
    play("tap-node " + slot(3) + "/Card\nwait 1s");
    std::vector<std::string> pictures;
    CollectPictures(*find(kPanel), pictures);
    play("wait 1.5s\ntap-node " + kPanel + "/OpenAllBtn\nwait 0.5s");
    CollectPictures(*find(kPanel), pictures);
    show(drawOf(1, {{"premium", 2, 1}}));
    CollectPictures(*find(kPicked), pictures);
    // Guards against a walk that found next to nothing, which would let the check below pass
    // without testing much.
    EXPECT_GT(pictures.size(), 30U);
    // The key list is empty because only the pictures matter here.
    ExpectLocalisedAndDrawn({}, pictures);
}

TEST_F(GachaCardPanelTest, TheBadgesTellANewCatAndExtraCopiesButNeverASingleCopy) {
    // Three copies, which the badge has to read as 3장; the second card has one copy and must get
    // no badge.
    DrawnCard fresh{"rare", 5, 3};
    fresh.isNew = true;
    show(drawOf(7, {fresh, {"normal", 1, 1}}));
    EXPECT_TRUE(visible(slot(1) + "/NewBadge")) << "beside the new cat's card, face down";
    EXPECT_FALSE(visible(slot(2) + "/NewBadge"));
    EXPECT_FALSE(visible(slot(1) + "/CopiesBadge")) << "not before the face";
    tapCards(2);
    // Longer than the 0.6 s by which both a normal and a rare card have turned.
    play("wait 0.7s");
    EXPECT_TRUE(visible(slot(1) + "/CopiesBadge"));
    EXPECT_EQ(text(slot(1) + "/CopiesBadge/Count"), "3장");
    EXPECT_FALSE(visible(slot(2) + "/CopiesBadge")) << "one copy";
}

TEST_F(GachaCardPanelTest, TheRunBadgeSaysWhichDrawOfTheRunIsOnShow) {
    struct Case {
        std::size_t cards;
        int badge;
        const char* reads;  // "" for no badge
    };
    // The badge number comes with the draw, but the total follows from the number of cards: seven
    // mean a run of ten, while ten and five mean a run of a hundred. The case without a badge
    // comes last, so the label of the previous draw has to disappear.
    const Case cases[] = {{7, 3, "연속 뽑기 3/10"},
                          {10, 42, "연속 뽑기 42/100"},
                          {5, 100, "연속 뽑기 100/100"},
                          {7, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reads);
        show(drawOf(c.cards, {}, c.badge));
        EXPECT_EQ(visible(kPanel + "/RunBadge"), *c.reads != '\0');
        if (*c.reads != '\0') {
            EXPECT_EQ(text(kPanel + "/RunBadge/Label"), c.reads);
        }
    }
    // A single card counts towards a hundred as well.
    show(drawOf(1, {{"normal", 5, 1}}, 17));
    EXPECT_EQ(text(kPicked + "/Box/RunBadge/Label"), "연속 뽑기 17/100");
}

TEST_F(GachaCardPanelTest, ClosingPutsTheCardsAwayAndRefreshesTheTickets) {
    show(drawOf(7));
    tapCards(7);
    play("wait-until-visible " + kPanel + "/CloseBtn 2s");
    // Opening and turning may have clicked already, so only the click added by the close is
    // measured.
    const int clicks = effects("Click2");
    play("tap-node " + kPanel + "/CloseBtn\nwait 0.3s");
    EXPECT_FALSE(dialogs().isOpen("GachaCardPanel"));
    EXPECT_FALSE(gm->isModal);
    EXPECT_EQ(effects("Click2"), clicks + 1);
    // One currency event in all, which therefore comes from the close: show itself spends nothing.
    EXPECT_EQ(changes, 1);
    // Asks the panel's own state besides the scene: no cards on show and the count of opened ones
    // back at 0. A count left at seven would upset the next draw's rule for the close button.
    const auto* panel = dialogs().get<GachaCardPanel>("GachaCardPanel");
    EXPECT_EQ(panel->reveal().onShow(), 0U);
    EXPECT_EQ(panel->reveal().GachaOpenCnt(), 0);
    // No run is going: nothing else is drawn.
    EXPECT_TRUE(gm->gacha().lastReveal().draw.cards.empty());

    // The next draw starts face down again, whatever the last one left.
    show(drawOf(5));
    // The earlier draw turned this same card, so a face that was not reset would show here.
    EXPECT_EQ(face(slot(1) + "/Card"), kCardBack);
    EXPECT_FALSE(visible(slot(1) + "/CopiesBadge"));
    EXPECT_FALSE(visible(kPanel + "/CloseBtn"));
}

TEST_F(GachaCardPanelTest, TheBackKeyTurnsTheCardsFirstAndThenCloses) {
    show(drawOf(5));
    // Three presses do three things: the first turns all the cards, the second comes before the
    // second is up and is swallowed without closing or asking to quit, and the third closes the
    // panel.
    play("back\nwait 0.2s");
    EXPECT_TRUE(dialogs().isOpen("GachaCardPanel"));
    EXPECT_EQ(face(slot(5) + "/Card"), "gacha-result/gacha-card-normal");
    play("back\nwait 0.2s");
    EXPECT_TRUE(dialogs().isOpen("GachaCardPanel")) << "the close button is not there yet";
    EXPECT_FALSE(dialogs().isOpen("GameEndModal")) << "the key stays with the cards";
    play("wait 1s\nback\nwait 0.3s");
    EXPECT_FALSE(dialogs().isOpen("GachaCardPanel"));
}

TEST_F(GachaCardPanelTest, TheSingleCardShowsItsCloseButtonWithItsFace) {
    show(drawOf(1, {{"premium", 12, 1}}));
    const std::string card = kPicked + "/Box/CardArea/Slot1/Card";
    EXPECT_TRUE(visible(kPicked + "/Box/Hint"));
    // The checks fall 1.9 s and 2.1 s after the tap, around the premium card's turn. The button
    // arrives with the face, without the extra second the panel takes.
    play("tap-node " + card + "\nwait 1.9s");
    EXPECT_FALSE(visible(kPicked + "/Box/OneGachaCloseButton"));
    play("wait 0.2s");
    EXPECT_EQ(face(card), "gacha-result/gacha-card-premium");
    EXPECT_TRUE(visible(kPicked + "/Box/OneGachaCloseButton"));
    play("tap-node " + kPicked + "/Box/OneGachaCloseButton\nwait 0.5s");
    EXPECT_FALSE(dialogs().isOpen("PickedCatModal"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(gm->isModal);
}

TEST_F(GachaCardPanelTest, ClosingTheSingleCardDrawsForNoRunButTheNormalHundred) {
    // A run of ten waits for the card panel; the single card's close leaves it be.
    gm->ConsecutiveNormalGachaCount = 4;
    // Plenty of coins, so that the absence of a draw cannot be put down to a lack of money.
    gm->CoinAmount = 1e12;
    show(drawOf(1, {{"normal", 6, 1}}));
    // The first press turns the card and the second closes the dialog, once 0.7 s have let the
    // button appear.
    play("back\nwait 0.7s\nback\nwait 0.3s");
    EXPECT_FALSE(dialogs().isOpen("PickedCatModal"));
    EXPECT_FALSE(dialogs().isOpen("GachaCardPanel"));
    EXPECT_EQ(gm->ConsecutiveNormalGachaCount, 4);
}

// The offers make the run's next draw.
TEST_F(GachaCardPanelTest, ClosingDuringARunOfTenMakesItsNextDraw) {
    gm->CoinAmount = 1e12;
    // Three draws left fit the badge below: seven done and three to go make ten.
    gm->ConsecutiveNormalGachaCount = 3;
    show(drawOf(7, {}, 7));
    // The wait of 1.2 s covers the second before the close button can be tapped.
    play("tap-node " + kPanel + "/OpenAllBtn\nwait 1.2s\ntap-node " + kPanel +
         "/CloseBtn\nwait 0.5s");
    EXPECT_TRUE(dialogs().isOpen("GachaCardPanel")) << "the run's eighth draw";
    // The close took one of the three draws left, and 10 - 2 = 8 is what the badge reads.
    EXPECT_EQ(gm->ConsecutiveNormalGachaCount, 2);
    EXPECT_EQ(text(kPanel + "/RunBadge/Label"), "연속 뽑기 8/10");
    EXPECT_EQ(face(slot(1) + "/Card"), kCardBack);
    EXPECT_TRUE(visible(kPanel + "/OpenAllBtn"));
}

TEST_F(GachaCardPanelTest, ClosingTheSingleCardOfANormalHundredRunMakesItsNextDraw) {
    gm->DiaAmount = 100000;
    // Sixty left and forty shown make the hundred; after the close 59 are left and the badge reads
    // 100 - 59 = 41.
    gm->ConsecutiveNormalCombinedGachaCount = 60;
    show(drawOf(1, {{"normal", 6, 1}}, 40));
    play("back\nwait 0.7s\nback\nwait 0.5s");
    EXPECT_TRUE(dialogs().isOpen("PickedCatModal")) << "the run's 41st draw";
    EXPECT_EQ(gm->ConsecutiveNormalCombinedGachaCount, 59);
    EXPECT_EQ(text(kPicked + "/Box/RunBadge/Label"), "연속 뽑기 41/100");
}

// The offers' own draws: a class draw with the starter's ticket lands on the panel with the
// NEW badges the roster gave, and a run of a hundred whose diamonds run dry stops at the
// shortage dialog when its panel closes, and draws no more.
TEST_F(GachaCardPanelTest, TheOffersDrawsReachThePanelAndARunThatRunsDryStopsAtTheShortage) {
    gm->NormalClassGachaTicket = 1;
    // This draw goes through the offers, so unlike with show the ticket is used and lastReveal()
    // is filled.
    ASSERT_EQ(gm->gacha().ClassGacha(GachaClass::Normal), GachaOutcome::Drawn);
    play("wait 0.5s");
    ASSERT_TRUE(dialogs().isOpen("GachaCardPanel"));
    const GachaDraw& drawn = gm->gacha().lastReveal().draw;
    ASSERT_EQ(drawn.cards.size(), 7U);
    for (const DrawnCard& card : drawn.cards) {
        // Turns the card's slot, counted from 0, into the node's number, counted from 1.
        const std::string at = slot(static_cast<std::size_t>(card.slot) + 1);
        EXPECT_EQ(visible(at + "/NewBadge"), card.isNew) << at;
    }
    play("tap-node " + kPanel + "/OpenAllBtn\nwait 1.2s\ntap-node " + kPanel +
         "/CloseBtn\nwait 0.5s");
    EXPECT_FALSE(dialogs().isOpen("GachaCardPanel")) << "no run: nothing more";

    gm->DiaAmount = 230000;
    ASSERT_EQ(gm->gacha().ConsecutiveGacha100("business"), GachaOutcome::Drawn);
    play("wait 0.5s");
    EXPECT_EQ(text(kPanel + "/RunBadge/Label"), "연속 뽑기 1/100");
    // Lowered in the middle of the run, after its first draw was paid, so that the next draw,
    // which the close asks for, cannot be.
    gm->DiaAmount = 100;
    play("tap-node " + kPanel + "/OpenAllBtn\nwait 1.2s\ntap-node " + kPanel +
         "/CloseBtn\nwait 0.5s");
    EXPECT_FALSE(dialogs().isOpen("GachaCardPanel"));
    EXPECT_TRUE(dialogs().isOpen(kShortDiaModal));
    EXPECT_EQ(gm->DiaAmount, 100) << "nothing paid";
    // The shortage ends the run instead of pausing it, so closing a later panel does not take it
    // up again.
    EXPECT_FALSE(gm->gacha().runGoing());
}

}  // namespace
}  // namespace catcorp::testing
