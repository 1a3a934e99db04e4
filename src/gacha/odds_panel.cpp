/*
 * Shows the odds of one to three offers in a dialog, with a row of tabs when there is more than
 * one. build makes the nodes and keeps pointers to them, so it has to run before refresh, which
 * writes through those pointers unchecked. Open stores the offers and goes back to the first tab,
 * TabClick moves to another, and refresh redraws everything from offers_ and tab_. It also
 * flattens the current offer's cats into cats_, which the list's rows read by index through
 * bindRow.
 */
#include "gacha/odds_panel.h"

#include <algorithm>
#include <cstdio>

#include "cats/catalogue.h"
#include "cats/tables/cat_kinds.h"
#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/list_view.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

// refresh divides tab offsets by this width to turn them into anchors, so the dialog has to be
// made with the same width.
constexpr float kBoxWidth = 960.0f;
constexpr float kTabsWidth = 860.0f;
constexpr float kTabGap = 20.0f;
constexpr float kRowHeight = 92.0f;
constexpr float kRowGap = 6.0f;
// Indexed by kind, 0 to 2, like kKindNodes, kKindColours and the kind and cat arrays of DrawOdds.
// A change of order in one has to be made in all of them.
const std::string_view kKindKeys[] = {"odds_kind_normal", "odds_kind_rare", "odds_kind_premium"};
const std::string_view kKindNodes[] = {"Normal", "Rare", "Premium"};
// The kind colours of the art guide.
const Color kKindColours[] = {Color::rgb8(79, 54, 52), Color::rgb8(184, 122, 1),
                              Color::rgb8(111, 60, 227)};

std::string Percent(double p, int decimals) {
    char text[32];
    // p is a fraction of one, so 0.587 with two decimals gives "58.70%". The precision comes in
    // through the * and the doubled percent sign prints one.
    std::snprintf(text, sizeof text, "%.*f%%", decimals, p * 100.0);
    return text;
}

}  // namespace

std::string KindOddsText(double p) {
    return Percent(p, 2);
}

std::string CatOddsText(double p) {
    return Percent(p, 3);
}

void OddsPanel::build(Node& parent) {
    Node& box = makeDialog(parent, {kBoxWidth, 1640});
    Text& title = ui::Label(box, "Title", {0.5f, 0.95f}, {700, 90}, "odds_title", 52);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(32);
    ui::MakeButton(box, "CloseBtn", {0.93f, 0.965f}, {100, 100}, "Common/btn-close", "",
                   [this] { OddsClose(); });

    // The name sits where the tabs do; refresh shows it for a single offer and the tabs for
    // several.
    offerName_ = &ui::Label(box, "OfferName", {0.5f, 0.885f}, {820, 80}, "", 40);
    offerName_->setBold(true);
    offerName_->setWrap(false);
    offerName_->setAutoSize(26);
    for (std::size_t t = 0; t < tabs_.size(); ++t) {
        // Every tab starts at the same place and size, since the final layout depends on how many
        // offers there are; refresh sets it. The lambda takes t by value because it outlives the
        // loop.
        Button& tab = ui::MakeButton(box, "Tab" + std::to_string(t + 1), {0.5f, 0.885f}, {400, 100},
                                     "Common/tab-off", "", [this, t] { TabClick(t); });
        tabs_[t] = &tab.node();
        tabFaces_[t] = tab.node().get<Image>();
        Node& labelNode = ui::Fill(tab.node(), "Label");
        labelNode.setSize({-40, -30});
        Text& label = labelNode.add<Text>(std::string(), 34.0f);
        label.setColor(ui::kInk);
        label.setBold(true);
        label.setWrap(false);
        label.setAutoSize(22);
        label.setRaycastTarget(false);
        tabLabels_[t] = &label;
    }

    Node& kinds = ui::Place(box, "Kinds", {0.5f, 0.755f}, {860, 300});
    ui::Picture(kinds, "Common/dialog-small").setRaycastTarget(false);
    Text& kindsHead = ui::Label(kinds, "Heading", {0.5f, 0.83f}, {780, 56}, "odds_by_kind", 32);
    kindsHead.setBold(true);
    kindsHead.setWrap(false);
    kindsHead.setAutoSize(22);
    for (std::size_t k = 0; k < 3; ++k) {
        // The three lines go down from the top: 0.6, 0.4 and 0.2 of the box's height.
        const float y = 0.6f - 0.2f * static_cast<float>(k);
        Node& line = ui::Place(kinds, std::string(kKindNodes[k]), {0.5f, y}, {760, 60});
        Text& name =
            ui::Label(line, "Name", {0.3f, 0.5f}, {440, 60}, std::string(kKindKeys[k]), 36);
        name.setBold(true);
        name.setWrap(false);
        name.setAutoSize(22);
        name.setAlignment(HAlign::Left);
        name.setColor(kKindColours[k]);
        kindOdds_[k] = &ui::Label(line, "Odds", {0.8f, 0.5f}, {300, 60}, "", 36, true);
        kindOdds_[k]->setBold(true);
        kindOdds_[k]->setWrap(false);
        kindOdds_[k]->setAlignment(HAlign::Right);
    }

    note_ = &ui::Label(box, "Note", {0.5f, 0.633f}, {860, 90}, "", 28);
    note_->setAutoSize(20);
    note_->setColor(Color::rgb8(0x8A, 0x5A, 0x44));
    Text& catsHead = ui::Label(box, "CatsHeading", {0.5f, 0.583f}, {860, 60}, "odds_by_cat", 32);
    catsHead.setBold(true);
    catsHead.setWrap(false);
    catsHead.setAutoSize(22);

    Node& listNode = ui::Place(box, "CatList", {0.5f, 0.3f}, {880, 860});
    list_ = &listNode.add<ListView>();
    // buildRow makes a row's nodes and bindRow finds them again by name, so "Face", "Name", "Kind"
    // and "Odds" have to match in both.
    list_->setRowBuilder([this](Node& row) { buildRow(row); });
    list_->setRowBinder([this](Node& row, std::size_t i) { bindRow(row, i); });
    list_->setRowHeight(kRowHeight, kRowGap);
}

void OddsPanel::buildRow(Node& row) {
    ui::Picture(ui::Fill(row, "Bg"), "Common/list-row").setRaycastTarget(false);
    Image& face = ui::Picture(ui::Place(row, "Face", {0.07f, 0.5f}, {76, 76}), "");
    face.setPreserveAspect(true);
    face.setRaycastTarget(false);
    Text& name = ui::Label(row, "Name", {0.38f, 0.5f}, {400, 70}, "", 32);
    name.setWrap(false);
    name.setAutoSize(20);
    name.setAlignment(HAlign::Left);
    name.setRaycastTarget(false);
    Text& kind = ui::Label(row, "Kind", {0.68f, 0.5f}, {170, 60}, "", 26);
    kind.setWrap(false);
    kind.setAutoSize(16);
    kind.setRaycastTarget(false);
    Text& odds = ui::Label(row, "Odds", {0.88f, 0.5f}, {190, 70}, "", 32, true);
    odds.setBold(true);
    odds.setWrap(false);
    odds.setAutoSize(20);
    odds.setAlignment(HAlign::Right);
    odds.setRaycastTarget(false);
}

void OddsPanel::bindRow(Node& row, std::size_t index) {
    // Guards against a row index past the current cats, as refresh empties and refills cats_
    // whenever the offer changes.
    if (index >= cats_.size()) {
        return;
    }
    // cat.kind is the loop index k from refresh, so it stays within 0 to 2 for the three kind
    // tables used below.
    const CatLine& cat = cats_[index];
    const std::string_view kind = kCatKinds[cat.kind].kind;
    row.find("Face")->get<Image>()->setResource("Cat/face/" +
                                                GetProfileImageRoute(kind, cat.number));
    row.find("Name")->get<Text>()->setKey(CatNaming(kind, cat.number));
    Text* kindText = row.find("Kind")->get<Text>();
    kindText->setKey(std::string(kKindKeys[cat.kind]));
    kindText->setColor(kKindColours[cat.kind]);
    row.find("Odds")->get<Text>()->setLiteral(CatOddsText(cat.chance));
}

// With no offers nothing changes and the dialog is not opened. The offers and the tab are set
// before opening, so that a refresh from then on finds the new offers and a tab in range.
void OddsPanel::Open(std::vector<OddsOffer> offers) {
    if (offers.empty()) {
        return;
    }
    if (offers.size() > kMaxTabs) {
        logError("odds", "only " + std::to_string(kMaxTabs) + " of " +
                             std::to_string(offers.size()) + " offers have a tab");
        // Keeps the first three in the order given, which also bounds every later index into the
        // tab arrays.
        offers.resize(kMaxTabs);
    }
    offers_ = std::move(offers);
    tab_ = 0;
    ctx_.dialogs.open(kName);
}

void OddsPanel::refresh() {
    const bool tabbed = offers_.size() > 1;
    offerName_->node().setActive(!tabbed && !offers_.empty());
    // The tabs share the box's width, side by side.
    const float count = static_cast<float>(std::max<std::size_t>(offers_.size(), 1));
    // The gaps come off first and the rest is split evenly: two offers get (860 - 20) / 2 = 420
    // each, three get about 273. Counting at least one offer avoids a division by zero when there
    // are none.
    const float width = (kTabsWidth - (count - 1) * kTabGap) / count;
    for (std::size_t t = 0; t < tabs_.size(); ++t) {
        const bool there = tabbed && t < offers_.size();
        tabs_[t]->setActive(there);
        if (there) {
            // Offset of the tab's centre from the middle of the box. With two offers of width 420
            // these are -220 and 220, which become anchors of about 0.27 and 0.73.
            const float x = (static_cast<float>(t) - (count - 1) / 2) * (width + kTabGap);
            tabs_[t]->setAnchor({0.5f + x / kBoxWidth, 0.885f});
            tabs_[t]->setSize({width, 100});
            tabFaces_[t]->setResource(t == tab_ ? "Common/tab-on" : "Common/tab-off");
            tabLabels_[t]->setKey(offers_[t].nameKey, offers_[t].nameArgs);
        }
    }
    // Emptied before the early return too, so that the list and cats_ agree on zero rows when
    // there are no offers.
    cats_.clear();
    if (offers_.empty()) {
        list_->setCount(0);
        return;
    }
    // In range because Open sets tab_ to 0 for a non-empty list and TabClick refuses a tab past
    // its end.
    const OddsOffer& offer = offers_[tab_];
    offerName_->setKey(offer.nameKey, offer.nameArgs);
    for (std::size_t k = 0; k < 3; ++k) {
        kindOdds_[k]->setLiteral(KindOddsText(offer.odds.kind[k]));
        // Only the cats this draw can give are listed; the others have no chance to show.
        const std::vector<double>& chances = offer.odds.cat[k];
        for (std::size_t i = 0; i < chances.size(); ++i) {
            if (chances[i] > 0) {
                // Cat numbers start at 1 while the chances start at index 0, so the chance at
                // index 4 belongs to cat 5. The rows end up sorted by kind, then by number.
                cats_.push_back({k, static_cast<int>(i) + 1, chances[i]});
            }
        }
    }
    note_->setKey(offer.noteKey, {std::to_string(offer.odds.cards)});
    // Set once cats_ is complete, since bindRow looks its rows up there. Each refresh also takes
    // the list back to its top, so another offer is read from its first cat.
    list_->setCount(cats_.size());
    list_->scrollToIndex(0);
    list_->refresh();
}

void OddsPanel::TabClick(std::size_t tab) {
    // A press on the tab already shown makes no sound and keeps the list's scroll position, which
    // refresh would reset.
    if (tab >= offers_.size() || tab == tab_) {
        return;
    }
    ctx_.gm.SoundEffectPlayer_->ClickOPen();
    tab_ = tab;
    refresh();
}

void OddsPanel::OddsClose() {
    ctx_.dialogs.close(kName);
}

}  // namespace catcorp
