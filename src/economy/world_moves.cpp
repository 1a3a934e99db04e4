/*
 * Carries out a move between buildings: the name is looked up once, and the loading cover, the
 * stored map name, the building view and the camera are then set from that one row.
 */
#include "economy/world_moves.h"

#include <string>

#include "core/game_manager.h"
#include "economy/building_view.h"
#include "economy/map_cover.h"
#include "economy/tables/buildings.h"
#include "platform/engine.h"
#include "shell/dialog_stack.h"
#include "shell/panel.h"

namespace catcorp {

void MoveToBuilding(PanelContext& context, std::string_view where) {
    GameManager& gm = context.gm;
    const BuildingPlace& b = BuildingAt(where);
    context.dialogs.BtnClickBlock();
    if (auto* cover = context.dialogs.get<CatLoadingPanel>(CatLoadingPanel::kName)) {
        cover->MapGenerate(b.where, true);
    }
    // Takes the table's name, not the argument: an unknown `where` has become "main" by now, and
    // the stored name has to match the building shown.
    gm.WhereMap = std::string(b.where);
    auto* building = context.dialogs.get<BuildingView>(BuildingView::kName);
    if (building != nullptr) {
        building->ShowBuilding(b.where);
    }
    Camera& camera = context.engine.camera();
    camera.setOrthographicSize(BuildingView::kZoomedOutSize);
    // Uses returnX, not zoomX: for "sea" the camera stands at 60.0, not 59.7.
    camera.setPosition(Vec3{b.returnX, -0.3f, -10.0f});
    gm.CameraCondition = 1;
    if (building != nullptr) {
        building->CameraZoomClick();  // zooms out on the building just reached
    }
}

}  // namespace catcorp
