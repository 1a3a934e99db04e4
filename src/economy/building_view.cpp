/*
 * Builds the office building out of world sprites and switches the camera between a far view of
 * the whole building and a near view of its floors. build() creates the nodes once; ShowBuilding()
 * and SetMap() then place them and swap their pictures, and refresh() shows the storeys that the
 * company level has reached. The tap, the pinch, the wheel and ReturnScreen() change the view
 * through CameraZoomClick(), which keeps the visible nodes, the camera and CameraCondition in
 * step.
 */
#include "economy/building_view.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "economy/tables/buildings.h"
#include "platform/engine.h"
#include "platform/scene/collider.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "shell/audio_player.h"
#include "shell/camera_drag.h"
#include "shell/camera_zoom.h"
#include "shell/dialog_stack.h"
#include "shell/frame_step.h"
#include "shell/play_screen.h"

namespace catcorp {
namespace {

// Floor k of a building (0 the lowest) is centred at kLowestFloorY + kFloorHeight * k.
constexpr float kLowestFloorY = -7.5f;
// This equals the height of a window or floor sprite, so neighbours meet without a gap: floors 0,
// 1 and 2 are centred at -7.5, -6.39 and -5.28.
constexpr float kFloorHeight = 1.11f;

}  // namespace

BuildingView::BuildingView(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}

BuildingView::~BuildingView() = default;

void BuildingView::build(Node& /*interfaceRoot*/) {
    world_ = &ctx_.engine.scene().world().createChild("Building");
    root_ = world_;
    // The map is drawn 16 x 30 units (25 of scene and its sky and ground going on above and
    // below); drawn a sixteenth wider, it also covers the wider view of a 4:3 tablet zoomed out.
    map_ = &world_->createChild("Map");
    map_->add<Sprite>("World/main/map", Vec2{17.0f, 30.0f});
    exterior_ = &world_->createChild("Exterior");
    exterior_->add<Sprite>("World/main/exterior", Vec2{3.6f, 8.2f});
    // A tap on the whole building zooms in on its floors.
    exterior_->add<BoxCollider2D>(Vec2{3.6f, 8.2f});
    exterior_->setTag("Building");
    ctx_.frame.onTap("Building", [this](Node&) {
        // CameraZoomClick is a toggle, so without this test a tap that arrived while zoomed in
        // would zoom back out.
        if (ctx_.gm.CameraCondition == 0) {
            CameraZoomClick();
        }
    });
    windows_ = &world_->createChild("Windows");
    floors_ = &world_->createChild("Floors");
    for (int k = 0; k < kFloorsPerBuilding; ++k) {
        Node& window = windows_->createChild("Window" + std::to_string(k + 1));
        window.add<Sprite>("World/main/window" + std::to_string(k + 1), Vec2{3.0f, 1.11f});
        Node& floor = floors_->createChild("Floor" + std::to_string(k + 1));
        floor.add<Sprite>("World/main/floor" + std::to_string(k + 1), Vec2{3.0f, 1.11f});
    }
    floors_->setActive(false);
    // ShowBuilding and SetMap use the nodes made above, so they cannot come earlier; they also
    // replace the "main" pictures given at creation when WhereMap names another building.
    ShowBuilding(ctx_.gm.WhereMap);
    SetMap(ctx_.gm.WhereMap);
    Camera& camera = ctx_.engine.camera();
    camera.setOrthographicSize(kZoomedOutSize);
    camera.setPosition(Vec3{0.0f, 0.0f, -10.0f});
    cameraDrag_ = std::make_unique<CameraDrag>(ctx_.engine, ctx_.gm);
    auto toggle = [this] {
        CameraZoomClick();
        // The zoom button shows the sight it leads to.
        ctx_.view.Refresh("PlayScreen");
    };
    pinchZoom_ = std::make_unique<PinchZoom>(ctx_, toggle);
    wheelZoom_ = std::make_unique<ZoomInOut>(ctx_, toggle);

    EventBus& events = ctx_.gm.events();
    // A new login starts at the main building again.
    subscriptions_.push_back(events.subscribe<AccountLoaded>([this](const auto&) {
        if (shown_ != ctx_.gm.WhereMap) {
            ShowBuilding(ctx_.gm.WhereMap);
            SetMap(ctx_.gm.WhereMap);
            Camera& camera = ctx_.engine.camera();
            const Vec3 at = camera.position();
            // Only x moves to the new building; y, z and the zoom stay, so a login that changes
            // the building keeps the current view.
            camera.setPosition(Vec3{BuildingAt(ctx_.gm.WhereMap).zoomX, at.y, at.z});
        }
        // Runs even when the building is unchanged, because the loaded account can have another
        // company level.
        refresh();
    }));
    subscriptions_.push_back(events.subscribe<CompanyLevelUp>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<FloorBuilt>([this](const auto&) { refresh(); }));
}

// Switches the storeys one by one and leaves their parents windows_ and floors_ alone. Which of
// those two groups is visible belongs to the zoom, so a level-up does not change the view.
void BuildingView::refresh() {
    const int floors = BuiltFloors(BuildingAt(shown_), ctx_.gm.CompanyLevel);
    for (int k = 0; k < kFloorsPerBuilding; ++k) {
        windows_->child(static_cast<std::size_t>(k))->setActive(k < floors);
        floors_->child(static_cast<std::size_t>(k))->setActive(k < floors);
    }
}

void BuildingView::ShowBuilding(std::string_view where) {
    const BuildingPlace& b = BuildingAt(where);
    // The name comes from the table row and not from the argument, so the picture folder, the
    // position and shown_ all describe the same row.
    shown_ = std::string(b.where);
    const std::string art = "World/" + shown_ + "/";
    // The floors' centre line sits a little left of the building's, under its desks.
    const float floorX = b.zoomX - 0.1f;
    exterior_->setPosition(Vec2{floorX, -4.55f});
    exterior_->get<Sprite>()->setResource(art + "exterior");
    // The nodes are reused, so pointers from floorOfLevel and windowOfLevel stay valid across a
    // move, but they then stand for levels of the new building.
    for (int k = 0; k < kFloorsPerBuilding; ++k) {
        const Vec2 at{floorX, kLowestFloorY + kFloorHeight * static_cast<float>(k)};
        const std::string n = std::to_string(k + 1);
        Node& window = *windows_->child(static_cast<std::size_t>(k));
        window.setPosition(at);
        window.get<Sprite>()->setResource(art + "window" + n);
        Node& floor = *floors_->child(static_cast<std::size_t>(k));
        floor.setPosition(at);
        floor.get<Sprite>()->setResource(art + "floor" + n);
    }
    // The number of built floors depends on shown_, so it is worked out again for the new
    // building.
    refresh();
}

void BuildingView::SetMap(std::string_view where) {
    if (where.empty()) {
        map_->setActive(false);
        return;
    }
    const BuildingPlace& b = BuildingAt(where);
    map_->setPosition(Vec2{b.zoomX, 0.0f});
    map_->get<Sprite>()->setResource("World/" + std::string(b.where) + "/map");
    map_->setActive(true);
}

// Turns a company level into a child index by taking off the building's first level: with a first
// level of 11, level 13 gives index 2. Levels below the first or past the last storey give null,
// so callers must check.
Node* BuildingView::floorOfLevel(int level) const {
    const int k = level - BuildingAt(shown_).firstLevel;
    return k >= 0 && k < kFloorsPerBuilding ? floors_->child(static_cast<std::size_t>(k)) : nullptr;
}

Node* BuildingView::windowOfLevel(int level) const {
    const int k = level - BuildingAt(shown_).firstLevel;
    return k >= 0 && k < kFloorsPerBuilding ? windows_->child(static_cast<std::size_t>(k))
                                            : nullptr;
}

void BuildingView::CameraZoomClick() {
    ctx_.dialogs.BtnClickBlock();
    GameManager& gm = ctx_.gm;
    const float offset = BuildingAt(gm.WhereMap).zoomX;
    Camera& camera = ctx_.engine.camera();
    if (gm.CameraCondition == 0) {
        windows_->setActive(false);
        floors_->setActive(true);
        exterior_->setActive(false);
        camera.setOrthographicSize(kZoomedInSize);
        gm.CameraCondition = 2;
        gm.CameraVerticalScrollActivate();
        camera.setPosition(Vec3{offset, -6.85f, -10.0f});
    } else {
        gm.CameraVerticalScrollDeactive();
        floors_->setActive(false);
        windows_->setActive(true);
        exterior_->setActive(true);
        camera.setOrthographicSize(kZoomedOutSize);
        gm.CameraCondition = 0;
        camera.setPosition(Vec3{offset, 0.0f, -10.0f});
    }
    // The zoom button shows the way back.
    ctx_.view.Refresh(PlayScreen::kName);
}

// Forces the far view whatever the view was: any value but 0 sends CameraZoomClick into its
// zoom-out branch. The camera position here must come after that call, which puts the camera at
// zoomX and height 0.
void BuildingView::ReturnScreen() {
    ctx_.dialogs.BtnClickBlock();
    ctx_.gm.CameraCondition = 1;
    CameraZoomClick();
    ctx_.gm.MainBGM->playBuildingTrack(ctx_.gm.WhereMap);
    ctx_.engine.camera().setPosition(Vec3{BuildingAt(ctx_.gm.WhereMap).returnX, -0.3f, -10.0f});
}

void BuildingView::SetExteriorShown(bool shown) {
    // A request to show that comes while zoomed in is not remembered; the zoom-out in
    // CameraZoomClick turns the exterior on by itself.
    exterior_->setActive(shown && ctx_.gm.CameraCondition == 0);
}

}  // namespace catcorp
