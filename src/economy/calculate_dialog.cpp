/*
 * Shows the result of a settlement as GameManager holds it and hands the close back to
 * GameManager. build() lays out the box with empty time and amount texts, and refresh() fills them
 * from the StackCoin fields, so it has to run before the dialog can show any numbers. The button
 * and the back key both end in CalculateModalClose().
 */
#include "economy/calculate_dialog.h"

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "economy/building_view.h"
#include "economy/time_format.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {

void CalculateDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 1000});
    title_ = &ui::Label(box, "Title", {0.5f, 0.86f}, {780, 150}, "calculate_title_collect", 44);
    title_->setBold(true);
    title_->setAutoSize(32);
    Node& cat = ui::Place(box, "Cat", {0.5f, 0.62f}, {260, 260});
    Image& catPicture = ui::Picture(cat, "Common/loading-cat");
    catPicture.setPreserveAspect(true);
    catPicture.setRaycastTarget(false);

    // The time worked, then the amount beside its coin, each on its own plate.
    Node& timeRow = ui::Place(box, "TimeRow", {0.5f, 0.41f}, {720, 100});
    ui::Picture(timeRow, "Common/counter-bg").setRaycastTarget(false);
    Text& timeCaption =
        ui::Label(timeRow, "Caption", {0.3f, 0.5f}, {300, 80}, "calculate_time_worked", 36);
    timeCaption.setWrap(false);
    timeCaption.setAutoSize(24);
    time_ = &ui::Label(timeRow, "TimeText", {0.72f, 0.5f}, {300, 80}, "", 44, true);
    time_->setBold(true);

    Node& amountRow = ui::Place(box, "AmountRow", {0.5f, 0.29f}, {720, 100});
    ui::Picture(amountRow, "Common/counter-bg").setRaycastTarget(false);
    Image& coin =
        ui::Picture(ui::Place(amountRow, "CoinIcon", {0.14f, 0.5f}, {84, 84}), "Common/icon-coin");
    coin.setRaycastTarget(false);
    amount_ = &ui::Label(amountRow, "AmountText", {0.56f, 0.5f}, {520, 80}, "", 48, true);
    amount_->setBold(true);
    amount_->setWrap(false);
    amount_->setAutoSize(28);

    ui::MakeButton(box, "CloseBtn", {0.5f, 0.11f}, {400, 140}, "Common/btn-bg01", "btn_ok",
                   [this] { CalculateModalClose(); });
}

// One dialog serves both kinds of settlement, so the title is chosen anew on each refresh and does
// not keep the last one's.
void CalculateDialog::refresh() {
    const GameManager& gm = ctx_.gm;
    title_->setKey(gm.CalculateIsItem ? "calculate_title_item" : "calculate_title_collect");
    time_->setLiteral(FormatSettlementTime(gm.StackCoinTotalSecond));
    amount_->setLiteral(gm.NumberFormat(gm.StackCoinAmount));
}

bool CalculateDialog::back() {
    // A hidden dialog reports the key as unused and must not close a settlement that is not on
    // screen.
    if (!shown()) {
        return false;
    }
    CalculateModalClose();
    return true;
}

void CalculateDialog::CalculateModalClose() {
    // Undoes the hiding done by the collect button. The building stays on its floors when zoomed
    // in, and a missing building view does not stop the close.
    if (auto* building = ctx_.dialogs.get<BuildingView>(BuildingView::kName)) {
        building->SetExteriorShown(true);
    }
    ctx_.gm.CalculateModalClose();
}

}  // namespace catcorp
