/*
 * Builds the play screen's menu box: a title, a row of three icon tiles and a close button, with
 * the presses passed on to the shared ButtonClick.
 */
#include "shell/menu_dialog.h"

#include <functional>
#include <string>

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
    auto tile = [&box](const std::string& name, Vec2 anchor, const std::string& icon,
                       const std::string& labelKey, std::function<void()> onClick) {
        Node& t = ui::Place(box, name, anchor, {260, 260});
        ui::MakeButton(t, "Button", {0.5f, 0.6f}, {180, 180}, "Common/btn-round01", "",
                       std::move(onClick));
        // The icon lies over the middle of its button, 110 units across on 180, so it must let
        // presses through or the centre of the tile would not respond.
        ui::Picture(ui::Place(t, "Icon", {0.5f, 0.6f}, {110, 110}), icon).setRaycastTarget(false);
        ui::Label(t, "Label", {0.5f, 0.08f}, {260, 56}, labelKey, 34).setBold(true);
    };
    // The tiles' anchors are 0.32 apart, 288 units in a box 900 wide, which leaves 28 between
    // tiles 260 wide.
    tile("SettingBtn", {0.18f, 0.52f}, "Common/icon-settings", "settings_title",
         [this] { ctx_.buttons.SettingClick(); });
    tile("CollectionBtn", {0.5f, 0.52f}, "Common/icon-book", "book_title",
         [this] { ctx_.buttons.CollectionEnter(); });
    tile("WorldMapBtn", {0.82f, 0.52f}, "Common/icon-worldmap", "worldmap_title",
         [this] { ctx_.buttons.WorldMapBtnClick(); });
    ui::MakeButton(box, "CloseBtn", {0.5f, 0.14f}, {400, 130}, "Common/btn-bg01", "btn_close",
                   [this] { ctx_.buttons.MenuModalClose(); });
}

}  // namespace catcorp
