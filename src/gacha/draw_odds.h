#pragma once

// The published odds of every offer, worked out from the draw's own rolls (the weighted pick's
// truncated running totals included), not from the nominal weights.

#include <array>
#include <string_view>
#include <vector>

#include "gacha/draw_engine.h"

namespace catcorp {

struct DrawOdds {
    int cards = 0;                           // cards a draw shows
    std::array<double, 3> kind{};            // a card's chance of normal, rare, premium
    std::array<std::vector<double>, 3> cat;  // a card's chance of each cat, at number - 1
};

// The class draws (weights and seven cards), e.g. kNormalClassRates.
DrawOdds classDrawOdds(const GachaRates& rates);
// The scout and the free timed draw.
DrawOdds singleCardOdds();
// An older single-kind draw: every number of the kind alike, event cats included.
DrawOdds singleKindOdds(std::string_view kind);
// A combined draw of `card_count` cards for a company with these pools (the odds of a combined
// draw depend on the cats owned). The tutorial's free draw is not covered.
DrawOdds combinedDrawOdds(const GachaPools& pools, int card_count);

}  // namespace catcorp
