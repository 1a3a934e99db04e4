/*
 * Builds and runs the store screen: two balances at the top and a scrolling list of draw offers
 * taken from kStoreDraws. Building happens in build, which hands the list its callbacks; buildRow
 * then makes a blank row, bindRow fills it for one table index, and a press on the row comes back
 * through press with that index. Prices, tickets and balances are not kept here but read from the
 * game manager on each refresh, which the game events set off. Leaving goes through Back, which
 * clears the store's dialogs before the store itself.
 */
#include "store/store_panel.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "economy/building_view.h"
#include "gacha/class_draw_dialog.h"
#include "gacha/draw_button.h"
#include "gacha/draw_odds.h"
#include "gacha/gacha_offers.h"
#include "gacha/odds_panel.h"
#include "gacha/scout_dialog.h"
#include "gacha/tables/class_draws.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/list_view.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"
#include "shell/play_screen.h"
#include "shell/sound_effect_player.h"
#include "store/tables/store_draws.h"

namespace catcorp {
namespace {

// The draw section's share of the panel's height, and its heading's height.
constexpr float kSectionBottom = 0.03f;
// The counters are anchored at 0.885, so the section ends below them. It spans 0.845 - 0.03 =
// 0.815 of the panel: 1630 units on a panel 2000 tall.
constexpr float kSectionTop = 0.845f;
constexpr float kHeadingHeight = 100.0f;
constexpr float kRowHeight = 196.0f;
constexpr float kRowGap = 14.0f;
// Both the list's row count and bindRow's upper bound, so a new line in kStoreDraws is listed
// without a change here.
constexpr std::size_t kEntries = std::size(kStoreDraws);
const Color kCocoa = Color::rgb8(0x8A, 0x5A, 0x44);

// Returns the amount's text, still empty, for refresh to fill in. The pictures and the text give
// up raycasts, as a counter is only read.
Text& Counter(Node& parent, const std::string& name, Vec2 anchor, const std::string& icon) {
    Node& counter = ui::Place(parent, name, anchor, {400, 84});
    ui::Picture(counter, "Common/counter-bg").setRaycastTarget(false);
    ui::Picture(ui::Place(counter, "Icon", {0.1f, 0.5f}, {84, 84}), icon).setRaycastTarget(false);
    Text& amount = ui::Label(counter, "Amount", {0.58f, 0.5f}, {300, 70}, "", 40, true);
    amount.setBold(true);
    amount.setWrap(false);
    amount.setAutoSize(24);
    amount.setRaycastTarget(false);
    return amount;
}

// What an older draw asks of the company before it draws, as its entry says it.
std::string SingleKindGate(const GameManager& gm, std::string_view which) {
    // These names must match the entries' which strings in kStoreDraws. Other names fall through
    // to an empty string: the premium and normal entries have no gate to tell.
    if (which == "rare_coin") {
        return gm.NumberFormat(gm.BusinessClassMoney);
    }
    if (which == "rare_dia") {
        return std::to_string(GachaOffers::kRareDiamondGate);
    }
    return {};
}

}  // namespace

// Sets coins_, diamonds_ and list_, which refresh uses without a null check, so build has to run
// before the first refresh.
void StorePanel::build(Node& parent) {
    Node& panel = makeLayer(parent);
    // Nothing of the play screen shows, or answers, through the store.
    ui::Picture(panel, "Common/panel").setOpaque(true);
    Text& title = ui::Label(panel, "Title", {0.5f, 0.955f}, {640, 90}, "store_title", 52);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(30);
    ui::MakeButton(panel, "BackBtn", {0.09f, 0.955f}, {120, 120}, "Common/btn-back", "",
                   [this] { Back(); });

    coins_ = &Counter(panel, "CoinCounter", {0.29f, 0.885f}, "Common/icon-coin");
    diamonds_ = &Counter(panel, "DiaCounter", {0.71f, 0.885f}, "Common/icon-dia");

    // The section takes the height below the balances, however tall the screen: a taller phone
    // shows more of the list.
    Node& section = panel.createChild("DrawSection");
    // The x anchors are equal, so the width stays at 1000; the y anchors differ, so the height
    // stretches between them with 0 added.
    section.setLayout({{0.5f, kSectionBottom}, {0.5f, kSectionTop}, {0.5f, 0.5f}, {1000, 0}});
    Node& heading = section.createChild("Heading");
    heading.setLayout({{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {1000, kHeadingHeight}});
    ui::Picture(ui::Place(heading, "Icon", {0.06f, 0.5f}, {96, 96}), "Common/icon-gacha")
        .setRaycastTarget(false);
    Text& headingText =
        ui::Label(heading, "Label", {0.4f, 0.5f}, {580, 90}, "store_draw_section", 44);
    headingText.setBold(true);
    headingText.setWrap(false);
    headingText.setAutoSize(28);
    headingText.setAlignment(HAlign::Left);
    // The older draws have no dialog of their own: their odds are one press from the list.
    Button& odds = ui::MakeButton(heading, "OddsBtn", {0.84f, 0.5f}, {300, 96}, "Common/btn-bg02",
                                  "odds_btn", [this] { OlderOddsClick(); });
    if (Node* label = odds.node().find("Label")) {
        label->get<Text>()->setFontSize(36);
    }

    Node& listNode = section.createChild("DrawList");
    // Stretches over the section less 110 units, the heading's 100 and a gap of 10. The pivot is
    // at the bottom, so the space is left at the top: a section of 1630 gives a list of 1520.
    listNode.setLayout({{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {1000, -kHeadingHeight - 10}});
    list_ = &listNode.add<ListView>();
    // The builder, the binder and the row height come before setCount, so the list can already
    // make and fill rows when it learns that there are some.
    list_->setRowBuilder([this](Node& row) { buildRow(row); });
    list_->setRowBinder([this](Node& row, std::size_t i) { bindRow(row, i); });
    // Eleven rows of 196 with ten gaps of 14 take 2296 units, more than the 1520 of the example
    // above, hence a list and not fixed rows.
    list_->setRowHeight(kRowHeight, kRowGap);
    list_->setCount(kEntries);

    // Nothing shown here follows the game by itself; a change that raises none of these events
    // stays unseen until the next refresh.
    refreshWhileShownOn<CurrencyChanged, CatsDrawn, AccountLoaded>(ctx_.gm.events());
}

// Makes the parts common to all entries and nothing that belongs to one of them, since a row gets
// its entry in bindRow. The node names are a contract: bindRow looks the parts up by name and uses
// them without a null check, so rename them in both places.
void StorePanel::buildRow(Node& row) {
    Image& bg = ui::Picture(ui::Fill(row, "Bg"), "Common/list-row");
    // The button sits on the row itself. The picture, texts and price below turn their raycasts
    // off, so a press on them counts as a press on the row.
    row.add<Button>().setTargetGraphic(&bg);
    Image& picture = ui::Picture(ui::Place(row, "Picture", {0.1f, 0.5f}, {150, 150}), "");
    picture.setPreserveAspect(true);
    picture.setRaycastTarget(false);
    Text& title = ui::Label(row, "Title", {0.45f, 0.64f}, {480, 70}, "", 40);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(24);
    title.setAlignment(HAlign::Left);
    title.setRaycastTarget(false);
    Text& info = ui::Label(row, "Info", {0.45f, 0.33f}, {480, 60}, "", 28);
    info.setWrap(false);
    info.setAutoSize(18);
    info.setAlignment(HAlign::Left);
    info.setColor(kCocoa);
    info.setRaycastTarget(false);

    // The price, or the free button while a ticket is held.
    Node& price = ui::Place(row, "Price", {0.845f, 0.5f}, {270, 96});
    Image& face = ui::Picture(price, "Common/btn-bg01");
    face.setRaycastTarget(false);
    Image& icon = ui::Picture(ui::Place(price, "Icon", {0.17f, 0.55f}, {64, 64}), "");
    icon.setPreserveAspect(true);
    icon.setRaycastTarget(false);
    Text& amount = ui::Label(price, "Amount", {0.6f, 0.55f}, {170, 70}, "", 34, true);
    amount.setBold(true);
    amount.setWrap(false);
    amount.setAutoSize(18);
    amount.setRaycastTarget(false);
}

// Fills a row for one entry. The same row can be bound again, with other tickets or for another
// entry, so each part is set on every bind and nothing is left over from the last one.
void StorePanel::bindRow(Node& row, std::size_t index) {
    // Guards the table read below, and press too, which indexes the table unchecked with the index
    // bound here.
    if (index >= kEntries) {
        return;
    }
    GameManager& gm = ctx_.gm;
    const StoreDrawEntry& entry = kStoreDraws[index];
    row.find("Picture")->get<Image>()->setResource(std::string(entry.picture));
    Text* title = row.find("Title")->get<Text>();
    Text* info = row.find("Info")->get<Text>();
    Image* face = row.find("Price")->get<Image>();
    Node* iconNode = row.find("Price/Icon");
    Image* icon = iconNode->get<Image>();
    Text* amount = row.find("Price/Amount")->get<Text>();
    Node* amountNode = &amount->node();

    // The switch only collects; the row's price button is set once after it. An empty iconResource
    // means no icon, and an empty amountKey means that amountText is shown as it stands.
    bool free = false;
    std::string iconResource;
    std::string amountText;
    std::string amountKey;
    std::vector<std::string> amountArgs;
    switch (entry.kind) {
        case StoreDrawKind::Class: {
            const ClassDrawInfo& c = ClassDrawOf(entry.gachaClass);
            title->setKey(std::string(entry.titleKey));
            info->setKey(std::string(entry.infoKey), {std::to_string(c.extraCopies)});
            // With 2 tickets the button shows the ticket's icon and the held text with "2"; with 0
            // it shows the currency's icon and the class's price.
            const int tickets = ClassTickets(gm, entry.gachaClass);
            free = tickets > 0;
            if (free) {
                iconResource = std::string(c.ticket);
                amountKey = "store_ticket_held";
                amountArgs = {std::to_string(tickets)};
            } else {
                iconResource = std::string(c.currency);
                amountText = PriceText(gm, ClassPrice(gm, entry.gachaClass));
            }
            break;
        }
        case StoreDrawKind::Scout: {
            title->setKey(std::string(entry.titleKey));
            info->setKey(std::string(entry.infoKey), {std::to_string(GachaOffers::kScoutGaugeMax)});
            // The scout has no price to show: without a ticket the button gives the gauge as
            // "value / maximum", with no icon.
            free = gm.ScoutGachaTicket > 0;
            if (free) {
                iconResource = std::string(kScoutTicketIcon);
                amountKey = "store_ticket_held";
                amountArgs = {std::to_string(gm.ScoutGachaTicket)};
            } else {
                amountText = std::to_string(gm.TodayCatSlider) + " / " +
                             std::to_string(GachaOffers::kScoutGaugeMax);
            }
            break;
        }
        case StoreDrawKind::Combined: {
            // The three combined entries share their picture and text keys, so the card count here
            // and the price below are what can tell the rows apart.
            title->setKey(std::string(entry.titleKey),
                          {std::to_string(combinedCards(entry.gachaClass))});
            info->setKey(std::string(entry.infoKey), {NewCatRateText()});
            iconResource = std::string(kDiamondIcon);
            amountText = PriceText(gm, combinedPrice(entry.gachaClass));
            break;
        }
        case StoreDrawKind::SingleKind: {
            // No price appears for the older draws: the gate goes into the info text and the
            // button carries a plain draw label.
            title->setKey(std::string(entry.titleKey));
            info->setKey(std::string(entry.infoKey), {SingleKindGate(gm, entry.which)});
            amountKey = "store_draw_btn";
            break;
        }
    }
    face->setResource(free ? "Common/btn-bg02" : "Common/btn-bg01");
    // Switched both ways on each bind, so a row that hid its icon for one entry shows it again for
    // the next.
    iconNode->setActive(!iconResource.empty());
    icon->setResource(iconResource);
    // Without a picture the text takes the middle of the button.
    amountNode->setAnchor({iconResource.empty() ? 0.5f : 0.6f, 0.55f});
    if (amountKey.empty()) {
        amount->setLiteral(amountText);
    } else {
        amount->setKey(amountKey, amountArgs);
    }

    Button* button = row.get<Button>();
    // Rows are bound again on each refresh. Without this the old handlers would stay beside the
    // new one, and after two binds one press on a combined entry would ask for two draws.
    button->clearHandlers();
    button->onClick([this, index] { press(index); });
}

// Class and scout entries only open a dialog, where the player can still turn back. Combined and
// single-kind entries draw from the list itself, and they call BtnClickBlock before the draw
// begins.
void StorePanel::press(std::size_t index) {
    const StoreDrawEntry& entry = kStoreDraws[index];
    GachaOffers& offers = ctx_.gm.gacha();
    switch (entry.kind) {
        case StoreDrawKind::Class:
            switch (entry.gachaClass) {
                case GachaClass::Normal:
                    NormalGachaClick();
                    break;
                case GachaClass::Business:
                    BusinessClick();
                    break;
                case GachaClass::First:
                    FirstClassClick();
                    break;
            }
            break;
        case StoreDrawKind::Scout:
            TodayCatClick();
            break;
        case StoreDrawKind::Combined:
            ctx_.dialogs.BtnClickBlock();
            ctx_.gm.SoundEffectPlayer_->ClickOPen();
            offers.CombinedGacha(ClassDrawOf(entry.gachaClass).combined);
            break;
        case StoreDrawKind::SingleKind:
            ctx_.dialogs.BtnClickBlock();
            ctx_.gm.SoundEffectPlayer_->ClickOPen();
            offers.SingleKindGacha(entry.which);
            break;
    }
}

void StorePanel::refresh() {
    GameManager& gm = ctx_.gm;
    coins_->setLiteral(gm.NumberFormat(gm.CoinAmount));
    diamonds_->setLiteral(gm.NumberFormat(gm.DiaAmount));
    ShowFreeBtn();
}

// Does more than its name says: refreshing the list binds its rows anew, so prices and the scout's
// gauge are brought up to date along with the free buttons.
void StorePanel::ShowFreeBtn() {
    list_->refresh();
}

// The dialog's name comes from the class table, the same table that Back walks to close these
// dialogs.
void StorePanel::NormalGachaClick() {
    ctx_.dialogs.open(ClassDrawOf(GachaClass::Normal).dialog);
}

void StorePanel::BusinessClick() {
    ctx_.dialogs.open(ClassDrawOf(GachaClass::Business).dialog);
}

void StorePanel::FirstClassClick() {
    ctx_.dialogs.open(ClassDrawOf(GachaClass::First).dialog);
}

void StorePanel::TodayCatClick() {
    ctx_.dialogs.open(ScoutDialog::kName);
}

void StorePanel::OlderOddsClick() {
    auto* odds = ctx_.dialogs.get<OddsPanel>(OddsPanel::kName);
    // Without the odds panel there is nowhere to show the odds, so the press does nothing.
    if (odds == nullptr) {
        return;
    }
    std::vector<OddsOffer> offers;
    for (const StoreDrawEntry& entry : kStoreDraws) {
        if (entry.kind != StoreDrawKind::SingleKind) {
            continue;
        }
        // The two rare draws differ by their gates only: one tab for both.
        const std::string_view kind = entry.which.starts_with("rare") ? "rare" : entry.which;
        // Tabs are told apart by title key. The entries "rare_coin" and "rare_dia" share
        // "store_single_rare": the first adds the tab, the second finds it listed, and the four
        // entries give three tabs.
        const bool listed = std::any_of(offers.begin(), offers.end(), [&](const OddsOffer& o) {
            return o.nameKey == entry.titleKey;
        });
        if (!listed) {
            offers.push_back(
                {std::string(entry.titleKey), {}, singleKindOdds(kind), "odds_note_single"});
        }
    }
    odds->Open(std::move(offers));
}

// Closes what may lie over the store first, so no draw dialog is left standing over the play
// screen.
void StorePanel::Back() {
    for (const ClassDrawInfo& c : kClassDraws) {
        ctx_.dialogs.close(c.dialog);
    }
    ctx_.dialogs.close(ScoutDialog::kName);
    ctx_.dialogs.close(OddsPanel::kName);
    // A false result means the store was not open, so a second call does not show the play screen
    // or return the building view again.
    if (!ctx_.dialogs.close(kName)) {
        return;
    }
    ctx_.dialogs.show(PlayScreen::kName);
    if (auto* building = ctx_.dialogs.get<BuildingView>(BuildingView::kName)) {
        building->ReturnScreen();
    }
}

// Answers the back press with true only when it left the store; false leaves the press to others.
bool StorePanel::back() {
    // A draw dialog, the cards or a shortage over the store go first, by their own lines, and
    // one press takes one of them away: the store stays when something over it closed on this
    // press already.
    if (!shown() || ctx_.gm.is_modal_close) {
        return false;
    }
    const std::vector<Panel*>& open = ctx_.dialogs.openPanels();
    // Only the topmost panel may take the press, so the store gives way to whatever else is last
    // in the list.
    if (!open.empty() && open.back() != this) {
        return false;
    }
    Back();
    return true;
}

}  // namespace catcorp
