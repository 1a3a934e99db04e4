// The draw engine on fixed seeds: the weighted pick's truncation, the pools and their
// fallbacks, the extra copies, the cats no offer gives, and the draws handed to the roster.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "cats/roster.h"
#include "cats/tables/cat_kinds.h"
#include "core/game_manager.h"
#include "gacha/combined_groups.h"
#include "gacha/draw_engine.h"
#include "gacha/draw_roster.h"

namespace catcorp {
namespace {

// Both ends are included, and a from above to gives an empty list. The numbers come out ascending,
// which matters where a result is compared with them element by element.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) {
        out.push_back(n);
    }
    return out;
}

// A company owning these numbers of each kind (the starter always), as the pools see it.
GachaPools owning(std::vector<int> normal, std::vector<int> rare, std::vector<int> premium) {
    // Kinds and numbers are parallel lists, so entry i of one belongs to entry i of the other.
    // They start with normal 1 already in place, and add must push to both or every later pair
    // shifts.
    std::vector<std::string> kinds{"normal"};
    std::vector<int> numbers{1};
    const auto add = [&](const char* kind, const std::vector<int>& list) {
        for (int n : list) {
            // The starter is seeded above, so a list such as range(1, 36) must not enter it a
            // second time.
            if (!IsStarterCat(kind, n)) {
                kinds.emplace_back(kind);
                numbers.push_back(n);
            }
        }
    };
    add("normal", normal);
    add("rare", rare);
    add("premium", premium);
    return buildGachaPools(kinds, numbers);
}

// A fresh company: the starter only.
void starterCompany(GameManager& gm) {
    // One default-built CatData stands for the starter. CatCount is set by hand to match that
    // single entry, and the tests below count new cats from there.
    roster::Replace(gm, std::vector<CatData>(1));
    gm.CatCount = 1;
}

TEST(DrawEngine, WeightedPickFollowsItsTruncatedTotals) {
    struct Case {
        GachaRates rates;
        std::vector<int> totals;
        std::array<int, 3> neverPicked;  // 1 when the index must not come out in 10^5 picks
    };
    // The last row shows that each weight is truncated before it is added: 0.9 + 0.9 = 1.8 would
    // give a second total of 1 if the sum were truncated instead. In the first row the total stays
    // at 100 from index 1 to index 2, so index 2 has no share of its own.
    const Case cases[] = {
        {kNormalClassRates, {70, 100, 100}, {0, 0, 1}},
        {kFirstClassRates, {0, 95, 100}, {1, 0, 0}},  // normal only on r == sum exactly
        {kSingleCardRates, {54, 89, 93}, {0, 0, 0}},
        {{0.9F, 0.9F, 0.9F}, {0, 0, 0}, {0, 1, 1}},  // all fractions: everything falls to 0
    };
    // All cases draw from this one generator in turn, so adding or reordering a case changes the
    // numbers that the later ones see.
    GachaRandom rng(14);
    for (const Case& c : cases) {
        const std::array<float, 3> weights = c.rates.list();
        EXPECT_EQ(runningTotals(weights), c.totals);
        std::array<int, 3> seen{};
        for (int i = 0; i < 100000; ++i) {
            ++seen[static_cast<std::size_t>(RandomIndexWithProbability(rng, weights))];
        }
        for (std::size_t k = 0; k < 3; ++k) {
            // The check works both ways: an index marked 1 must have no picks at all, and an index
            // marked 0 must have at least one in the 100000.
            EXPECT_EQ(seen[k] == 0, c.neverPicked[k] == 1) << c.rates.normal << " index " << k;
        }
    }
}

TEST(DrawEngine, GroupCandidatesAndTheirFallbacks) {
    // Three companies reach the different fallbacks. The second owns only event cats among its
    // premiums. The third owns normal 1 to 36, every rare and every drawable premium, so only
    // normal 37 and 38 and the event cats are new to it.
    const GachaPools starter = owning({}, {}, {});
    const GachaPools events = owning({}, {}, {36, 37, 39, 40});
    const GachaPools rich = owning(range(1, 36), range(1, 33), drawableNumbers("premium"));
    const std::vector<int> premium = drawableNumbers("premium");
    struct Case {
        const char* what;
        const GachaPools* pools;
        // Even groups hold owned cats and odd groups new ones, in the order normal, rare, premium:
        // 0 is owned normal, 3 is new rare, 5 is new premium.
        std::size_t group;
        int count;
        std::vector<int> expected;
    };
    // The count decides between a pool and its fallback. The rich company has two new normals, so
    // a count of 2 gets {37, 38}, while a count of 3 cannot be met and gets all of 1 to 38.
    const Case cases[] = {
        {"only the starter owned: have normal", &starter, 0, 10, {1}},
        {"no rare owned: have rare is rare 1", &starter, 2, 3, {1}},
        {"no premium owned: have premium is premium 1", &starter, 4, 3, {1}},
        {"owned premium all event cats", &events, 4, 1, premium},
        {"new premium pool of only event cats", &rich, 5, 1, premium},
        {"new normal pool big enough", &rich, 1, 2, {37, 38}},
        {"new normal pool too small: all of 1..38 once", &rich, 1, 3, range(1, 38)},
        {"new rare pool empty: all of 1..33 once", &rich, 3, 1, range(1, 33)},
        {"new premium pool without the owned event cats", &events, 5, 2, premium},
    };
    for (const Case& c : cases) {
        // The vectors are compared in order, so candidates must come out ascending and without
        // repeats, not merely as the right set.
        EXPECT_EQ(groupCandidates(*c.pools, c.group, c.count), c.expected) << c.what;
    }
}

TEST(DrawEngine, TutorialRoomNeverRunsBelowZeroOrOverTheCards) {
    for (int have = 0; have <= 10; ++have) {
        int h = have;
        int w = 10 - have;
        // Both counts are changed in place and must then add up to 7, leaving three of the ten
        // cards for the tutorial's fixed cats. At have = 0 there is nothing to take from h, so all
        // three places must come from w.
        makeTutorialRoom(h, w);
        EXPECT_GE(h, 0) << have;
        EXPECT_GE(w, 0) << have;
        EXPECT_EQ(h + w + 3, 10) << "rolled have cards " << have;
    }
    // The whole tutorial draw: its three cats among ten cards, whatever the seed.
    const GachaPools starter = owning({}, {}, {});
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        GachaRandom rng(seed);
        const GachaDraw draw = CombinedGacha(rng, starter, 10, true);
        ASSERT_EQ(draw.cards.size(), 10U);
        const auto has = [&](const char* kind, int n) {
            return std::any_of(draw.cards.begin(), draw.cards.end(),
                               [&](const DrawnCard& c) { return c.kind == kind && c.number == n; });
        };
        // Normal 1 is the starter the company already owns, so the guaranteed cards include one
        // that is not new.
        EXPECT_TRUE(has("normal", 1) && has("normal", 2) && has("rare", 1)) << seed;
    }
}

TEST(DrawEngine, ExtraCopies) {
    GachaRandom rng(7);
    // A copy for a kind the draw has no card of is lost, and never indexes an empty range.
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(DuplicateCardCount(rng, kSingleCardRates, 0, 0, 0).has_value());
        // Only rare has cards here, so a copy that lands must carry kind index 1 and a card index
        // from 0 to 6. A pick of another kind returns no value.
        const auto copy = DuplicateCardCount(rng, kFirstClassRates, 0, 7, 0);
        if (copy) {
            EXPECT_EQ(copy->kindIndex, 1);
            EXPECT_LT(copy->index, 7);
        }
    }
    struct Case {
        const char* what;
        GachaRates rates;
        std::array<int, 3> counts;
        int extra;
        // A value of -1 means the number depends on the rolls, and only the upper bound is
        // checked.
        int landed;  // extra copies that must land
    };
    const Case cases[] = {
        {"one normal card takes two extra copies", {100, 0, 0}, {1, 0, 0}, 2, 2},
        {"copies for a kind without cards are lost", {0, 100, 0}, {7, 0, 0}, 13, 0},
        {"normal class, all seven normal", kNormalClassRates, {7, 0, 0}, 10, -1},
    };
    for (const Case& c : cases) {
        // Each case gets its own company, because the new flags, the gauges and GachaCount below
        // are all reckoned from a company with just the starter.
        GameManager gm(GameServices{});
        starterCompany(gm);
        GachaDraw draw = CommonGacha(rng, c.counts[0], c.counts[1], c.counts[2], c.rates, c.extra);
        int copies = 0;
        for (const DrawnCard& card : draw.cards) {
            copies += card.copies;
        }
        // A card's copies include the first one, so the extras are the sum less the number of
        // cards. One card with three copies gives 3 - 1 = 2.
        const int extra = copies - static_cast<int>(draw.cards.size());
        if (c.landed >= 0) {
            EXPECT_EQ(extra, c.landed) << c.what;
        } else {
            // With only normal cards drawn, the picks that fall on rare, about 30 in 100, are
            // lost, so the ten extra copies are a ceiling and not a promise.
            EXPECT_LE(extra, c.extra) << c.what;
        }
        // The checks below read isNew and rosterIndex after the draw has joined. The assertion
        // stops the test on failure, before rosterIndex is used to index the gauges.
        ASSERT_TRUE(addDrawnCards(gm, draw, "2026-12-25")) << c.what;
        // GachaCount goes up by copies, not by cards.
        EXPECT_EQ(gm.GachaCount, copies) << c.what;
        for (const DrawnCard& card : draw.cards) {
            // The starter is owned beforehand, so all its copies go to the gauge: a card with
            // three copies leaves 3 there for the starter but 2 for a new cat.
            const bool starter = IsStarterCat(card.kind, card.number);
            EXPECT_EQ(card.isNew, !starter) << c.what;
            // A new cat's first copy adds it, each further copy fills its gauge.
            EXPECT_EQ(gm.CatLevelGauge[static_cast<std::size_t>(card.rosterIndex)],
                      card.copies - (starter ? 0 : 1))
                << c.what;
        }
        EXPECT_TRUE(roster::InStep(gm));
    }
}

TEST(DrawEngine, NoOfferGivesAnEventCat) {
    const GachaPools events = owning({}, {}, {36, 37, 39, 40});
    // Owning every drawable premium leaves only event cats as new ones, while the company above
    // has only event cats as owned ones. Between them they push both premium groups of the
    // combined draw into their fallback.
    const GachaPools allButEvents = owning({}, {}, drawableNumbers("premium"));
    const std::vector<std::function<GachaDraw(GachaRandom&)>> offers{
        [](GachaRandom& r) { return classGacha(r, kBusinessClassRates, 13); },
        [](GachaRandom& r) { return classGacha(r, kFirstClassRates, 3); },
        [](GachaRandom& r) { return singleCardGacha(r); },
        [&](GachaRandom& r) { return CombinedGacha(r, events, 10, false); },
        [&](GachaRandom& r) { return CombinedGacha(r, allButEvents, 10, false); },
    };
    GachaRandom rng(36);
    for (std::size_t o = 0; o < offers.size(); ++o) {
        int premium = 0;
        for (int i = 0; i < 20000; ++i) {
            // The loop reads a member of a returned temporary, and the range-for keeps the whole
            // draw alive until the loop ends. Reaching the cards through a function that returns a
            // reference would not give that guarantee before C++23.
            for (const DrawnCard& card : offers[o](rng).cards) {
                premium += card.kind == "premium" ? 1 : 0;
                ASSERT_FALSE(IsEventCat(card.kind, card.number)) << "offer " << o;
            }
        }
        // Without this check, an offer that stopped drawing premium cards would pass the event cat
        // check with nothing tested.
        EXPECT_GT(premium, 0) << "offer " << o << " never drew a premium card";
    }
    // The older premium draw does give them.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(singleKindGacha(rng, "premium").cards.at(0).number);
    }
    // All 40 premium numbers must turn up, event cats included. An even pick over 2000 draws gives
    // each about 50 chances, so a missing number is not bad luck.
    EXPECT_EQ(seen.size(), 40U);
}

TEST(DrawEngine, CombinedDrawsOnTheRoster) {
    struct Case {
        int cards;
        bool single;
    };
    for (const Case c : {Case{1, true}, Case{5, false}, Case{10, false}}) {
        GameManager gm(GameServices{});
        starterCompany(gm);
        GachaRandom rng(static_cast<std::uint64_t>(c.cards));
        std::set<std::string> seen;
        int duplicates = 0;
        for (int round = 0; round < 50; ++round) {
            // The pools are rebuilt each round because the last round's cards have joined the
            // company. Old pools would still offer those cats as new.
            const GachaPools pools = rebuildGachaPools(gm);
            ASSERT_EQ(gm.HaveNormalCat, pools.HaveNormalCat);
            GachaDraw draw = CombinedGacha(rng, pools, c.cards, false);
            ASSERT_EQ(draw.cards.size(), static_cast<std::size_t>(c.cards));
            EXPECT_EQ(draw.single, c.single);
            std::set<int> slots;
            for (const DrawnCard& card : draw.cards) {
                slots.insert(card.slot);
                EXPECT_EQ(card.copies, 1);
            }
            // Distinct slots whose largest is below the card count leave no gaps: ten cards take
            // slots 0 to 9, one each.
            EXPECT_EQ(slots.size(), draw.cards.size());
            EXPECT_LT(*slots.rbegin(), c.cards);
            ASSERT_TRUE(addDrawnCards(gm, draw, "2026-12-25"));
            for (const DrawnCard& card : draw.cards) {
                const std::string key = card.kind + "-" + std::to_string(card.number);
                // The starter test comes first, so the starter never enters seen. For other cats,
                // insert reports true only the first time, which also makes the second of two
                // equal cards in one draw a duplicate.
                const bool first = !IsStarterCat(card.kind, card.number) && seen.insert(key).second;
                EXPECT_EQ(card.isNew, first) << key;
                duplicates += first ? 0 : 1;
            }
        }
        EXPECT_EQ(gm.DuplicateCount, duplicates);
        // The 1 is the starter, which seen leaves out.
        EXPECT_EQ(gm.CatCount, static_cast<int>(1 + seen.size()));
        EXPECT_TRUE(roster::InStep(gm));
    }
}

// The scout's and the free draw's card, and the older single-kind draws, reach the last cat of
// every kind (normal 38, rare 33), each number about as often as any other.
TEST(DrawEngine, SingleCardsReachEveryNumberUniformly) {
    struct Case {
        const char* kind;
        std::function<GachaDraw(GachaRandom&)> draw;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"normal", [](GachaRandom& r) { return singleCardGacha(r); }, range(1, 38)},
        {"rare", [](GachaRandom& r) { return singleCardGacha(r); }, range(1, 33)},
        {"premium", [](GachaRandom& r) { return singleCardGacha(r); }, drawableNumbers("premium")},
        {"normal", [](GachaRandom& r) { return singleKindGacha(r, "normal"); }, range(1, 38)},
        {"rare", [](GachaRandom& r) { return singleKindGacha(r, "rare"); }, range(1, 33)},
    };
    GachaRandom rng(38);
    for (const Case& c : cases) {
        std::map<int, int> seen;
        int drawn = 0;
        // The single-card offer rolls its kind too, so cards of other kinds are dropped and only
        // matching ones count. For normal the loop ends after 200 * 38 = 7600 matching cards,
        // however many draws that takes.
        while (drawn < 200 * static_cast<int>(c.numbers.size())) {
            const DrawnCard card = c.draw(rng).cards.at(0);
            if (card.kind == c.kind) {
                ++seen[card.number];
                ++drawn;
            }
        }
        // The right number of distinct cats together with the right first and last leaves no gap
        // for normal and rare: 38 different numbers between 1 and 38 are all of them.
        ASSERT_EQ(seen.size(), c.numbers.size()) << c.kind;
        EXPECT_EQ(seen.begin()->first, c.numbers.front()) << c.kind;
        EXPECT_EQ(seen.rbegin()->first, c.numbers.back()) << c.kind;
        // Counts around 200 spread by about the square root of 200, or 14, so both bounds lie
        // roughly five spreads or more from the middle.
        for (const auto& [number, times] : seen) {
            // 200 expected; a number twice as likely, or never drawn, is far outside this.
            EXPECT_GT(times, 130) << c.kind << " " << number;
            EXPECT_LT(times, 280) << c.kind << " " << number;
        }
    }
}

// A draw joins the company whole or not at all, so that its offer never pays for half of it.
TEST(DrawEngine, ADrawThatCannotJoinAddsNothing) {
    struct Case {
        const char* what;
        std::vector<DrawnCard> cards;
        bool ownsRare5WithoutRosterEntry;
    };
    // Where a good card stands before the bad one, code that added cards while still checking them
    // would leave the first behind. The last row makes Inven and the roster disagree about rare 5.
    const Case cases[] = {
        {"a number the catalogue lacks after a good card", {{"rare", 2, 3}, {"normal", 39}}, false},
        {"an unknown kind", {{"normal", 4}, {"legend", 1}}, false},
        {"a card without copies", {{"normal", 4, 0}}, false},
        {"an owned cat missing from the roster", {{"normal", 4}, {"rare", 5}}, true},
    };
    for (const Case& c : cases) {
        GameManager gm(GameServices{});
        starterCompany(gm);
        if (c.ownsRare5WithoutRosterEntry) {
            gm.Inven.push_back("rare-5");
        }
        // The copy is taken after the odd entry goes in, so the comparison below sees only what
        // addDrawnCards did.
        const std::vector<std::string> inven = gm.Inven;
        GachaDraw draw{c.cards, false};
        EXPECT_FALSE(addDrawnCards(gm, draw, "2026-12-25")) << c.what;
        EXPECT_EQ(roster::Count(gm), 1U) << c.what;
        EXPECT_EQ(gm.GachaCount, 0) << c.what;
        EXPECT_EQ(gm.CatLevelGauge.at(0), 0) << c.what;
        EXPECT_EQ(gm.Inven, inven) << c.what;
    }
}

TEST(DrawEngine, ASeedReplaysItsDraw) {
    const GachaPools pools = owning(range(1, 5), {3}, {2});
    const auto run = [&](std::uint64_t seed) {
        GachaRandom rng(seed);
        std::vector<std::tuple<std::string, int, int, int>> out;
        // A braced list evaluates its elements from left to right, so the three draws use the
        // generator in the written order. As arguments of an ordinary function call they would
        // have no fixed order, and the sequence could differ between compilers.
        for (const GachaDraw& d : {classGacha(rng, kNormalClassRates, 10),
                                   CombinedGacha(rng, pools, 10, false), singleCardGacha(rng)}) {
            for (const DrawnCard& c : d.cards) {
                out.emplace_back(c.kind, c.number, c.copies, c.slot);
            }
        }
        return out;
    };
    EXPECT_EQ(run(99), run(99));
    // A run that ignored its seed would pass the line above, so two different seeds must also give
    // different draws.
    EXPECT_NE(run(99), run(100));
}

}  // namespace
}  // namespace catcorp
