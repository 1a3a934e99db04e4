#pragma once

// What the store shows of each class of draw: its dialog, its name, its ticket and the currency
// it is paid in, with the rolls the odds panel works from. The prices and the combined draws'
// cards are the offers' (GameManager::NormalClassMoney, combinedPrice, combinedCards).

#include <string_view>

#include "gacha/draw_engine.h"
#include "gacha/gacha_offers.h"

namespace catcorp {

struct ClassDrawInfo {
    GachaClass gachaClass;
    std::string_view dialog;    // the draw dialog's node name
    std::string_view combined;  // its name for CombinedGacha and ConsecutiveGacha100
    std::string_view titleKey;  // the class's name
    std::string_view ticket;    // the ticket's picture
    std::string_view currency;  // the class draw's currency picture
    GachaRates rates;           // the class draw's kind weights
    int extraCopies;            // the extra copies stacked on its seven cards
};

inline constexpr ClassDrawInfo kClassDraws[] = {
    {GachaClass::Normal, "NormalClassGachaModal", "normal", "store_class_normal",
     "Common/icon-ticket-normal", "Common/icon-coin", kNormalClassRates, kNormalClassExtraCopies},
    {GachaClass::Business, "BusinessClassGachaModal", "business", "store_class_business",
     "Common/icon-ticket-business", "Common/icon-coin", kBusinessClassRates,
     kBusinessClassExtraCopies},
    {GachaClass::First, "FirstClassGachaModal", "first", "store_class_first",
     "Common/icon-ticket-firstclass", "Common/icon-dia", kFirstClassRates, kFirstClassExtraCopies},
};

inline constexpr std::string_view kDiamondIcon = "Common/icon-dia";
inline constexpr std::string_view kScoutTicketIcon = "Common/icon-ticket-freescout";

constexpr const ClassDrawInfo& ClassDrawOf(GachaClass c) {
    for (const ClassDrawInfo& info : kClassDraws) {
        if (info.gachaClass == c) {
            return info;
        }
    }
    return kClassDraws[0];
}

}  // namespace catcorp
