/*
 * Turns button presses into calls on the bound context: dialogs and full screens go through its
 * dialog stack by name, while rewards, settlement and game end go to GameManager. Handlers that
 * change music or hide the play screen do so only once the panel they need is found or opened, so
 * a missing panel leaves the current screen as it was. Bind has to run before a button can be
 * pressed, because the handlers use the stored pointers unchecked.
 */
#include "shell/button_click.h"

#include "cats/cat_level.h"
#include "cats/collection_book.h"
#include "core/error_dialog.h"
#include "core/game_manager.h"
#include "economy/building_view.h"
#include "economy/shortage_dialogs.h"
#include "economy/tables/buildings.h"
#include "economy/world_moves.h"
#include "economy/worldmap_panel.h"
#include "gacha/gacha_offers.h"
#include "platform/engine.h"
#include "shell/audio_player.h"
#include "shell/dialog_stack.h"
#include "shell/frame_step.h"
#include "shell/game_end_dialog.h"
#include "shell/menu_dialog.h"
#include "shell/panel.h"
#include "shell/play_screen.h"
#include "shell/settings_dialog.h"
#include "shell/sound_effect_player.h"
#include "store/store_panel.h"

namespace catcorp {

// Keeps only the addresses, so the context and the frame step must outlive the presses that reach
// this object.
void ButtonClick::Bind(PanelContext& context, GameFrameStep& frame) {
    ctx_ = &context;
    frame_ = &frame;
}

void ButtonClick::MenuBtnClick() {
    ctx_->dialogs.open(MenuDialog::kName);
}

void ButtonClick::MenuModalClose() {
    ctx_->dialogs.close(MenuDialog::kName);
}

void ButtonClick::SettingClick() {
    // When the menu is not shown, close returns false without a sound and the settings open all
    // the same.
    ctx_->dialogs.close(MenuDialog::kName);
    ctx_->dialogs.open(SettingsDialog::kName);
}

void ButtonClick::SettingClose() {
    ctx_->dialogs.close(SettingsDialog::kName);
}

void ButtonClick::CalculateModalClose() {
    ctx_->gm.CalculateModalClose();
}

void ButtonClick::DiaFailModalClose() {
    ctx_->dialogs.close(kShortDiaModal);
}

void ButtonClick::ErrorModalClose() {
    ctx_->dialogs.close(kErrorModal);
}

void ButtonClick::GameEndModalClose() {
    ctx_->dialogs.close(kGameEndModal);
}

void ButtonClick::GameEnd() {
    ctx_->gm.GameEnd();
}

void ButtonClick::BackBtnClick() {
    frame_->BackKey(true);
}

void ButtonClick::ZoomBtnClick() {
    if (auto* building = ctx_->dialogs.get<BuildingView>(BuildingView::kName)) {
        building->CameraZoomClick();
    }
}

void ButtonClick::WorldMapBtnClick() {
    GameManager& gm = ctx_->gm;
    ctx_->dialogs.close(MenuDialog::kName);
    // The flag is cleared before the callback is tested, so at level 6 the pending lesson is used
    // up even if no page is set, and the press goes on to the checks below.
    if (gm.isWorldMapOpenTutorial && gm.CompanyLevel == 6) {
        gm.isWorldMapOpenTutorial = false;
        if (ShowWorldMapLockTutorial) {
            ShowWorldMapLockTutorial();
            return;
        }
    }
    // Here the callback is part of the condition: without it the flag stays 0 and the lesson
    // remains due. Once the page has been shown, the flag is saved at once so that it does not
    // return after a restart.
    if (gm.isWorldmapTutorialOpen == 0 && ShowWorldTutorial) {
        ShowWorldTutorial();
        gm.isWorldmapTutorialOpen = 1;
        gm.Save();
        return;
    }
    auto* map = ctx_->dialogs.get<Worldmap>(Worldmap::kName);
    if (map == nullptr) {
        return;
    }
    // The map gets the company level before open reveals it, so it never appears with the locks of
    // an earlier level.
    map->MapActivate(gm.CompanyLevel);
    ctx_->dialogs.open(Worldmap::kName);
    gm.MainBGM->WorldMapBGMPlay();
    gm.SoundEffectPlayer_->WorldMoveSound();
}

void ButtonClick::WorldMapClose() {
    GameManager& gm = ctx_->gm;
    ctx_->dialogs.close(Worldmap::kName);
    Camera& camera = ctx_->engine.camera();
    camera.setOrthographicSize(BuildingView::kZoomedOutSize);
    // State 1 counts as zoomed in, so the toggle below goes to the whole building whatever the
    // state was before the map.
    gm.CameraCondition = 1;
    if (auto* building = ctx_->dialogs.get<BuildingView>(BuildingView::kName)) {
        building->CameraZoomClick();
    }
    gm.MainBGM->playBuildingTrack(gm.WhereMap);
    // Set last, because closing a full screen and zooming may both place the camera; the x of the
    // current building has to be the one that stays.
    camera.setPosition(Vec3{BuildingAt(gm.WhereMap).returnX, -0.3f, -10.0f});
}

namespace {

// The world map is put away first: it gives the camera back to the building left, and the move
// then takes it to the one chosen.
void MoveFromWorldMap(PanelContext& ctx, void (AudioPlayer::*music)(),
                      void (*move)(PanelContext&)) {
    (ctx.gm.MainBGM.get()->*music)();
    ctx.dialogs.close(Worldmap::kName);
    move(ctx);
}

}  // namespace

// The five moves differ only in the two pointers they pass: the track to start and the function
// that carries out the move.
void ButtonClick::MoveMainMap() {
    MoveFromWorldMap(*ctx_, &AudioPlayer::MainBGMPlay, MovetoMain);
}

void ButtonClick::MoveJungleMap() {
    MoveFromWorldMap(*ctx_, &AudioPlayer::JungleBGMPlay, MovetoJungle);
}

void ButtonClick::MoveSeaMap() {
    MoveFromWorldMap(*ctx_, &AudioPlayer::SeaBGMPlay, MovetoSea);
}

void ButtonClick::MoveFoggyForestMap() {
    MoveFromWorldMap(*ctx_, &AudioPlayer::ForestBGMPlay, MovetoForest);
}

void ButtonClick::MoveSpaceMap() {
    MoveFromWorldMap(*ctx_, &AudioPlayer::SpaceBGMPlay, MovetoSpace);
}

void ButtonClick::CollectionEnter() {
    GameManager& gm = ctx_->gm;
    ctx_->dialogs.close(MenuDialog::kName);
    // Recounted before open, since open refreshes the book as it reveals it.
    CheckCatLevelUpCount(gm);
    if (!ctx_->dialogs.open(CollectionBook::kName)) {
        return;
    }
    gm.MainBGM->StoreBGMPlay();
    gm.SoundEffectPlayer_->CollectionSound();
}

void ButtonClick::CollectionExit() {
    ctx_->dialogs.close(kCatLevelUpModal);
    ctx_->dialogs.close(kCatProfile);
    // The two dialogs over the book are closed first, which does nothing if they are not shown. If
    // the book itself was not open, the building's screen is left alone.
    if (!ctx_->dialogs.close(CollectionBook::kName)) {
        return;
    }
    ctx_->gm.SoundEffectPlayer_->ClickClose();
    if (auto* building = ctx_->dialogs.get<BuildingView>(BuildingView::kName)) {
        building->ReturnScreen();
    }
}

void ButtonClick::NextMapFailClose() {
    ctx_->dialogs.close(kNextMapFailModal);
}

void ButtonClick::ShopClick() {
    GameManager& gm = ctx_->gm;
    gm.gacha().GachaPriceCalculate();
    if (!ctx_->dialogs.open(StorePanel::kName)) {
        return;
    }
    // The play screen goes only after the store has opened, so a failed open never leaves the
    // player without either.
    ctx_->dialogs.close(PlayScreen::kName);
    gm.MainBGM->StoreBGMPlay();
    gm.SoundEffectPlayer_->ClickOPen();
}

void ButtonClick::DiaAddTest(int amount) {
    ctx_->gm.DiaReward(amount);
}

}  // namespace catcorp
