/*
 * Builds and fills a dialog that offers to finish a construction for a price. The texts that
 * change are created once in build, which keeps pointers to them, and refresh rewrites them from
 * the construction, so build has to run first. The dialog stores neither the time nor the price:
 * it reads both through the ConstructionSite panel on each refresh. Both buttons close the dialog,
 * and the confirm then hands over to Construction::ResetBuild.
 */
#include "economy/immediate_dialog.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "economy/construction.h"
#include "economy/construction_site.h"
#include "economy/time_format.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {

void ImmediateDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 900});
    Text& title = ui::Label(box, "Title", {0.5f, 0.86f}, {740, 110}, "immediate_title", 52);
    title.setBold(true);
    title.setAutoSize(32);
    Image& site =
        ui::Picture(ui::Place(box, "Site", {0.5f, 0.66f}, {450, 167}), "World/construction/site");
    site.setPreserveAspect(true);
    site.setRaycastTarget(false);
    left_ = &ui::Label(box, "TimeLeft", {0.5f, 0.5f}, {760, 70}, "immediate_left", 38);
    left_->setAutoSize(24);
    body_ = &ui::Label(box, "Body", {0.5f, 0.39f}, {780, 110}, "immediate_body", 36);
    body_->setAutoSize(24);

    Node& priceRow = ui::Place(box, "PriceRow", {0.5f, 0.26f}, {360, 100});
    ui::Picture(priceRow, "Common/counter-bg").setRaycastTarget(false);
    ui::Picture(ui::Place(priceRow, "DiaIcon", {0.2f, 0.5f}, {80, 80}), "Common/icon-dia")
        .setRaycastTarget(false);
    price_ = &ui::Label(priceRow, "Price", {0.62f, 0.5f}, {220, 80}, "", 46, true);
    price_->setBold(true);
    price_->setWrap(false);

    // Both handlers capture this panel by pointer, so the buttons must not outlive it.
    ui::MakeButton(box, "CancelBtn", {0.27f, 0.1f}, {340, 130}, "Common/btn-bg02", "btn_cancel",
                   [this] { CloseImmediateModal(); });
    ui::MakeButton(box, "ConfirmBtn", {0.73f, 0.1f}, {340, 130}, "Common/btn-bg01", "btn_confirm",
                   [this] { ConfirmBtnClick(); });
}

// Looked up again on each use rather than kept, so a site that is no longer registered gives null
// here instead of a stale pointer. Callers have to test the result.
Construction* ImmediateDialog::construction() const {
    auto* site = ctx_.dialogs.get<ConstructionSite>(ConstructionSite::kName);
    return site != nullptr ? &site->construction() : nullptr;
}

void ImmediateDialog::refresh() {
    Construction* c = construction();
    // Without a site the texts keep whatever they held before.
    if (c == nullptr) {
        return;
    }
    // Read once, so the sentence in the body and the number in the price row cannot differ.
    const int price = c->ImmediateBuildComplete();
    left_->setTokens({FormatConstructionCountdown(static_cast<double>(c->secondsShown()))});
    body_->setTokens({std::to_string(price)});
    price_->setLiteral(std::to_string(price));
}

void ImmediateDialog::ConfirmBtnClick() {
    ctx_.dialogs.close(kName);
    if (Construction* c = construction()) {
        c->ResetBuild();
    }
}

void ImmediateDialog::CloseImmediateModal() {
    ctx_.dialogs.close(kName);
}

}  // namespace catcorp
