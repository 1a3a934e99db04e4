#include "economy/building_view.h"
#include "shell/audio_player.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "economy/company_rules.h"
#include "economy/tables/buildings.h"
#include "platform/engine.h"
#include "platform/scene/collider.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "shell/camera_drag.h"
#include "shell/camera_zoom.h"
#include "shell/dialog_stack.h"
#include "shell/frame_step.h"
#include "shell/play_screen.h"

namespace catcorp {
namespace {

constexpr int kFloorsShown = kTopCompanyLevel;

}  // namespace

BuildingView::BuildingView(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}

BuildingView::~BuildingView() = default;

void BuildingView::build(Node& /*interfaceRoot*/) {
    world_ = &ctx_.engine.scene().world().createChild("Building");
    root_ = world_;
    // The map is drawn 16 x 30 units (25 of scene and its sky and ground going on above and
    // below); drawn a sixteenth wider, it also covers the wider view of a 4:3 tablet zoomed out.
    Node& map = world_->createChild("Map");
    map.add<Sprite>("World/main/map", Vec2{17.0f, 30.0f});
    exterior_ = &world_->createChild("Exterior");
    exterior_->setPosition(Vec2{-0.1f, -4.55f});
    exterior_->add<Sprite>("World/main/exterior", Vec2{3.6f, 8.2f});
    // A tap on the whole building zooms in on its floors.
    exterior_->add<BoxCollider2D>(Vec2{3.6f, 8.2f});
    exterior_->setTag("Building");
    ctx_.frame.onTap("Building", [this](Node&) {
        if (ctx_.gm.CameraCondition == 0) {
            CameraZoomClick();
        }
    });
    windows_ = &world_->createChild("Windows");
    floors_ = &world_->createChild("Floors");
    // One floor a company level, six to a building, each building's own art.
    for (int level = 1; level <= kFloorsShown; ++level) {
        const Vec2 at = FloorCentre(level);
        const std::string where(kBuildings[(level - 1) / kFloorsPerBuilding].where);
        const std::string k = std::to_string((level - 1) % kFloorsPerBuilding + 1);
        Node& window = windows_->createChild("Window" + std::to_string(level));
        window.setPosition(at);
        window.add<Sprite>("World/" + where + "/window" + k, Vec2{3.0f, 1.11f});
        Node& floor = floors_->createChild("Floor" + std::to_string(level));
        floor.setPosition(at);
        floor.add<Sprite>("World/" + where + "/floor" + k, Vec2{3.0f, 1.11f});
    }
    floors_->setActive(false);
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
    subscriptions_.push_back(events.subscribe<AccountLoaded>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<CompanyLevelUp>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<FloorBuilt>([this](const auto&) { refresh(); }));
}

void BuildingView::refresh() {
    const int floors = std::clamp(ctx_.gm.CompanyLevel, 1, kFloorsShown);
    for (int k = 0; k < kFloorsShown; ++k) {
        windows_->child(static_cast<std::size_t>(k))->setActive(k < floors);
        floors_->child(static_cast<std::size_t>(k))->setActive(k < floors);
    }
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

void BuildingView::ReturnScreen() {
    ctx_.dialogs.BtnClickBlock();
    ctx_.gm.CameraCondition = 1;
    CameraZoomClick();
    ctx_.gm.MainBGM->playBuildingTrack(ctx_.gm.WhereMap);
    ctx_.engine.camera().setPosition(Vec3{BuildingAt(ctx_.gm.WhereMap).returnX, -0.3f, -10.0f});
}

void BuildingView::SetExteriorShown(bool shown) {
    exterior_->setActive(shown && ctx_.gm.CameraCondition == 0);
}

}  // namespace catcorp
