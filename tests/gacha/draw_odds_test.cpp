// The published odds against the draw itself: 600000 draws of every offer on a fixed seed,
// each figure within its 99.9 % interval.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "cats/tables/cat_kinds.h"
#include "gacha/draw_engine.h"
#include "gacha/draw_odds.h"
#include "odds_page.h"
#include "platform/localization.h"

namespace catcorp {
namespace {

constexpr std::array<std::string_view, 3> kKinds{"normal", "rare", "premium"};

TEST(DrawOdds, KindFiguresFollowTheTruncatedTotals) {
    struct Case {
        DrawOdds odds;
        std::array<double, 3> percent;  // as published, to two places
    };
    const Case cases[] = {
        {singleCardOdds(), {58.70, 37.07, 4.24}},
        {classDrawOdds(kNormalClassRates), {70.00, 30.00, 0.00}},
        {classDrawOdds(kBusinessClassRates), {63.00, 35.00, 2.00}},
        {classDrawOdds(kFirstClassRates), {0.00, 95.00, 5.00}},
    };
    for (const Case& c : cases) {
        double cats = 0.0;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.odds.kind[k] * 100.0, c.percent[k], 0.005) << kKinds[k];
            for (double p : c.odds.cat[k]) {
                cats += p;
            }
        }
        EXPECT_NEAR(cats, 1.0, 1e-9);
    }
}

// Every cat of the combined draw's odds sums to one card, whatever the company owns.
TEST(DrawOdds, CombinedFiguresAddUpToACard) {
    std::vector<std::string> kinds{"normal", "normal", "rare", "premium"};
    std::vector<int> numbers{1, 2, 5, 36};
    for (int cards : {1, 5, 10}) {
        const DrawOdds odds = combinedDrawOdds(buildGachaPools(kinds, numbers), cards);
        EXPECT_NEAR(odds.kind[0] + odds.kind[1] + odds.kind[2], 1.0, 1e-9) << cards;
        EXPECT_EQ(odds.cat[2][35], 0.0) << "an event cat in the odds";
    }
}

// The published page is the engine's figures of today: a change to a draw that leaves the page
// behind fails here until `odds` is rebuilt.
TEST(DrawOdds, ThePublishedPageIsCurrent) {
    Localization names;
    ASSERT_TRUE(names.loadDirectory(std::string(CATCORP_SOURCE_DIR) + "/assets/lang"));
    std::ifstream file(std::string(CATCORP_SOURCE_DIR) + "/docs/odds.md", std::ios::binary);
    ASSERT_TRUE(file) << "docs/odds.md is missing";
    std::stringstream page;
    page << file.rdbuf();
    EXPECT_EQ(page.str(), oddsPage(names))
        << "docs/odds.md is stale: cmake --build build --target odds";
}

struct Offer {
    const char* name;
    std::function<DrawOdds()> odds;
    std::function<GachaDraw(GachaRandom&)> draw;
};

const GachaPools& starter() {
    static const GachaPools pools = buildGachaPools({"normal"}, {1});
    return pools;
}

// Normal 1 to 36 and premium 40 owned: two normal cats left, so a new-normal group of three
// falls back to every number.
const GachaPools& seasoned() {
    static const GachaPools pools = [] {
        std::vector<std::string> kinds;
        std::vector<int> numbers;
        for (int n = 1; n <= 36; ++n) {
            kinds.emplace_back("normal");
            numbers.push_back(n);
        }
        kinds.emplace_back("premium");
        numbers.push_back(40);
        return buildGachaPools(kinds, numbers);
    }();
    return pools;
}

const Offer kOffers[] = {
    {"NormalClass", [] { return classDrawOdds(kNormalClassRates); },
     [](GachaRandom& r) { return classGacha(r, kNormalClassRates, kNormalClassExtraCopies); }},
    {"BusinessClass", [] { return classDrawOdds(kBusinessClassRates); },
     [](GachaRandom& r) { return classGacha(r, kBusinessClassRates, kBusinessClassExtraCopies); }},
    {"FirstClass", [] { return classDrawOdds(kFirstClassRates); },
     [](GachaRandom& r) { return classGacha(r, kFirstClassRates, kFirstClassExtraCopies); }},
    {"ScoutAndFree", [] { return singleCardOdds(); },
     [](GachaRandom& r) { return singleCardGacha(r); }},
    {"Combined1Starter", [] { return combinedDrawOdds(starter(), 1); },
     [](GachaRandom& r) { return CombinedGacha(r, starter(), 1, false); }},
    {"Combined10Starter", [] { return combinedDrawOdds(starter(), 10); },
     [](GachaRandom& r) { return CombinedGacha(r, starter(), 10, false); }},
    {"Combined10Seasoned", [] { return combinedDrawOdds(seasoned(), 10); },
     [](GachaRandom& r) { return CombinedGacha(r, seasoned(), 10, false); }},
};

class ManyDraws : public ::testing::TestWithParam<Offer> {};

// Each figure (the three kinds and the 111 cats) checked against its interval; the intervals
// hold at 99.9 % for the offer's figures together, so a correct draw fails on one seed in a
// thousand, not on every other seed as 114 separate 99.9 % intervals would.
TEST_P(ManyDraws, AgreeWithThePublishedFigures) {
    // 600000 rather than a million draws: a million of all seven offers takes 4.5 s of one
    // core, past what the suite may spend on two.
    constexpr int kDraws = 600000;
    constexpr double kFigures = 3 + 111;
    const Offer& offer = GetParam();
    const DrawOdds odds = offer.odds();
    // Two-sided z of 0.001 / kFigures (Bonferroni), by bisection on the normal tail.
    double lo = 0.0, hi = 10.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (std::erfc(mid / std::sqrt(2.0)) > 0.001 / kFigures ? lo : hi) = mid;
    }
    const double z = lo;
    GachaRandom rng(14);
    // Per draw: how many cards of each kind and of each cat it showed.
    std::array<std::vector<double>, 3> sum, squares;
    std::array<std::vector<int>, 3> inDraw;
    std::array<double, 3> kindSum{}, kindSquares{};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t count = static_cast<std::size_t>(CatKindCount(kKinds[k]));
        sum[k].assign(count, 0.0);
        squares[k].assign(count, 0.0);
        inDraw[k].assign(count, 0);
    }
    std::vector<std::pair<std::size_t, std::size_t>> touched;
    for (int d = 0; d < kDraws; ++d) {
        const GachaDraw draw = offer.draw(rng);
        ASSERT_EQ(static_cast<int>(draw.cards.size()), odds.cards);
        std::array<int, 3> kindsInDraw{};
        touched.clear();
        for (const DrawnCard& card : draw.cards) {
            const std::size_t k = card.kind == "normal" ? 0 : card.kind == "rare" ? 1 : 2;
            const std::size_t n = static_cast<std::size_t>(card.number - 1);
            ++kindsInDraw[k];
            if (inDraw[k][n]++ == 0) {
                touched.emplace_back(k, n);
            }
        }
        for (auto [k, n] : touched) {
            const double x = inDraw[k][n];
            sum[k][n] += x;
            squares[k][n] += x * x;
            inDraw[k][n] = 0;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            kindSum[k] += kindsInDraw[k];
            kindSquares[k] += static_cast<double>(kindsInDraw[k]) * kindsInDraw[k];
        }
    }
    const auto within = [&](double s, double sq, double share, const std::string& what) {
        const double mean = s / kDraws;
        const double sd = std::sqrt(std::max(sq / kDraws - mean * mean, 0.0));
        const double expected = share * odds.cards;
        if (expected == 0.0) {
            EXPECT_EQ(s, 0.0) << what << " was published as never drawn";
            return;
        }
        EXPECT_NEAR(mean, expected, z * sd / std::sqrt(double{kDraws}) + 1e-9) << what;
    };
    for (std::size_t k = 0; k < 3; ++k) {
        within(kindSum[k], kindSquares[k], odds.kind[k], std::string(kKinds[k]));
        for (std::size_t n = 0; n < sum[k].size(); ++n) {
            within(sum[k][n], squares[k][n], odds.cat[k][n],
                   std::string(kKinds[k]) + " " + std::to_string(n + 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOffer, ManyDraws, ::testing::ValuesIn(kOffers),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace catcorp
