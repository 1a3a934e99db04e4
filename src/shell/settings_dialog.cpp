#include "shell/settings_dialog.h"

#include "core/server_login.h"
#include "core/ui_kit.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/button_click.h"

namespace catcorp {

void SettingsDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 900});
    ui::Label(box, "Title", {0.5f, 0.88f}, {800, 90}, "settings_title", 48).setBold(true);
    id_ = &ui::Label(box, "IdText", {0.5f, 0.68f}, {800, 80}, "ID : ", 32, true);
    ui::MakeButton(box, "AccountLinkBtn", {0.5f, 0.45f}, {560, 140}, "Common/btn-bg02",
                   "btn_account_link", [this] { ctx_.login.GoogleMergeModalShow(); });
    ui::MakeButton(box, "CloseBtn", {0.5f, 0.15f}, {400, 140}, "Common/btn-bg01", "btn_close",
                   [this] { ctx_.buttons.SettingClose(); });
}

void SettingsDialog::refresh() {
    id_->setLiteral("ID : " + ctx_.login.ServerLoginId);
}

}  // namespace catcorp
