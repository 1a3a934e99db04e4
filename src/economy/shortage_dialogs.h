#pragma once

// The not-enough dialogs: nothing was spent, and the player is told what is short.

#include <string>

#include "core/message.h"

namespace catcorp {

inline constexpr const char* kShortCoinModal = "ShortCoinModal";
inline constexpr const char* kShortDiaModal = "ShortDiaModal";

// `is_kind`: "company" (the company level-up), "minigame" (the mini-game's fee) or "".
Message ShortCoinDialog(const std::string& is_kind);
// `is_kind`: "shop" (a purchase in the store) or "".
Message ShortDiaDialog(const std::string& is_kind);

}  // namespace catcorp
