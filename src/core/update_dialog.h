#pragma once

// The server asks for a newer version of the game: this run ends here.

#include <string>

#include "core/message.h"

namespace catcorp {

class ServerLogin;

inline constexpr const char* kUpdateDialog = "UpdateDialog";

Message UpdateDialog(ServerLogin& login, const std::string& required, const std::string& installed);

}  // namespace catcorp
