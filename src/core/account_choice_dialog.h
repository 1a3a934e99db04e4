#pragma once

// The account being linked already holds a company: carry on with it on this device, write
// the running game over it, or leave the link for now (the game stays the guest's).

#include <string>

#include "core/message.h"

namespace catcorp {

class ServerLogin;

inline constexpr const char* kAccountChoiceDialog = "AccountChoiceDialog";

// `companyName`: the linked account's company as the player will read it.
Message AccountChoiceDialog(ServerLogin& login, const std::string& companyName);

}  // namespace catcorp
