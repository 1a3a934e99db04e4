/*
 * Builds a message whose one button quits the game; that button keeps a reference to login, so
 * login must outlive the message.
 */
#include "core/update_dialog.h"

#include "core/server_login.h"

namespace catcorp {

Message UpdateDialog(ServerLogin& login, const std::string& required,
                     const std::string& installed) {
    Message m;
    m.name = kUpdateDialog;
    m.titleKey = "update_title";
    m.bodyKey = "update_message";
    m.bodyArgs = {required, installed};
    m.buttons = {{"btn_exit", [&login] { login.ApplicationExit(); }, false}};
    return m;
}

}  // namespace catcorp
