/*
 * Builds a message whose two buttons call back into the ServerLogin by reference, so that object
 * must outlive the message.
 */
#include "core/sign_in_cancelled_dialog.h"

#include "core/server_login.h"

namespace catcorp {

Message SignInCancelledDialog(ServerLogin& login) {
    Message m;
    m.name = kSignInCancelledDialog;
    m.bodyKey = "signin_cancelled_message";
    m.buttons = {{"btn_signin_again", [&login] { login.GoogleLogin(""); }, true},
                 {"btn_guest_start", [&login] { login.GuestLogin(); }, false}};
    return m;
}

}  // namespace catcorp
