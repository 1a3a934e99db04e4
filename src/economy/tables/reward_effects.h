#pragma once

// The reward animation's effects: the kind a reward names, and the picture that pops up for it.

#include <string_view>

namespace catcorp {

struct RewardEffect {
    std::string_view kind;
    std::string_view picture;
};

inline constexpr RewardEffect kRewardEffects[] = {
    {"coin", "Reward/item-coin"},
    {"dia", "Reward/item-dia"},
    {"can", "Reward/item-can"},
    {"construct", "Reward/item-construct"},
    {"normal_card", "Reward/item-normal"},
    {"business_card", "Reward/item-business"},
    {"first_card", "Reward/item-firstclass"},
    {"scout_card", "Reward/item-freescout"},
    {"item-1", "Reward/item-item1"},
    {"item-2", "Reward/item-item2"},
    {"item-3", "Reward/item-item3"},
    {"item-4", "Reward/item-item4"},
    {"item-5", "Reward/item-item5"},
    {"item-6", "Reward/item-item6"},
};

}  // namespace catcorp
