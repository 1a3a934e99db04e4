#include "shell/button_click.h"

#include "core/error_dialog.h"
#include "core/game_manager.h"
#include "economy/building_view.h"
#include "economy/shortage_dialogs.h"
#include "shell/dialog_stack.h"
#include "shell/frame_step.h"
#include "shell/game_end_dialog.h"
#include "shell/menu_dialog.h"
#include "shell/panel.h"
#include "shell/settings_dialog.h"

namespace catcorp {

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

void ButtonClick::DiaAddTest(int amount) {
    ctx_->gm.DiaReward(amount);
}

}  // namespace catcorp
