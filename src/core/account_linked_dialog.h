#pragma once

// The game was linked to an account: a short word that it worked, and to which account (the
// player id shown in the settings changes with it).

#include <string>

#include "core/message.h"

namespace catcorp {

inline constexpr const char* kAccountLinkedDialog = "AccountLinkedDialog";

// `accountName`: the account signed in to; empty when the sign-in did not say.
Message AccountLinkedDialog(const std::string& accountName);

}  // namespace catcorp
