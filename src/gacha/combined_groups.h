#pragma once

// The six groups of a combined draw, in card order: have normal, new normal, have rare, new
// rare, have premium, new premium. Shared by the draw and by its published odds, so the odds
// are those of the very rolls the draw makes.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "gacha/gacha_random.h"

namespace catcorp {

struct GachaPools;

inline constexpr std::size_t kCombinedGroups = 6;

struct CombinedCounts {
    std::array<int, kCombinedGroups> cards{};
};

constexpr std::string_view groupKind(std::size_t group) {
    constexpr std::array<std::string_view, 3> kinds{"normal", "rare", "premium"};
    return kinds[group / 2];
}
constexpr bool groupIsNew(std::size_t group) {
    return group % 2 == 1;
}

// The tutorial's first-class draw holds the starter (have normal), normal 2 (new normal) and
// rare 1 (new rare); 0 for the other groups.
constexpr int tutorialNumber(std::size_t group) {
    constexpr std::array<int, kCombinedGroups> fixed{1, 2, 0, 1, 0, 0};
    return fixed[group];
}

// Makes room in a tutorial draw of `have` + `fresh` rolled cards for its three cats: one have
// and two new cards give way when both are plenty, three new cards when none is a have, else
// three have cards; a single have card (too few to give three) gives one have and two new.
// Never leaves a count below zero.
void makeTutorialRoom(int& have, int& fresh);

// The chance that one card of a combined draw falls in each group.
std::array<double, kCombinedGroups> combinedGroupChances();

// How many cards of each group a combined draw of `card_count` cards makes: each card new with
// 7.5 in 100, a new card premium / rare / normal over [0, 7.5] at 0.5 and 2.0, a have card
// premium on 1, rare on 2 and normal on 0 or 3 of 0..3. The tutorial's draw makes room for its
// three cats and never holds more than `card_count` cards.
CombinedCounts rollCombinedCounts(GachaRandom& rng, int card_count, bool tutorialFirst);

// The numbers a group of `count` cards picks from, uniformly (repeats allowed):
// - a have group from its owned pool; an empty one gives number 1;
// - a new group from its pool when the pool holds at least `count` numbers, otherwise from the
//   kind's whole numbering;
// - premium never gives an event cat: a pool of only event cats falls back to the whole
//   numbering without them.
std::vector<int> groupCandidates(const GachaPools& pools, std::size_t group, int count);

}  // namespace catcorp
