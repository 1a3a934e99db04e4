/*
 * Rolls the cards of a draw: the cats, their copies and their slots. classGacha rolls how many
 * cards of each kind there are and hands the counts to CommonGacha, which picks distinct numbers,
 * deals the slots and then stacks extra copies. CombinedGacha goes group by group over the
 * player's pools instead and may repeat a number, while the two single draws build one card with
 * the default slot. Chance comes from the GachaRandom passed in, so adding, dropping or reordering
 * a roll changes what the rolls after it are used for.
 */
#include "gacha/draw_engine.h"

#include <algorithm>

#include "cats/tables/cat_kinds.h"
#include "gacha/combined_groups.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "gacha";
// A kind's position here is also its index in GachaRates::list(), in the count arrays and in
// drawableNumbers, so the order has to stay the same in all of them.
constexpr std::array<std::string_view, 3> kKinds{"normal", "rare", "premium"};

// Card i gets slot order[i] and the cards themselves do not move: with the order 2, 0, 1 the first
// card lies on slot 2. Cards beyond the end of a short order keep slot 0.
void place(GachaDraw& draw, const std::vector<int>& order) {
    for (std::size_t i = 0; i < draw.cards.size() && i < order.size(); ++i) {
        draw.cards[i].slot = order[i];
    }
}

}  // namespace

std::string_view CatGachaRate(GachaRandom& rng, float normal_rate, float rare_rate,
                              float premium_rate) {
    // The third token is not a kind name. It has to go through kindOfToken before it is stored on
    // a card or used for a lookup by kind.
    static constexpr std::array<std::string_view, 3> kTokens{"normal", "rare", "pre"};
    const std::array<float, 3> weights{normal_rate, rare_rate, premium_rate};
    return kTokens[static_cast<std::size_t>(RandomIndexWithProbability(rng, weights))];
}

std::string_view kindOfToken(std::string_view token) {
    return token == "pre" ? std::string_view("premium") : token;
}

GachaPools buildGachaPools(const std::vector<std::string>& kinds, const std::vector<int>& numbers) {
    GachaPools pools;
    // Stops at the shorter list, so a kind without a number, or a number without a kind, is left
    // out.
    for (std::size_t i = 0; i < kinds.size() && i < numbers.size(); ++i) {
        std::vector<int>& have = kinds[i] == "normal" ? pools.HaveNormalCat
                                 : kinds[i] == "rare" ? pools.HaveRareCat
                                                      : pools.HavePreCat;
        have.push_back(numbers[i]);
    }
    // Walks the catalogue's numbers rather than the owned ones, so the result is ascending and
    // free of repeats even when a cat is owned twice: with a count of 5 and 2, 4, 2 owned it gives
    // 1, 3, 5. Event cats are not filtered out here. The Have pools must be complete before this
    // runs.
    const auto lacking = [](std::string_view kind, const std::vector<int>& have) {
        std::vector<int> out;
        for (int n = 1; n <= CatKindCount(kind); ++n) {
            if (std::find(have.begin(), have.end(), n) == have.end()) {
                out.push_back(n);
            }
        }
        return out;
    };
    pools.NewNormalCat = lacking("normal", pools.HaveNormalCat);
    pools.NewRareCat = lacking("rare", pools.HaveRareCat);
    pools.NewPreCat = lacking("premium", pools.HavePreCat);
    return pools;
}

const std::vector<int>& drawableNumbers(std::string_view kind) {
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid.
    static const std::array<std::vector<int>, 4> numbers = [] {
        std::array<std::vector<int>, 4> out;  // normal, rare, premium, and none
        for (std::size_t k = 0; k < kKinds.size(); ++k) {
            for (int n = 1; n <= CatKindCount(kKinds[k]); ++n) {
                if (!IsEventCat(kKinds[k], n)) {
                    out[k].push_back(n);
                }
            }
        }
        return out;
    }();
    // An unknown kind makes find stop at the end, which is index 3: the fourth list, left empty on
    // purpose. A caller that rolls an index into the result needs a known kind.
    const auto at = std::find(kKinds.begin(), kKinds.end(), kind);
    return numbers[static_cast<std::size_t>(at - kKinds.begin())];
}

std::vector<int> GetNotDuplicateRandomInt(GachaRandom& rng, int length, int min, int max,
                                          std::string_view kind) {
    // The numbers not yet taken, on the stack for every kind's range.
    std::array<int, 128> small{};
    std::vector<int> large;
    int* candidates = small.data();
    // max - min is the most candidates there can be, since the filter below can only drop numbers.
    // Up to 128 fit the stack array; a wider range moves to the heap.
    if (max - min > static_cast<int>(small.size())) {
        large.resize(static_cast<std::size_t>(max - min));
        candidates = large.data();
    }
    int left = 0;
    const bool premium = kind == "premium";
    for (int n = min; n < max; ++n) {
        if (!premium || !IsEventCat(kind, n)) {
            candidates[left++] = n;
        }
    }
    // Cutting the length to what is left ends the picking before the candidates run out, so
    // uniformInt is not asked for an index in an empty range.
    if (length > left) {
        logError(kLog, "a draw asked for " + std::to_string(length) + " distinct " +
                           std::string(kind) + " cats of " + std::to_string(left));
        length = left;
    }
    // Each pick uniform over the numbers not yet taken: the chances of drawing again on a
    // repeat, without an unbounded loop.
    std::vector<int> out;
    // A negative length would turn into a huge size in the cast; as 0 it reserves nothing, and the
    // loop below does not run.
    out.reserve(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i) {
        const int at = uniformInt(rng, 0, left);
        out.push_back(candidates[at]);
        // The last free candidate fills the gap, which keeps the untaken numbers packed in the
        // first `left` places. From 1, 2, 3, 4 a pick at index 1 takes 2, moves 4 there and leaves
        // 1, 4, 3 for the next roll.
        candidates[at] = candidates[--left];
    }
    return out;
}

std::optional<ExtraCopy> DuplicateCardCount(GachaRandom& rng, const GachaRates& rates,
                                            int normal_cnt, int rare_cnt, int pre_cnt) {
    const std::array<float, 3> weights = rates.list();
    const int kind = RandomIndexWithProbability(rng, weights);
    const std::array<int, 3> counts{normal_cnt, rare_cnt, pre_cnt};
    // The kind was rolled by the rates alone, without a look at the counts, so a miss is possible:
    // seven rare cards at first-class rates still roll premium now and then. Such a roll is not
    // repeated.
    if (counts[static_cast<std::size_t>(kind)] <= 0) {
        return std::nullopt;  // no card of that kind in the draw to stack on
    }
    return ExtraCopy{kind, uniformInt(rng, 0, counts[static_cast<std::size_t>(kind)])};
}

GachaDraw CommonGacha(GachaRandom& rng, int normal_cnt, int rare_cnt, int premium_cnt,
                      const GachaRates& rates, int extraCopies) {
    GachaDraw draw;
    draw.cards.reserve(static_cast<std::size_t>(normal_cnt + rare_cnt + premium_cnt));
    const std::array<int, 3> counts{normal_cnt, rare_cnt, premium_cnt};
    std::array<std::size_t, 3> first{};
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        // The cards are grouped by kind, and this marks where kind k begins. Counts of 4, 2 and 1
        // give the starts 0, 4 and 6.
        first[k] = draw.cards.size();
        const int count = CatKindCount(kKinds[k]);
        for (int n : GetNotDuplicateRandomInt(rng, counts[k], 1, count + 1, kKinds[k])) {
            draw.cards.push_back(DrawnCard{std::string(kKinds[k]), n});
        }
    }
    // Only the slot fields change here, so the starts in `first` still hold for the extra copies
    // below.
    place(draw, GetCardRandomInt(rng, static_cast<int>(draw.cards.size())));
    // Measured from the cards really drawn, not from the counts asked for, because
    // GetNotDuplicateRandomInt may return fewer. With the larger counts a copy's index could land
    // in the next kind or past the last card.
    const std::array<int, 3> drawn{static_cast<int>(first[1] - first[0]),
                                   static_cast<int>(first[2] - first[1]),
                                   static_cast<int>(draw.cards.size() - first[2])};
    for (int i = 0; i < extraCopies; ++i) {
        if (auto copy = DuplicateCardCount(rng, rates, drawn[0], drawn[1], drawn[2])) {
            // The copy's index counts within its kind, so the kind's start is added: with the
            // starts 0, 4, 6, the rare card at index 1 is cards[5].
            ++draw.cards[first[static_cast<std::size_t>(copy->kindIndex)] +
                         static_cast<std::size_t>(copy->index)]
                  .copies;
        }
    }
    return draw;
}

GachaDraw classGacha(GachaRandom& rng, const GachaRates& rates, int extraCopies) {
    std::array<int, 3> counts{};
    const std::array<float, 3> weights = rates.list();
    // The three counts add up to kClassDrawCards, since each pass adds one to exactly one of them.
    for (int i = 0; i < kClassDrawCards; ++i) {
        ++counts[static_cast<std::size_t>(RandomIndexWithProbability(rng, weights))];
    }
    return CommonGacha(rng, counts[0], counts[1], counts[2], rates, extraCopies);
}

GachaDraw CombinedGacha(GachaRandom& rng, const GachaPools& pools, int card_count,
                        bool tutorialFirst) {
    const CombinedCounts counts = rollCombinedCounts(rng, card_count, tutorialFirst);
    GachaDraw draw;
    draw.cards.reserve(static_cast<std::size_t>(std::max(card_count, 0)));
    for (std::size_t g = 0; g < kCombinedGroups; ++g) {
        if (counts.cards[g] <= 0) {
            continue;
        }
        // The candidates depend on how many cards the group got as well as on the pools, so they
        // are fetched after the counts are rolled.
        const std::vector<int> candidates = groupCandidates(pools, g, counts.cards[g]);
        for (int i = 0; i < counts.cards[g]; ++i) {
            // Nothing is removed from the candidates after a pick, so two cards of one group can
            // show the same cat, unlike in a class draw.
            const int at = uniformInt(rng, 0, static_cast<int>(candidates.size()));
            draw.cards.push_back(
                DrawnCard{std::string(groupKind(g)), candidates[static_cast<std::size_t>(at)]});
        }
        if (tutorialFirst && counts.cards[g] > 0) {
            // The tutorial's cats are the first picks of their groups.
            const int fixed = tutorialNumber(g);
            if (fixed > 0) {
                // The group's cards were just appended, so its first one is `count` places from
                // the end: 5 cards, 2 of them from this group, gives index 3. The random pick is
                // made first and then overwritten, so the tutorial uses up the same rolls per
                // card.
                draw.cards[draw.cards.size() - static_cast<std::size_t>(counts.cards[g])].number =
                    fixed;
            }
        }
    }
    draw.single = draw.cards.size() == 1;
    place(draw, GetCardRandomInt(rng, static_cast<int>(draw.cards.size())));
    if (draw.single) {
        // The single-card dialog expects slot 0, whatever the shuffled order gave.
        draw.cards[0].slot = 0;
    }
    return draw;
}

GachaDraw singleCardGacha(GachaRandom& rng) {
    // The token is turned into a kind first, because drawableNumbers matches full kind names and
    // would give the empty list for "pre".
    const std::string_view kind = kindOfToken(CatGachaRate(
        rng, kSingleCardRates.normal, kSingleCardRates.rare, kSingleCardRates.premium));
    const std::vector<int>& numbers = drawableNumbers(kind);
    GachaDraw draw;
    draw.single = true;
    draw.cards.push_back(DrawnCard{
        std::string(kind),
        numbers[static_cast<std::size_t>(uniformInt(rng, 0, static_cast<int>(numbers.size())))]});
    return draw;
}

GachaDraw singleKindGacha(GachaRandom& rng, std::string_view kind) {
    GachaDraw draw;
    draw.single = true;
    const int count = CatKindCount(kind);
    if (count <= 0) {
        logError(kLog, "a single-kind draw of the unknown kind " + std::string(kind));
        // The draw comes back marked single but without cards, so a caller has to check for that
        // before it reads the first card.
        return draw;
    }
    draw.cards.push_back(DrawnCard{std::string(kind), Choose(rng, count)});
    return draw;
}

}  // namespace catcorp
