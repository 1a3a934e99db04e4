/*
 * Works out the chance that a card of a draw is of a given kind or is a given cat. The weighted
 * draws share byKind, which splits a kind's chance evenly over its drawable numbers, while the
 * combined draw adds up its groups' shares for the pools given. It uses the engine's own number
 * lists and group candidates, so a change to those carries over to the odds.
 */
#include "gacha/draw_odds.h"

#include <cmath>

#include "cats/tables/cat_kinds.h"
#include "gacha/combined_groups.h"

namespace catcorp {
namespace {

constexpr std::array<std::string_view, 3> kKinds{"normal", "rare", "premium"};

DrawOdds emptyOdds(int cards) {
    DrawOdds odds;
    odds.cards = cards;
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        // Sized by the whole catalogue, so number n has its place at n - 1; cats that a draw
        // cannot give stay at 0.
        odds.cat[k].assign(static_cast<std::size_t>(CatKindCount(kKinds[k])), 0.0);
    }
    return odds;
}

// Each kind's chance spread evenly over the numbers a draw gives of it.
DrawOdds byKind(const GachaRates& rates, int cards) {
    DrawOdds odds = emptyOdds(cards);
    const std::array<float, 3> weights = rates.list();
    const std::vector<double> kind = indexOdds(weights);
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        odds.kind[k] = kind[k];
        const std::vector<int>& numbers = drawableNumbers(kKinds[k]);
        for (int n : numbers) {
            // A kind chance of 0.3 over 60 drawable numbers gives each of them 0.005.
            odds.cat[k][static_cast<std::size_t>(n - 1)] =
                kind[k] / static_cast<double>(numbers.size());
        }
    }
    return odds;
}

// The chance of exactly k hits in n tries. lgamma(n + 1) is the logarithm of n factorial, so for n
// = 5 and k = 2 `ways` is 120 / (2 * 6) = 10.
double binomial(int n, int k, double p) {
    const double ways =
        std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
    return ways * std::pow(p, k) * std::pow(1.0 - p, n - k);
}

}  // namespace

DrawOdds classDrawOdds(const GachaRates& rates) {
    return byKind(rates, kClassDrawCards);
}

DrawOdds singleCardOdds() {
    return byKind(kSingleCardRates, 1);
}

DrawOdds singleKindOdds(std::string_view kind) {
    DrawOdds odds = emptyOdds(1);
    // For an unknown kind nothing matches and all the odds stay 0.
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        if (kKinds[k] == kind) {
            odds.kind[k] = 1.0;
            for (double& p : odds.cat[k]) {
                p = 1.0 / static_cast<double>(odds.cat[k].size());
            }
        }
    }
    return odds;
}

DrawOdds combinedDrawOdds(const GachaPools& pools, int card_count) {
    DrawOdds odds = emptyOdds(card_count);
    if (card_count <= 0) {
        return odds;
    }
    const std::array<double, kCombinedGroups> chances = combinedGroupChances();
    for (std::size_t g = 0; g < kCombinedGroups; ++g) {
        // Groups come in pairs per kind: 0 and 1 are normal, 2 and 3 rare, 4 and 5 premium.
        const std::size_t k = g / 2;
        // A group's size matters (a new pool too small for it falls back), so walk its sizes.
        for (int size = 1; size <= card_count; ++size) {
            const std::vector<int> candidates = groupCandidates(pools, g, size);
            // The expected share of the draw's cards that come from this group at this size: a 0.3
            // chance of 2 cards in 10 adds 0.3 * 2 / 10 = 0.06.
            const double cards = binomial(card_count, size, chances[g]) * size / card_count;
            for (int n : candidates) {
                odds.cat[k][static_cast<std::size_t>(n - 1)] +=
                    cards / static_cast<double>(candidates.size());
            }
        }
    }
    // Summed from the cats, so the kind odds agree with the cat odds.
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        odds.kind[k] = 0.0;
        for (double p : odds.cat[k]) {
            odds.kind[k] += p;
        }
    }
    return odds;
}

}  // namespace catcorp
