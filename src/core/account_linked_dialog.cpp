/*
 * Builds the message that confirms the link, choosing a text without a name when the account name
 * is empty.
 */
#include "core/account_linked_dialog.h"

namespace catcorp {

Message AccountLinkedDialog(const std::string& accountName) {
    Message m;
    m.name = kAccountLinkedDialog;
    if (accountName.empty()) {
        m.bodyKey = "account_linked";
    } else {
        m.bodyKey = "account_linked_named";
        m.bodyArgs = {accountName};
    }
    m.buttons = {{"btn_ok", {}, true}};
    return m;
}

}  // namespace catcorp
