#pragma once

// The dialogs of the company's growth, by the names the logic, the back key and the scripts use,
// and the not-enough-cats message.

#include "core/message.h"

namespace catcorp {

inline constexpr const char* kLevelUpModal = "LevelUpModal";
inline constexpr const char* kLevelUpSuccessModal = "LevelUpSuccessModal";
inline constexpr const char* kImmediateModal = "ImmediateModal";
inline constexpr const char* kShortCatModal = "ShortCatModal";

// The level-up from `level` needs more cats than the company has.
Message NotEnoughCatsDialog(int level, int cats);

}  // namespace catcorp
