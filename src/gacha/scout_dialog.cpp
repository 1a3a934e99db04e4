/*
 * Shows how full the scout gauge is and the one scout button that fits the player's state. build
 * stacks three buttons on the same spot, and refresh makes exactly one of them active from the
 * ticket count and the gauge in GameManager. The two that can be pressed share TodayCatGachaClick,
 * which closes the dialog and hands the draw to GachaOffers. The dialog keeps no copy of the
 * state: it reads it afresh on each refresh, which also follows currency changes and account loads
 * while it is shown.
 */
#include "gacha/scout_dialog.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/message.h"
#include "core/ui_kit.h"
#include "gacha/draw_odds.h"
#include "gacha/gacha_offers.h"
#include "gacha/odds_panel.h"
#include "gacha/tables/class_draws.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

Message TodayCatTip() {
    Message m;
    // back() asks for the tip under this same name, so the two have to stay equal.
    m.name = kTodayCatTipModal;
    m.titleKey = "store_scout_tip_title";
    m.bodyKey = "store_scout_tip_body";
    // The tip and the info line in build both take the limit from kScoutGaugeMax, so the texts
    // follow the rule if it changes.
    m.bodyArgs = {std::to_string(GachaOffers::kScoutGaugeMax)};
    m.buttons = {{"btn_ok", {}, true}};
    return m;
}

}  // namespace

void ScoutDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 1180});
    Text& title = ui::Label(box, "Title", {0.5f, 0.93f}, {620, 90}, "store_scout_title", 52);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(32);
    ui::MakeButton(box, "CloseBtn", {0.93f, 0.953f}, {100, 100}, "Common/btn-close", "",
                   [this] { TodayCatClose(); });
    Button& tip = ui::MakeButton(box, "TipBtn", {0.07f, 0.953f}, {90, 90}, "Common/btn-round01", "",
                                 [this] { TodayCatTipOpen(); });
    Text& mark = ui::Label(tip.node(), "Label", {0.5f, 0.52f}, {80, 80}, "?", 52, true);
    mark.setBold(true);
    mark.setRaycastTarget(false);

    Image& ticket = ui::Picture(ui::Place(box, "Ticket", {0.5f, 0.77f}, {250, 200}),
                                std::string(kScoutTicketIcon));
    ticket.setPreserveAspect(true);
    ticket.setRaycastTarget(false);
    Text& info = ui::Label(box, "Info", {0.5f, 0.605f}, {800, 110}, "store_scout_info", 32);
    info.setAutoSize(22);
    info.setTokens({std::to_string(GachaOffers::kScoutGaugeMax)});

    Node& gauge = ui::Place(box, "TodayCatSlider", {0.5f, 0.48f}, {700, 70});
    ui::Picture(gauge, "Common/gauge-bg").setRaycastTarget(false);
    gaugeFill_ = &ui::Picture(ui::Fill(gauge, "Fill"), "Common/gauge-fill");
    gaugeFill_->setRaycastTarget(false);
    gaugeText_ = &ui::Label(gauge, "GaugeText", {0.5f, 0.5f}, {400, 70}, "", 36, true);
    gaugeText_->setBold(true);
    gaugeText_->setWrap(false);
    gaugeText_->setRaycastTarget(false);

    const Vec2 size{440, 190};
    active_ = MakeDrawButton(box, "ScoutActivateBtn", {0.5f, 0.3f}, size, "Common/btn-bg04",
                             "store_scout_btn", [this] { TodayCatGachaClick(); });
    active_.label->setColor(ui::kPaper);
    active_.price->setColor(ui::kPaper);
    // Its greyed twin takes no press: the gauge is not full yet.
    greyed_ = MakeDrawButton(box, "ScoutDeactivateBtn", {0.5f, 0.3f}, size, "Common/btn-bg03",
                             "store_scout_btn", [] {});
    // Disabled on top of its empty handler, so the button does not answer a press at all.
    greyed_.setEnabled(false);
    // The scout costs nothing: the line under the label says so, or what is still missing.
    for (DrawButton* b : {&active_, &greyed_}) {
        b->icon->node().setActive(false);
        // With the icon hidden, the line moves to the middle of the button.
        b->price->node().setAnchor({0.5f, 0.5f});
    }
    // These two lines stay as they are; the free button's line holds the ticket count, so refresh
    // writes that one.
    active_.price->setKey("store_scout_free");
    greyed_.price->setKey("store_scout_wait");
    // Calls the same handler as the active button and passes nothing along, so whether a ticket or
    // the gauge pays is settled in TodayCatGacha.
    free_ = MakeDrawButton(box, "ScoutFreeBtn", {0.5f, 0.3f}, size, "Common/btn-bg02",
                           "store_ticket_use", [this] { TodayCatGachaClick(); });
    free_.icon->setResource(std::string(kScoutTicketIcon));

    ui::MakeButton(box, "OddsBtn", {0.5f, 0.1f}, {440, 130}, "Common/btn-bg02", "odds_btn",
                   [this] { OddsClick(); });

    refreshWhileShownOn<CurrencyChanged, AccountLoaded>(ctx_.gm.events());
}

void ScoutDialog::refresh() {
    GameManager& gm = ctx_.gm;
    const int max = GachaOffers::kScoutGaugeMax;
    // Keeps the bar and its text within limits whatever the stored value: with a maximum of 10, a
    // value of 12 shows as "10 / 10" and a negative one as "0 / 10".
    const int gauge = std::clamp(gm.TodayCatSlider, 0, max);
    // Both sides are made float first; as whole numbers 7 / 10 would give 0 and the bar would stay
    // empty until full.
    gaugeFill_->setFillAmount(static_cast<float>(gauge) / static_cast<float>(max));
    gaugeText_->setLiteral(std::to_string(gauge) + " / " + std::to_string(max));
    const bool ticket = gm.ScoutGachaTicket > 0;
    const bool full = gauge >= max;
    // A ticket goes before the gauge: with two tickets and a full gauge the free button shows, and
    // the active one comes back when no ticket is left. Without a ticket, full decides between
    // active and greyed.
    free_.node->setActive(ticket);
    active_.node->setActive(!ticket && full);
    greyed_.node->setActive(!ticket && !full);
    free_.price->setKey("store_ticket_held", {std::to_string(gm.ScoutGachaTicket)});
}

void ScoutDialog::TodayCatGachaClick() {
    // Closed before the draw, so that this dialog is out of the way when the drawn card's dialog
    // comes up.
    ctx_.dialogs.close(kName);
    ctx_.gm.gacha().TodayCatGacha();
}

void ScoutDialog::TodayCatTipOpen() {
    ctx_.view.ShowMessage(TodayCatTip());
}

void ScoutDialog::OddsClick() {
    // The press does nothing if the panel cannot be found. A single offer is passed, so the panel
    // shows its name and no tabs.
    if (auto* odds = ctx_.dialogs.get<OddsPanel>(OddsPanel::kName)) {
        odds->Open({{"store_scout_title", {}, singleCardOdds(), "odds_note_single"}});
    }
}

void ScoutDialog::TodayCatClose() {
    ctx_.dialogs.close(kName);
}

bool ScoutDialog::back() {
    // The odds or the tip over it close first, and alone on their press.
    if (!shown() || ctx_.gm.is_modal_close || ctx_.dialogs.isOpen(OddsPanel::kName) ||
        ctx_.dialogs.isOpen(kTodayCatTipModal)) {
        // False leaves the key press to whatever lies on top, and this dialog stays open beneath
        // it.
        return false;
    }
    return ctx_.dialogs.close(kName);
}

}  // namespace catcorp
