#pragma once

// Linking this game to an account, asked from the settings: sign in, or not now.

#include <string>

#include "core/message.h"

namespace catcorp {

class ServerLogin;

inline constexpr const char* kMergeDialog = "MergeDialog";

Message AccountLinkDialog(ServerLogin& login);

}  // namespace catcorp
