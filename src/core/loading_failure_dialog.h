#pragma once

// The loading road stopped (no login, no saved game, no time sync): try again, or leave.

#include <string>

#include "core/message.h"

namespace catcorp {

class ServerLogin;

inline constexpr const char* kLoadingFailPanel = "LoadingFailPanel";

// `messageKey` names what went wrong; empty: the general text.
Message LoadingFailureDialog(ServerLogin& login, const std::string& messageKey);

}  // namespace catcorp
