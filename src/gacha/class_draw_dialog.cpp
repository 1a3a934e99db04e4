/*
 * Runs the store dialog in which a player buys draws of one class. build makes the controls once;
 * refresh fills in what changes, and runs again on currency and account events while the dialog is
 * shown. A draw press goes through closeForDraw and then hands info_'s class or combined draw to
 * gacha(), so no payment or card logic lives here. The odds open over the dialog and leave it in
 * place, which is why back gives way to them.
 */
#include "gacha/class_draw_dialog.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "gacha/draw_odds.h"
#include "gacha/odds_panel.h"
#include "gacha/tables/class_draws.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

// These two only multiply the prices shown. The runs themselves are ConsecutiveGacha10 and
// ConsecutiveGacha100, which are passed no count, so the numbers must agree with them.
constexpr int kRunOfTen = 10;
constexpr int kRunOfHundred = 100;

// Paper on the coral faces, as the art guide has it.
void OnCoral(DrawButton& b) {
    b.label->setColor(ui::kPaper);
    b.price->setColor(ui::kPaper);
}

}  // namespace

// info_ is a reference, so the entry ClassDrawOf returns has to outlive the dialog.
ClassDrawDialog::ClassDrawDialog(PanelContext& context, GachaClass c)
    : Panel(context, ClassDrawOf(c).dialog), info_(ClassDrawOf(c)) {}

void ClassDrawDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {940, 1460});
    Text& title =
        ui::Label(box, "Title", {0.5f, 0.945f}, {700, 90}, std::string(info_.titleKey), 52);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(32);
    ui::MakeButton(box, "CloseBtn", {0.93f, 0.962f}, {100, 100}, "Common/btn-close", "",
                   [this] { CloseClick(); });
    Image& ticket = ui::Picture(ui::Place(box, "Ticket", {0.5f, 0.835f}, {230, 184}),
                                std::string(info_.ticket));
    ticket.setPreserveAspect(true);
    ticket.setRaycastTarget(false);
    Text& cards = ui::Label(box, "Cards", {0.5f, 0.74f}, {820, 64}, "store_class_cards", 34);
    cards.setWrap(false);
    cards.setAutoSize(22);
    cards.setTokens({std::to_string(info_.extraCopies)});

    const Vec2 size{400, 190};
    // Shares its anchor and size with free_ below, and refresh keeps one of the two active. Both
    // presses call ClassDrawClick, which does not say whether a ticket or money pays.
    draw_ = MakeDrawButton(box, "DrawBtn", {0.27f, 0.615f}, size, "Common/btn-bg01",
                           "store_draw_once", [this] { ClassDrawClick(); });
    // In place of the price while a ticket of the class is held.
    free_ = MakeDrawButton(box, "FreeBtn", {0.27f, 0.615f}, size, "Common/btn-bg02",
                           "store_ticket_use", [this] { ClassDrawClick(); });
    ten_ = MakeDrawButton(box, "TenBtn", {0.73f, 0.615f}, size, "Common/btn-bg04", "store_draw_ten",
                          [this] { ConsecutiveClick(); });
    OnCoral(ten_);

    Text& heading =
        ui::Label(box, "CombinedHeading", {0.5f, 0.475f}, {820, 70}, "store_combined_title", 40);
    heading.setBold(true);
    heading.setWrap(false);
    heading.setAutoSize(26);
    Text& combinedInfo =
        ui::Label(box, "CombinedInfo", {0.5f, 0.425f}, {820, 60}, "store_combined_info", 30);
    combinedInfo.setWrap(false);
    combinedInfo.setAutoSize(20);
    combinedInfo.setTokens({NewCatRateText()});
    combinedInfo.setColor(Color::rgb8(0x8A, 0x5A, 0x44));
    combined_ = MakeDrawButton(box, "CombinedBtn", {0.27f, 0.3f}, size, "Common/btn-bg01",
                               "store_draw_cards", [this] { CombinedClick(); });
    hundred_ = MakeDrawButton(box, "HundredBtn", {0.73f, 0.3f}, size, "Common/btn-bg04",
                              "store_draw_hundred", [this] { HundredClick(); });
    OnCoral(hundred_);

    ui::MakeButton(box, "OddsBtn", {0.5f, 0.1f}, {440, 130}, "Common/btn-bg02", "odds_btn",
                   [this] { OddsClick(); });

    refreshWhileShownOn<CurrencyChanged, AccountLoaded>(ctx_.gm.events());
}

void ClassDrawDialog::refresh() {
    GameManager& gm = ctx_.gm;
    const GachaClass c = info_.gachaClass;
    const int tickets = ClassTickets(gm, c);
    const double price = ClassPrice(gm, c);
    draw_.node->setActive(tickets <= 0);
    free_.node->setActive(tickets > 0);
    draw_.setPrice(std::string(info_.currency), PriceText(gm, price));
    free_.icon->setResource(std::string(info_.ticket));
    free_.price->setKey("store_ticket_held", {std::to_string(tickets)});
    // Multiplied as a number and formatted afterwards: a draw at 360 gives PriceText 3600 for the
    // run.
    ten_.setPrice(std::string(info_.currency), PriceText(gm, price * kRunOfTen));

    const int cards = combinedCards(c);
    const double diamonds = combinedPrice(c);
    combined_.label->setTokens({std::to_string(cards)});
    combined_.setPrice(std::string(kDiamondIcon), PriceText(gm, diamonds));
    hundred_.setPrice(std::string(kDiamondIcon), PriceText(gm, diamonds * kRunOfHundred));

    // The tutorial's lesson is one draw: its runs wait until it is over.
    const bool tutorial = gm.gacha().tutorial();
    ten_.setEnabled(!tutorial);
    hundred_.setEnabled(!tutorial);
    // setEnabled swaps only the face and the press, so the text colours have to follow here: paper
    // on the coral face, ink on the grey one. Without the first branch the text would stay ink
    // after the tutorial ends.
    if (!tutorial) {
        OnCoral(ten_);
        OnCoral(hundred_);
    } else {
        ten_.label->setColor(ui::kInk);
        ten_.price->setColor(ui::kInk);
        hundred_.label->setColor(ui::kInk);
        hundred_.price->setColor(ui::kInk);
    }
}

void ClassDrawDialog::closeForDraw() {
    ctx_.dialogs.close(name());
}

void ClassDrawDialog::ClassDrawClick() {
    closeForDraw();
    ctx_.gm.gacha().ClassGacha(info_.gachaClass);
}

void ClassDrawDialog::ConsecutiveClick() {
    closeForDraw();
    ctx_.gm.gacha().ConsecutiveGacha10(info_.gachaClass);
}

// The combined draw and its run of a hundred are keyed by info_.combined, the class draw and its
// run of ten by info_.gachaClass.
void ClassDrawDialog::CombinedClick() {
    closeForDraw();
    ctx_.gm.gacha().CombinedGacha(info_.combined);
}

void ClassDrawDialog::HundredClick() {
    closeForDraw();
    ctx_.gm.gacha().ConsecutiveGacha100(info_.combined);
}

void ClassDrawDialog::OddsClick() {
    auto* odds = ctx_.dialogs.get<OddsPanel>(OddsPanel::kName);
    // With no odds panel to be had, the press does nothing.
    if (odds == nullptr) {
        return;
    }
    const GameManager& gm = ctx_.gm;
    const int cards = combinedCards(info_.gachaClass);
    // Built on each press, so the combined tab follows the cats held at that moment, while the
    // class tab comes straight from the class's rates.
    odds->Open({
        {"odds_tab_class", {}, classDrawOdds(info_.rates), "odds_note_class"},
        {"odds_tab_combined",
         {},
         combinedDrawOdds(buildGachaPools(gm.CatKind, gm.CatNumber), cards),
         "odds_note_combined"},
    });
}

void ClassDrawDialog::CloseClick() {
    ctx_.dialogs.close(name());
}

// False leaves the dialog as it is: when it is not shown, while is_modal_close is set, or while
// the odds panel is open. CloseClick makes none of these checks.
bool ClassDrawDialog::back() {
    // The odds over it close first, and alone on their press.
    if (!shown() || ctx_.gm.is_modal_close || ctx_.dialogs.isOpen(OddsPanel::kName)) {
        return false;
    }
    return ctx_.dialogs.close(name());
}

}  // namespace catcorp
