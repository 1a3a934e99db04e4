/*
 * Builds the message that offers the link; its buttons hold the login by reference, so it must
 * outlive the message.
 */
#include "core/account_link_dialog.h"

#include "core/server_login.h"

namespace catcorp {

Message AccountLinkDialog(ServerLogin& login) {
    Message m;
    m.name = kMergeDialog;
    m.bodyKey = "account_link_message";
    m.buttons = {{"btn_confirm", [&login] { login.GoogleLoginMerge(); }, true},
                 {"btn_close", [&login] { login.GoogleMergeModalClose(); }, false}};
    return m;
}

}  // namespace catcorp
