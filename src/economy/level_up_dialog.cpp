/*
 * Shows what the next company level brings and asks, and passes the player's attempt on. build
 * lays out the fixed parts and keeps pointers to the four texts that change, which refresh fills
 * from GameManager, so build has to come first. The price takes a detour: the Construction behind
 * the ConstructionSite panel is asked to calculate it, and the result is read back from
 * GameManager. The upgrade button closes the dialog and calls CompanyLevelUp on that same
 * construction.
 */
#include "economy/level_up_dialog.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "economy/company_rules.h"
#include "economy/construction.h"
#include "economy/construction_site.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {

void LevelUpDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 1000});
    Text& title = ui::Label(box, "Title", {0.5f, 0.88f}, {760, 110}, "levelup_title", 52);
    title.setBold(true);
    title.setAutoSize(32);
    levels_ = &ui::Label(box, "Levels", {0.5f, 0.73f}, {760, 110}, "", 64, true);
    levels_->setBold(true);
    Image& poster =
        ui::Picture(ui::Place(box, "Poster", {0.5f, 0.57f}, {170, 170}), "World/poster");
    poster.setPreserveAspect(true);
    poster.setRaycastTarget(false);
    desks_ = &ui::Label(box, "Desks", {0.5f, 0.44f}, {780, 70}, "levelup_desks", 36);
    desks_->setAutoSize(24);
    cats_ = &ui::Label(box, "Cats", {0.5f, 0.37f}, {780, 70}, "levelup_cats", 36);
    cats_->setAutoSize(24);

    Node& priceRow = ui::Place(box, "PriceRow", {0.5f, 0.26f}, {560, 100});
    ui::Picture(priceRow, "Common/counter-bg").setRaycastTarget(false);
    ui::Picture(ui::Place(priceRow, "CoinIcon", {0.13f, 0.5f}, {80, 80}), "Common/icon-coin")
        .setRaycastTarget(false);
    price_ = &ui::Label(priceRow, "Price", {0.58f, 0.5f}, {400, 80}, "", 46, true);
    price_->setBold(true);
    price_->setWrap(false);
    price_->setAutoSize(26);

    ui::MakeButton(box, "UpgradeBtn", {0.5f, 0.11f}, {420, 140}, "Common/btn-bg01", "levelup_btn",
                   [this] { UpgradeBtnClick(); });
    ui::MakeButton(box, "CloseBtn", {0.93f, 0.94f}, {100, 100}, "Common/btn-close", "",
                   [this] { CloseBtnClick(); });
}

// Null when the dialog stack has no ConstructionSite. The construction belongs to that panel, so
// the pointer is fetched for each use and not stored.
Construction* LevelUpDialog::construction() const {
    auto* site = ctx_.dialogs.get<ConstructionSite>(ConstructionSite::kName);
    return site != nullptr ? &site->construction() : nullptr;
}

void LevelUpDialog::refresh() {
    GameManager& gm = ctx_.gm;
    const int level = gm.CompanyLevel;
    // At level 3 this reads Lv.3, an arrow, then Lv.4.
    levels_->setLiteral("Lv." + std::to_string(level) + "  \u2192  Lv." +
                        std::to_string(level + 1));
    // The first value is the requirement of the current level, the second that of the level after
    // it. The first is also the target in the cats line below, so the two lines agree.
    desks_->setTokens({std::to_string(CatsNeededForLevelUp(level)),
                       std::to_string(CatsNeededForLevelUp(level + 1))});
    cats_->setTokens({std::to_string(CatsNeededForLevelUp(level)), std::to_string(gm.CatCount)});
    // The cats line turns red while the company is short of them.
    cats_->setColor(gm.CatCount < CatsNeededForLevelUp(level) ? Color::rgb8(0xD0, 0x3B, 0x3B)
                                                              : ui::kInk);
    // The calculation has to come before the price is read below, since its result is picked up
    // from CompanyLevelUpMoney. Without a site the amount already stored there is shown.
    if (Construction* c = construction()) {
        c->CompanyLevelUpPriceCalculate();
    }
    price_->setLiteral(gm.NumberFormat(gm.CompanyLevelUpMoney));
}

// The attempt is passed on whatever the colour of the cats line, which only informs. Without a
// site the button just closes the dialog.
void LevelUpDialog::UpgradeBtnClick() {
    ctx_.dialogs.close(kName);
    if (Construction* c = construction()) {
        c->CompanyLevelUp();
    }
}

void LevelUpDialog::CloseBtnClick() {
    ctx_.dialogs.close(kName);
}

}  // namespace catcorp
