#pragma once

// The entries of the store's draw section, in the order the list shows them: the three class
// draws (each opens its dialog), the scout (opens its dialog), the three combined draws and
// the four older single-kind draws (each draws at once).

#include <string_view>

#include "gacha/gacha_offers.h"

namespace catcorp {

enum class StoreDrawKind { Class, Scout, Combined, SingleKind };

struct StoreDrawEntry {
    StoreDrawKind kind;
    GachaClass gachaClass;   // the class and combined entries' class
    std::string_view which;  // the single-kind draw's name (GachaOffers::SingleKindGacha)
    std::string_view picture;
    std::string_view titleKey;
    std::string_view infoKey;
};

inline constexpr StoreDrawEntry kStoreDraws[] = {
    {StoreDrawKind::Class, GachaClass::Normal, "", "Common/icon-ticket-normal",
     "store_class_normal", "store_class_cards"},
    {StoreDrawKind::Class, GachaClass::Business, "", "Common/icon-ticket-business",
     "store_class_business", "store_class_cards"},
    {StoreDrawKind::Class, GachaClass::First, "", "Common/icon-ticket-firstclass",
     "store_class_first", "store_class_cards"},
    {StoreDrawKind::Scout, GachaClass::Normal, "", "Common/icon-ticket-freescout",
     "store_scout_title", "store_scout_row_info"},
    {StoreDrawKind::Combined, GachaClass::Normal, "", "gacha-result/gacha-card-back",
     "store_combined_row", "store_combined_info"},
    {StoreDrawKind::Combined, GachaClass::Business, "", "gacha-result/gacha-card-back",
     "store_combined_row", "store_combined_info"},
    {StoreDrawKind::Combined, GachaClass::First, "", "gacha-result/gacha-card-back",
     "store_combined_row", "store_combined_info"},
    {StoreDrawKind::SingleKind, GachaClass::Normal, "rare_coin", "gacha-result/gacha-card-rare",
     "store_single_rare", "store_single_rare_coin"},
    {StoreDrawKind::SingleKind, GachaClass::Normal, "rare_dia", "gacha-result/gacha-card-rare",
     "store_single_rare", "store_single_rare_dia"},
    {StoreDrawKind::SingleKind, GachaClass::Normal, "premium", "gacha-result/gacha-card-premium",
     "store_single_premium", "store_single_any"},
    {StoreDrawKind::SingleKind, GachaClass::Normal, "normal", "gacha-result/gacha-card-normal",
     "store_single_normal", "store_single_any"},
};

}  // namespace catcorp
