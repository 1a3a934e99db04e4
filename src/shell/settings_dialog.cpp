/*
 * Builds the settings dialog once and fills in its login-dependent parts on every refresh. Build
 * has to come first, because refresh writes through the node and text pointers it stores without
 * checking them. Presses go out to the shared login and button handlers.
 */
#include "shell/settings_dialog.h"

#include "core/server_login.h"
#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/button_click.h"

namespace catcorp {

void SettingsDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 900});
    ui::Label(box, "Title", {0.5f, 0.88f}, {800, 90}, "settings_title", 48).setBold(true);
    id_ = &ui::Label(box, "IdText", {0.5f, 0.71f}, {800, 70}, "ID : ", 32, true);
    account_ = &ui::Label(box, "AccountText", {0.5f, 0.61f}, {800, 70}, "", 32, true);
    // An account name can be long: it stays on one line and shrinks instead of wrapping.
    account_->setWrap(false);
    account_->setAutoSize(24);
    linkButton_ =
        &ui::MakeButton(box, "AccountLinkBtn", {0.5f, 0.43f}, {560, 140}, "Common/btn-bg02",
                        "btn_account_link", [this] { ctx_.login.GoogleMergeModalShow(); })
             .node();
    // In the link button's place once the game is linked: a plain word, nothing to press.
    linked_ = &ui::Label(box, "LinkedText", {0.5f, 0.43f}, {560, 100}, "settings_linked", 40);
    linked_->setBold(true);
    ui::MakeButton(box, "CloseBtn", {0.5f, 0.15f}, {400, 140}, "Common/btn-bg01", "btn_close",
                   [this] { ctx_.buttons.SettingClose(); });
}

void SettingsDialog::refresh() {
    id_->setLiteral("ID : " + ctx_.login.ServerLoginId);
    const bool linked = ctx_.login.IsAccountLinked();
    const std::string name = ctx_.login.LinkedAccountName();
    // The button and the word share the anchor {0.5, 0.43}, so exactly one of them may be active.
    linkButton_->setActive(!linked);
    linked_->node().setActive(linked);
    // A linked account without a name hides this row, so no earlier name stays on view.
    account_->node().setActive(linked && !name.empty());
    if (linked && !name.empty()) {
        account_->setKey("settings_account", {name});
    }
}

}  // namespace catcorp
