/*
 * Decides how many cards of each group a combined draw holds and which numbers a group may pick
 * from. rollCombinedCounts rolls new against have for each card, then a kind for each, and in the
 * tutorial trades three rolled cards for fixed ones. combinedGroupChances states the odds of those
 * rolls without rolling, so a change to one must reach the other.
 */
#include "gacha/combined_groups.h"

#include <algorithm>

#include "cats/tables/cat_kinds.h"
#include "gacha/draw_engine.h"

namespace catcorp {
namespace {

constexpr float kNewKindRange = 7.5F;
constexpr float kNewPremiumTop = 0.5F;
constexpr float kNewRareTop = 2.0F;

// Group offsets within a kind: 0 have, 1 new.
std::size_t newKindGroup(GachaRandom& rng) {
    // The thresholds cut 0 to 7.5 into 0.5 premium, 1.5 rare and 5.5 normal; a roll of 1.2 gives
    // group 3, new rare.
    const double r = uniformReal(rng, 0.0, kNewKindRange);
    return r <= kNewPremiumTop ? 5 : r <= kNewRareTop ? 3 : 1;
}

std::size_t haveKindGroup(GachaRandom& rng) {
    switch (uniformInt(rng, 0, 4)) {
        case 1:
            return 4;
        case 2:
            return 2;
        default:
            return 0;
    }
}

const std::vector<int>& poolOf(const GachaPools& pools, std::size_t group) {
    // The order must follow groupKind and groupIsNew: the kind is group / 2 and odd groups are
    // new.
    const std::array<const std::vector<int>*, kCombinedGroups> all{
        &pools.HaveNormalCat, &pools.NewNormalCat, &pools.HaveRareCat,
        &pools.NewRareCat,    &pools.HavePreCat,   &pools.NewPreCat};
    return *all[group];
}

}  // namespace

// With three or more cards, each branch takes away exactly three: 9 have and 1 new become 6 and 1,
// 2 and 1 become 0 and 0.
void makeTutorialRoom(int& have, int& fresh) {
    if (have >= 2 && fresh >= 3) {
        have -= 1;
        fresh -= 2;
    } else if (have == 0) {
        fresh = std::max(fresh - 3, 0);
    } else if (have >= 3) {
        have -= 3;
    } else if (fresh >= 2) {
        have -= 1;
        fresh -= 2;
    } else {
        fresh = std::max(fresh + have - 3, 0);
        have = 0;
    }
}

std::array<double, kCombinedGroups> combinedGroupChances() {
    const double fresh = kCombinedNewRate / 100.0;
    const double have = 1.0 - fresh;
    const double premium = kNewPremiumTop / kNewKindRange;
    const double rare = (kNewRareTop - kNewPremiumTop) / kNewKindRange;
    // The 0.5 and 0.25 are haveKindGroup's cases written out by hand. At 7.5 in 100 new, the six
    // come to 0.4625, 0.055, 0.23125, 0.015, 0.23125 and 0.005.
    return {have * 0.5,     fresh * (1.0 - premium - rare), have * 0.25, fresh * rare, have * 0.25,
            fresh * premium};
}

CombinedCounts rollCombinedCounts(GachaRandom& rng, int card_count, bool tutorialFirst) {
    card_count = std::max(card_count, 0);
    int fresh = 0;
    for (int i = 0; i < card_count; ++i) {
        if (NewHaveRateGacha(rng, kCombinedNewRate, 100.0F - kCombinedNewRate) == "new") {
            ++fresh;
        }
    }
    int have = card_count - fresh;
    if (tutorialFirst && card_count >= 3) {
        makeTutorialRoom(have, fresh);
    }
    CombinedCounts counts;
    for (int i = 0; i < fresh; ++i) {
        ++counts.cards[newKindGroup(rng)];
    }
    for (int i = 0; i < have; ++i) {
        ++counts.cards[haveKindGroup(rng)];
    }
    if (tutorialFirst && card_count >= 3) {
        for (std::size_t g = 0; g < kCombinedGroups; ++g) {
            // Adds back the three cards taken out above, keeping the total at card_count.
            counts.cards[g] += tutorialNumber(g) > 0 ? 1 : 0;
        }
    }
    return counts;
}

std::vector<int> groupCandidates(const GachaPools& pools, std::size_t group, int count) {
    const std::string_view kind = groupKind(group);
    const std::vector<int>& pool = poolOf(pools, group);
    if (!groupIsNew(group) && pool.empty()) {
        return {1};
    }
    // Three cards against a new pool of two numbers pick from the whole numbering instead.
    if (groupIsNew(group) && static_cast<int>(pool.size()) < count) {
        return drawableNumbers(kind);
    }
    std::vector<int> out;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(out),
                 [&](int n) { return !IsEventCat(kind, n); });
    return out.empty() ? drawableNumbers(kind) : out;
}

}  // namespace catcorp
