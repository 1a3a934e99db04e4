#pragma once

// Composing a draw: which cats its cards show, how many copies each card carries and where on
// the card panel each lands. Nothing here touches the roster; addDrawnCards (draw_roster.h)
// hands a finished draw to it, so an offer pays, adds and saves in one step.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gacha/gacha_random.h"

namespace catcorp {

// Kind weights, normal / rare / premium, in the order the weighted pick walks them.
struct GachaRates {
    float normal = 0.0F;
    float rare = 0.0F;
    float premium = 0.0F;
    std::array<float, 3> list() const { return {normal, rare, premium}; }
};

inline constexpr GachaRates kNormalClassRates{70.0F, 30.0F, 0.0F};
inline constexpr GachaRates kBusinessClassRates{63.0F, 35.0F, 2.0F};
inline constexpr GachaRates kFirstClassRates{0.0F, 95.0F, 5.0F};
inline constexpr GachaRates kSingleCardRates{54.72F, 35.34F, 4.36F};
// Extra copies each class draw stacks onto its seven cards.
inline constexpr int kNormalClassExtraCopies = 10;
inline constexpr int kBusinessClassExtraCopies = 13;
inline constexpr int kFirstClassExtraCopies = 3;
inline constexpr int kClassDrawCards = 7;
// A combined draw's card is a cat the player lacks with this chance in 100.
inline constexpr float kCombinedNewRate = 7.5F;

// The weighted pick's token: "normal", "rare" or "pre" (the premium kind).
std::string_view CatGachaRate(GachaRandom& rng, float normal_rate, float rare_rate,
                              float premium_rate);
// "pre" is the kind "premium"; the other tokens are kinds already.
std::string_view kindOfToken(std::string_view token);

struct DrawnCard {
    std::string kind;  // "normal", "rare" or "premium"
    int number = 1;
    int copies = 1;  // the card itself plus its extra copies; the copies badge shows it above 1
    int slot = 0;    // the card panel's slot (0 for the single-card dialog)
    // Filled by addDrawnCards: whether this card brought a cat the company lacked (the NEW
    // badge) and the cat's roster index (-1 when it could not be added).
    bool isNew = false;
    int rosterIndex = -1;
};

struct GachaDraw {
    std::vector<DrawnCard> cards;  // in card order (the order the cats are added in)
    bool single = false;           // shown in the single-card dialog, not on the card panel
};

// The six pools of a combined draw, rebuilt from the roster before every one.
struct GachaPools {
    std::vector<int> HaveNormalCat, HaveRareCat, HavePreCat;
    std::vector<int> NewNormalCat, NewRareCat, NewPreCat;
};
// From the roster's kinds and numbers, in roster order; a kind that is neither normal nor rare
// counts as premium.
GachaPools buildGachaPools(const std::vector<std::string>& kinds, const std::vector<int>& numbers);

// Numbers a draw may give of `kind` (premium without the event cats), ascending.
const std::vector<int>& drawableNumbers(std::string_view kind);

// `length` distinct numbers in [min, max); for "premium" the event cats are skipped. Fewer when
// the range does not hold that many (logged).
std::vector<int> GetNotDuplicateRandomInt(GachaRandom& rng, int length, int min, int max,
                                          std::string_view kind);

// One extra copy of a class draw: the kind by the draw's weights, then a uniform index among
// that kind's cards in the draw. None when the draw has no card of that kind (the copy is lost).
struct ExtraCopy {
    int kindIndex = 0;  // 0 normal, 1 rare, 2 premium
    int index = 0;
};
std::optional<ExtraCopy> DuplicateCardCount(GachaRandom& rng, const GachaRates& rates,
                                            int normal_cnt, int rare_cnt, int pre_cnt);

// The class draw with kind counts already rolled: distinct numbers per kind (owned cats not
// excluded), the slots, then `extraCopies` extra copies.
GachaDraw CommonGacha(GachaRandom& rng, int normal_cnt, int rare_cnt, int premium_cnt,
                      const GachaRates& rates, int extraCopies);
// A whole class draw: seven weighted picks, then CommonGacha.
GachaDraw classGacha(GachaRandom& rng, const GachaRates& rates, int extraCopies);

// A combined draw of 1, 5 or 10 cards over the pools. With `tutorialFirst` (the tutorial's
// first-class draw) it holds the starter, new normal 2 and new rare 1 and never more cards than
// `card_count`. One card goes to the single-card dialog.
GachaDraw CombinedGacha(GachaRandom& rng, const GachaPools& pools, int card_count,
                        bool tutorialFirst);

// The scout's and the free timed draw's card: a kind by the single-card weights, then a uniform
// number from 1 to the kind's count, event cats skipped.
GachaDraw singleCardGacha(GachaRandom& rng);
// The older single-kind draws: a uniform number from 1 to the kind's count, event cats
// included. Empty for a kind the game does not know.
GachaDraw singleKindGacha(GachaRandom& rng, std::string_view kind);

}  // namespace catcorp
