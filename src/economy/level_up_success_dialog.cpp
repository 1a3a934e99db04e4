/*
 * Announces the company level just reached and waits for one confirming tap. build creates the
 * layout and keeps the body text, and refresh puts the level into it, so build has to run first.
 */
#include "economy/level_up_success_dialog.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {

void LevelUpSuccessDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {860, 860});
    Text& title = ui::Label(box, "Title", {0.5f, 0.85f}, {740, 120}, "levelup_success_title", 56);
    title.setBold(true);
    title.setAutoSize(32);
    Node& burst = ui::Place(box, "Burst", {0.5f, 0.56f}, {360, 360});
    ui::Picture(burst, "Common/reward-burst").setRaycastTarget(false);
    Image& floor =
        ui::Picture(ui::Place(burst, "Floor", {0.5f, 0.5f}, {220, 220}), "Reward/item-construct");
    floor.setPreserveAspect(true);
    floor.setRaycastTarget(false);
    body_ = &ui::Label(box, "Body", {0.5f, 0.3f}, {760, 140}, "levelup_success_body", 38);
    body_->setAutoSize(24);
    ui::MakeButton(box, "ConfirmBtn", {0.5f, 0.11f}, {400, 140}, "Common/btn-bg01", "btn_ok",
                   [this] { ConfirmBtnClick(); });
}

// The level is read at the moment of the refresh and not handed in, so CompanyLevel must already
// hold the new value by then: after a rise from 3 to 4 the text gets 4 only if the raise came
// first.
void LevelUpSuccessDialog::refresh() {
    body_->setTokens({std::to_string(ctx_.gm.CompanyLevel)});
}

void LevelUpSuccessDialog::ConfirmBtnClick() {
    ctx_.dialogs.close(kName);
}

}  // namespace catcorp
