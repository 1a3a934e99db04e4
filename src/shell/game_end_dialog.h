#pragma once

// The game-end dialog of the back key: quit, or stay.

#include <string_view>

#include "core/message.h"

namespace catcorp {

class GameManager;

inline constexpr std::string_view kGameEndModal = "GameEndModal";

Message GameEndDialog(GameManager& game);

}  // namespace catcorp
