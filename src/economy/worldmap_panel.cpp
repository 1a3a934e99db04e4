/*
 * Draws the world map and answers its buttons. build() makes a button for each row of
 * kWorldmapButtons and keeps its parts in entries_ at the same index. MapActivate() sets which
 * entries are open from the company level, and press() and unlocked() read that flag. An open
 * button hands the move over to ButtonClick, while a locked one shows a dialog. build() has to run
 * before MapActivate(), which uses the pointers stored there.
 */
#include "economy/worldmap_panel.h"

#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "economy/tables/buildings.h"
#include "economy/tables/worldmap_buttons.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/button_click.h"
#include "shell/dialog_stack.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

// A locked building's picture is dimmed; an open one shows as drawn.
constexpr Color kOpenTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kLockedTint{0.55f, 0.55f, 0.6f, 1.0f};
constexpr Vec2 kButtonSize{380, 290};

}  // namespace

Message NextMapFailDialog(int unlockLevel) {
    Message m;
    m.name = kNextMapFailModal;
    m.titleKey = "worldmap_locked_title";
    m.bodyKey = "worldmap_locked_body";
    // The level goes into the body text as an argument, "6" for the jungle.
    m.bodyArgs = {std::to_string(unlockLevel)};
    m.buttons = {{"btn_ok", {}, true}};
    return m;
}

void Worldmap::build(Node& parent) {
    Node& panel = makeLayer(parent);
    ui::Picture(panel, "Worldmap/background");
    ui::Label(panel, "Title", {0.5f, 0.955f}, {600, 90}, "worldmap_title", 52).setBold(true);
    ui::MakeButton(panel, "BackBtn", {0.09f, 0.955f}, {120, 120}, "Common/btn-back", "",
                   [this] { ctx_.buttons.WorldMapClose(); });
    for (std::size_t i = 0; i < std::size(kWorldmapButtons); ++i) {
        const WorldmapButton& place = kWorldmapButtons[i];
        // entries_ has five places, one for each table row, so a longer table needs a larger
        // array.
        Entry& e = entries_[i];
        const std::string where(place.where);
        e.button = &ui::MakeButton(panel, std::string(place.node), place.anchor, kButtonSize,
                                   "Worldmap/btn-" + where, "", [this, i] { press(i); });
        Node& node = e.button->node();
        e.picture = node.get<Image>();
        // The building's name on a paper strip along the bottom of its picture.
        Node& plate = ui::Place(node, "NamePlate", {0.5f, 0.04f}, {300, 76});
        // Like the lock and the lights, the plate is no raycast target, so a press on it is left
        // to the button it lies on.
        ui::Picture(plate, "Common/counter-bg").setRaycastTarget(false);
        Text& name =
            ui::Label(plate, "Name", {0.5f, 0.5f}, {280, 70}, std::string(place.nameKey), 38);
        name.setBold(true);
        name.setWrap(false);
        name.setAutoSize(24);
        e.lock = &ui::Place(node, "Lock", {0.5f, 0.55f}, {100, 100});
        ui::Picture(*e.lock, "Worldmap/lock").setRaycastTarget(false);
        e.lights = &ui::Place(node, "Lights", {0.5f, 0.5f}, kButtonSize);
        for (int k = 0; k < place.decorations; ++k) {
            // Spread over the top of the picture, as lights coming on around the building.
            const float t = place.decorations == 1 ? 0.5f : k / float(place.decorations - 1);
            // With six lights t runs 0, 0.2 and so on to 1, and x goes from 0.12 to 0.88. A single
            // light gets t = 0.5, which also avoids a division by zero.
            const float x = 0.12f + 0.76f * t;
            // The row dips in the middle: y is 0.86 at both ends and about 0.74 at t = 0.5.
            const float y = 0.86f - 0.12f * std::sin(t * 3.14159f);
            Node& light = ui::Place(*e.lights, "Light" + std::to_string(k + 1), {x, y}, {48, 48});
            ui::Picture(light, "Common/sparkle").setRaycastTarget(false);
        }
    }
    // Gives each entry a definite state from the start: at level 1 only the main building is open,
    // as the next one needs level 6.
    MapActivate(1);
}

void Worldmap::MapActivate(int level) {
    for (std::size_t i = 0; i < std::size(kWorldmapButtons); ++i) {
        Entry& e = entries_[i];
        const BuildingPlace& b = BuildingAt(kWorldmapButtons[i].where);
        // Worked out afresh on each call, so a lower level locks buildings again.
        e.open = level >= b.unlockLevel;
        e.picture->setColor(e.open ? kOpenTint : kLockedTint);
        e.lock->setActive(!e.open);
        e.lights->setActive(e.open);
    }
}

bool Worldmap::unlocked(std::string_view where) const {
    for (std::size_t i = 0; i < std::size(kWorldmapButtons); ++i) {
        if (kWorldmapButtons[i].where == where) {
            return entries_[i].open;
        }
    }
    // An unknown name counts as locked, unlike in BuildingAt(), which answers with the main
    // building.
    return false;
}

void Worldmap::press(std::size_t index) {
    const WorldmapButton& place = kWorldmapButtons[index];
    if (!entries_[index].open) {
        ctx_.gm.SoundEffectPlayer_->ClickOPen();
        ctx_.dialogs.showMessage(NextMapFailDialog(BuildingAt(place.where).unlockLevel));
        return;
    }
    ButtonClick& b = ctx_.buttons;
    if (place.where == "main") {
        b.MoveMainMap();
    } else if (place.where == "jungle") {
        b.MoveJungleMap();
    } else if (place.where == "sea") {
        b.MoveSeaMap();
    } else if (place.where == "forest") {
        b.MoveFoggyForestMap();
    } else {
        // A name not matched above lands here; in the present table that is only "space".
        b.MoveSpaceMap();
    }
}

bool Worldmap::back() {
    ctx_.buttons.WorldMapClose();
    return true;
}

}  // namespace catcorp
