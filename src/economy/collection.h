#pragma once

// The names of the collection's screens, which the logic shows and the shell builds: the
// settlement dialog, the coin-collect panel with its count-up, and the reward animation.

#include <string_view>

namespace catcorp {

inline constexpr std::string_view kCalculateModal = "CalculateModal";
inline constexpr std::string_view kCoinCollectPanel = "CoinCollectPanel";
inline constexpr std::string_view kRewardAnimation = "RewardAnimation";
inline constexpr std::string_view kCollectButton = "CollectBtn";

// The salary is stacked for at most this long between two collections (eight hours).
inline constexpr double kStackCapSeconds = 28800;
// The collect button's cool-down, and its length while the tutorial runs.
inline constexpr float kCollectCooldownSeconds = 60;
inline constexpr float kTutorialCollectCooldownSeconds = 3;

}  // namespace catcorp
