/*
 * Builds the message whose three buttons call back into the login; they hold it by reference, so
 * it must outlive the message.
 */
#include "core/account_choice_dialog.h"

#include "core/server_login.h"

namespace catcorp {

Message AccountChoiceDialog(ServerLogin& login, const std::string& companyName) {
    Message m;
    m.name = kAccountChoiceDialog;
    m.bodyKey = "account_choice_message";
    m.bodyArgs = {companyName};
    m.stackButtons = true;
    // A second press does nothing: each of the three handlers returns once the pending player is
    // cleared.
    m.buttons = {{"account_choice_load", [&login] { login.MergeLoadAccount(); }, true},
                 {"account_choice_overwrite", [&login] { login.MergeOverwriteAccount(); }, false},
                 {"btn_cancel", [&login] { login.MergeCancel(); }, false}};
    return m;
}

}  // namespace catcorp
