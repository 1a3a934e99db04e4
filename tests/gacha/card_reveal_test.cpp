// The cards of a reveal on their own clock: when a tapped card's face comes (0.54 s, a premium
// card 2 s) and when a premium card spins (4 s), when the close button comes for draws of
// five, seven and ten cards, the open-all turn before any tap, taps on open cards, and the
// badges.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gacha/card_reveal.h"

namespace catcorp {
namespace {

// Runs steps until `done` holds (at most `seconds` of steps); returns the reveal's time then.
template <class Done>
std::optional<double> stepUntil(CardReveal& reveal, double seconds, Done done) {
    // The limit counts from the current time, not from zero. `done` is tested only after a step,
    // so a condition that already holds is reported one step later, and the last step may pass the
    // limit slightly.
    const double end = reveal.now() + seconds;
    while (reveal.now() < end) {
        reveal.step();
        if (done()) {
            return reveal.now();
        }
    }
    return std::nullopt;
}

// A draw of `count` cards, normal unless named in `kinds`.
CardReveal dealt(std::size_t count, const std::vector<std::string>& kinds = {}) {
    CardReveal reveal(10);
    reveal.ResetCards();
    for (std::size_t i = 0; i < count; ++i) {
        // Slots beyond the end of `kinds` get a normal card; each card is a single copy and not
        // new.
        reveal.deal(i, i < kinds.size() ? kinds[i] : "normal", 1, false);
    }
    return reveal;
}

TEST(CardReveal, ATappedCardShowsItsFaceAfterItsKindsDelayAndOnlyPremiumSpins) {
    struct Case {
        const char* kind;
        CardTurn turn;
        double face;
        std::optional<double> spin;
    };
    const Case cases[] = {
        {"normal", CardTurn::NormalRare, 0.54, std::nullopt},
        {"rare", CardTurn::NormalRare, 0.54, std::nullopt},
        {"premium", CardTurn::Premium, 2.0, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CardReveal reveal = dealt(1, {c.kind});
        // Some time passes before the tap: the delays count from the tap.
        for (int i = 0; i < 13; ++i) {
            reveal.step();
        }
        const double tap = reveal.now();
        EXPECT_EQ(reveal.GachaCardOpen(0), c.turn);
        // The card is turning as soon as the call returns, before any step.
        EXPECT_EQ(reveal.face(0), CardFace::Turning);
        const auto face = stepUntil(reveal, 5, [&] { return reveal.face(0) == CardFace::Open; });
        ASSERT_TRUE(face.has_value());
        // The face is seen only at whole steps, so this tight tolerance also requires each delay
        // to be a whole number of steps. A step length that doesn't divide them would fail here.
        EXPECT_NEAR(*face - tap, c.face, 1e-6);
        // This search starts when the face is up. For a premium card that is 2 s after the tap,
        // leaving 2 s until the spin; for the others the whole 5 s must pass without one.
        const auto spin = stepUntil(reveal, 5, [&] { return reveal.card(0).rotated; });
        ASSERT_EQ(spin.has_value(), c.spin.has_value());
        if (c.spin) {
            EXPECT_NEAR(*spin - tap, *c.spin, 1e-6);
        }
    }
}

TEST(CardReveal, TheCloseButtonComesASecondAfterTheSeventhFaceOrAfterOpenAll) {
    struct Case {
        const char* name;
        std::size_t cards;
        std::size_t taps;
        bool openAll;  // pressed after the taps' faces came
        bool closes;   // a second after the face that earns it
    };
    // The cases sit on both sides of the limit: six turns never bring the button and seven do,
    // whatever the size of the draw. Five cards can't reach seven by taps alone, so only open-all
    // brings the button there.
    const Case cases[] = {
        {"five tapped", 5, 5, false, false},
        {"five, then open all", 5, 5, true, true},
        {"seven tapped", 7, 7, false, true},
        {"six of seven tapped", 7, 6, false, false},
        {"ten, seven tapped", 10, 7, false, true},
        {"ten, six tapped", 10, 6, false, false},
        {"ten, three tapped, open all", 10, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardReveal reveal = dealt(c.cards);
        // No step runs between the taps, so these normal cards all turn together and waiting for
        // the last one covers them all.
        for (std::size_t i = 0; i < c.taps; ++i) {
            reveal.GachaCardOpen(i);
        }
        const auto lastFace =
            stepUntil(reveal, 1, [&] { return reveal.face(c.taps - 1) == CardFace::Open; });
        ASSERT_TRUE(lastFace.has_value());
        double earned = *lastFace;
        if (c.openAll) {
            // Slot 0 was tapped: the open-all turn waits its delay, and counts as seven.
            reveal.AllGachaCardOpen(0);
            // The count ends at the same value after three taps as after five: open-all sets the
            // total needed rather than adding to the taps.
            const auto all = stepUntil(
                reveal, 1, [&] { return reveal.GachaOpenCnt() == kTurnsBeforeClose + 1; });
            ASSERT_TRUE(all.has_value());
            earned = *all;
        }
        EXPECT_FALSE(reveal.closeButtonShown());
        // Ten seconds is far beyond the one-second delay, so an empty result means the button
        // isn't coming, not that it is late.
        const auto close = stepUntil(reveal, 10, [&] { return reveal.closeButtonShown(); });
        ASSERT_EQ(close.has_value(), c.closes);
        if (c.closes) {
            EXPECT_NEAR(*close - earned, kCloseButtonDelaySeconds, 1e-6);
        }
    }
}

TEST(CardReveal, OpenAllBeforeAnyTapTurnsEveryCardAtTheNextStep) {
    CardReveal reveal = dealt(10, {"normal", "rare", "premium"});
    const double pressed = reveal.now();
    // The answer is Premium although slot 0 holds a normal card; the draw's premium card is in
    // slot 2.
    EXPECT_EQ(reveal.AllGachaCardOpen(0), CardTurn::Premium);
    // The button goes at the press itself, before any step.
    EXPECT_FALSE(reveal.openAllShown());
    reveal.step();
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(reveal.face(i), CardFace::Open) << "slot " << i;
    }
    EXPECT_FALSE(reveal.card(2).rotated) << "only a premium card's own tap spins it";
    EXPECT_EQ(reveal.GachaOpenCnt(), kTurnsBeforeClose + 1);
    const auto close = stepUntil(reveal, 2, [&] { return reveal.closeButtonShown(); });
    ASSERT_TRUE(close.has_value());
    // The faces come one step after the press and the button's delay counts from there, hence the
    // sum.
    EXPECT_NEAR(*close - pressed, kCardStepSeconds + kCloseButtonDelaySeconds, 1e-6);
    EXPECT_EQ(reveal.AllGachaCardOpen(0), CardTurn::None) << "the button is gone";
}

TEST(CardReveal, OpenAllWaitsTheDelayOfTheCardItSitsOn) {
    CardReveal reveal = dealt(5, {"premium"});
    reveal.GachaCardOpen(0);
    reveal.step();
    // Taken one step after the tap, so the delay measured below can't be confused with the one
    // running since slot 0 was tapped.
    const double pressed = reveal.now();
    reveal.AllGachaCardOpen(0);
    // Slot 4 is never tapped itself, so only the open-all turn can bring up its face.
    const auto all = stepUntil(reveal, 3, [&] { return reveal.face(4) == CardFace::Open; });
    ASSERT_TRUE(all.has_value());
    EXPECT_NEAR(*all - pressed, kPremiumTurnSeconds, 1e-6);
}

TEST(CardReveal, TappingAnOpenOrTurningCardDoesNothing) {
    CardReveal reveal = dealt(7);
    reveal.GachaCardOpen(3);
    const double due = reveal.card(3).atGun;
    reveal.step();
    EXPECT_EQ(reveal.GachaCardOpen(3), CardTurn::None) << "turning";
    // Compared exactly, because a time set again one step later would differ.
    EXPECT_EQ(reveal.card(3).atGun, due) << "the turn is not started again";
    stepUntil(reveal, 1, [&] { return reveal.face(3) == CardFace::Open; });
    EXPECT_EQ(reveal.GachaCardOpen(3), CardTurn::None) << "open";
    EXPECT_EQ(reveal.GachaOpenCnt(), 1);
    // Slot 8 is within the ten slots, but only 0 to 6 were dealt.
    EXPECT_EQ(reveal.GachaCardOpen(8), CardTurn::None) << "no card on that slot";
    EXPECT_EQ(reveal.GachaOpenCnt(), 1);
}

TEST(CardReveal, TheCopiesBadgeShowsExtraCopiesOnceTheFaceIsUpAndNeverASingleCopy) {
    struct Case {
        int copies;
        bool badge;
        const char* text;
    };
    // The badge starts at two copies. Below that the text is "0" for one copy as well as for none.
    const Case cases[] = {{0, false, "0"}, {1, false, "0"}, {2, true, "2"}, {11, true, "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        CardReveal reveal(10);
        reveal.deal(0, "rare", c.copies, false);
        EXPECT_EQ(reveal.copiesText(0), c.text);
        EXPECT_FALSE(reveal.copiesShown(0)) << "face down";
        reveal.GachaCardOpen(0);
        stepUntil(reveal, 1, [&] { return reveal.face(0) == CardFace::Open; });
        EXPECT_EQ(reveal.copiesShown(0), c.badge);
    }
}

TEST(CardReveal, TheNewBadgeLiesBesideANewCatsCardFromTheDeal) {
    CardReveal reveal(10);
    reveal.deal(0, "normal", 1, true);
    // Three copies but not new: the NEW badge follows the flag given at the deal, not the number
    // of copies.
    reveal.deal(1, "normal", 3, false);
    EXPECT_TRUE(reveal.newShown(0));
    EXPECT_FALSE(reveal.newShown(1));
    EXPECT_FALSE(reveal.newShown(2)) << "no card there";
}

TEST(CardReveal, APremiumCardSparklesAShortWhileAfterItsFace) {
    CardReveal reveal = dealt(2, {"premium", "rare"});
    // With no tap before it, open-all brings up both faces at the next step, so the rare card has
    // been open just as long when the sparkles are checked.
    reveal.AllGachaCardOpen(0);
    reveal.step();
    EXPECT_FALSE(reveal.particlesShown(0));
    const double face = reveal.card(0).faceAt;
    const auto sparkles = stepUntil(reveal, 1, [&] { return reveal.particlesShown(0); });
    ASSERT_TRUE(sparkles.has_value());
    EXPECT_NEAR(*sparkles - face, kPremiumParticleSeconds, 1e-6);
    EXPECT_FALSE(reveal.particlesShown(1)) << "a rare card has none";
}

TEST(CardReveal, ResetCardsPutsEverythingFaceDownAndClearsTheCount) {
    CardReveal reveal = dealt(7, {"premium"});
    for (std::size_t i = 0; i < 7; ++i) {
        reveal.GachaCardOpen(i);
    }
    // The premium face is the last of the seven, 2 s after the taps, so the button comes at about
    // 3 s. The reset therefore happens while the premium card's spin, due at 4 s, is still
    // pending.
    stepUntil(reveal, 5, [&] { return reveal.closeButtonShown(); });
    ASSERT_TRUE(reveal.closeButtonShown());
    reveal.ResetCards();
    EXPECT_EQ(reveal.GachaOpenCnt(), 0);
    EXPECT_FALSE(reveal.closeButtonShown());
    EXPECT_TRUE(reveal.openAllShown());
    EXPECT_EQ(reveal.onShow(), 0U);
    // Nothing of the old draw comes due later.
    reveal.deal(0, "normal", 1, false);
    // The condition never holds, so the full 5 s run and pass the time of the old spin. The new
    // card lies in the old premium card's slot, where anything left over would show.
    stepUntil(reveal, 5, [] { return false; });
    EXPECT_EQ(reveal.face(0), CardFace::Closed);
    EXPECT_FALSE(reveal.card(0).rotated);
    EXPECT_FALSE(reveal.closeButtonShown());
}

}  // namespace
}  // namespace catcorp
