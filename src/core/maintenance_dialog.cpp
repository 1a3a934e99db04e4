/*
 * Builds the maintenance message, whose only button leaves the application. That button holds
 * `login` by reference, so `login` must outlive the message.
 */
#include "core/maintenance_dialog.h"

#include "core/server_login.h"

namespace catcorp {

Message MaintenanceDialog(ServerLogin& login, const std::string& endText) {
    Message m;
    m.name = kMaintenanceDialog;
    m.titleKey = "maintenance_title";
    if (endText.empty()) {
        m.bodyKey = "maintenance_message_open";
    } else {
        m.bodyKey = "maintenance_message";
        m.bodyArgs = {endText};
    }
    m.buttons = {{"btn_exit", [&login] { login.ApplicationExit(); }, false}};
    return m;
}

}  // namespace catcorp
