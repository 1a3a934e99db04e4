/*
 * Builds the failure message with restart as the main button; the buttons hold `login` by
 * reference, so it must outlive the message.
 */
#include "core/loading_failure_dialog.h"

#include "core/server_login.h"

namespace catcorp {

Message LoadingFailureDialog(ServerLogin& login, const std::string& messageKey) {
    Message m;
    m.name = kLoadingFailPanel;
    m.bodyKey = messageKey.empty() ? "loading_failed" : messageKey;
    m.buttons = {{"btn_restart", [&login] { login.RestartBtnClick(); }, true},
                 {"btn_exit", [&login] { login.ApplicationExit(); }, false}};
    return m;
}

}  // namespace catcorp
