#pragma once

// The player closed the account sign-in at the launch of a linked game: nothing failed, so
// nothing is blamed; they sign in again, or start on this device's guest account.

#include "core/message.h"

namespace catcorp {

class ServerLogin;

inline constexpr const char* kSignInCancelledDialog = "SignInCancelledDialog";

Message SignInCancelledDialog(ServerLogin& login);

}  // namespace catcorp
