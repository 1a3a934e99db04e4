#pragma once

// The account being linked already holds a company: carry on with it on this device, or write
// the running game over it.

#include <string>

#include "core/message.h"

namespace catcorp {

class ServerLogin;

inline constexpr const char* kAccountChoiceDialog = "AccountChoiceDialog";

// `companyName`: the linked account's company as the player will read it.
Message AccountChoiceDialog(ServerLogin& login, const std::string& companyName);

}  // namespace catcorp
