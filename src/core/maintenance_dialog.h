#pragma once

// The service is down for maintenance: this run ends here.

#include <string>

#include "core/message.h"

namespace catcorp {

class ServerLogin;

inline constexpr const char* kMaintenanceDialog = "MaintenanceDialog";

// `endText`: when the maintenance ends, as shown; empty when the server did not say.
Message MaintenanceDialog(ServerLogin& login, const std::string& endText);

}  // namespace catcorp
