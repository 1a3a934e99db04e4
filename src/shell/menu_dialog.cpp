#include "shell/menu_dialog.h"

#include "core/ui_kit.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/button_click.h"

namespace catcorp {

void MenuDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 760});
    ui::Label(box, "Title", {0.5f, 0.87f}, {800, 90}, "btn_menu", 48).setBold(true);
    // One tile a screen: its icon over its name.
    Node& settings = ui::Place(box, "SettingBtn", {0.5f, 0.52f}, {260, 260});
    ui::MakeButton(settings, "Button", {0.5f, 0.6f}, {180, 180}, "Common/btn-round01", "",
                   [this] { ctx_.buttons.SettingClick(); });
    ui::Picture(ui::Place(settings, "Icon", {0.5f, 0.6f}, {110, 110}), "Common/icon-settings")
        .setRaycastTarget(false);
    ui::Label(settings, "Label", {0.5f, 0.08f}, {260, 56}, "settings_title", 34).setBold(true);
    ui::MakeButton(box, "CloseBtn", {0.5f, 0.14f}, {400, 130}, "Common/btn-bg01", "btn_close",
                   [this] { ctx_.buttons.MenuModalClose(); });
}

}  // namespace catcorp
