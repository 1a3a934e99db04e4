#pragma once

// Said at quit when saves have not reached the server: they are kept on the device and sent
// at the next start, so the player knows the progress is not lost.

#include <functional>

#include "core/message.h"

namespace catcorp {

inline constexpr const char* kSavesWaitingDialog = "SavesWaitingDialog";

// `quit` runs when the player has read it.
Message SavesWaitingDialog(std::function<void()> quit);

}  // namespace catcorp
