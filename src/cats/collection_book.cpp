/*
 * Runs the cat book in its two modes: the collection, with a fixed slot for each catalogue cat,
 * and the inventory, with a card for each owned cat of one kind or the item tab. build() makes all
 * pages, tabs and the list at once. From then on isInven, isItemTab, page_ and invenKind_ hold the
 * state, showMode() turns them into what is visible, and the refresh functions write the contents
 * from the roster. Click handlers change the state first and call showMode() after it.
 */
#include "cats/collection_book.h"

#include <optional>

#include "cats/cat_level.h"
#include "cats/catalogue.h"
#include "cats/collection_cat_page.h"
#include "cats/roster.h"
#include "cats/tables/cat_kinds.h"
#include "core/game_events.h"
#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/list_view.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/button_click.h"
#include "shell/dialog_stack.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

// Together these place the slots of each page. A 43rd cat would land in row 7, at height 1 - 7.5 /
// 7, which is below the page, so a larger kind needs more rows.
constexpr int kColumns = 6;
constexpr int kRows = 7;  // 42 slots: room for the 40 premium cats
constexpr float kCardHeight = 190.0f;
constexpr float kCardGap = 12.0f;

// A covered slot shows the cat's shape in the dark; a working card is greyed.
constexpr Color kCovered{0.12f, 0.1f, 0.14f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kWorking = Color::rgb8(166, 166, 166);

// These five lists share one index: 0 normal, 1 rare, 2 premium. The order has to match kCatKinds,
// because the build functions take the kind from there and the node names and captions from here.
const std::string_view kTabKeys[] = {"book_tab_normal", "book_tab_rare", "book_tab_premium"};
const std::string_view kInvenTabNodes[] = {"InvenNormalTab", "InvenRareTab", "InvenPremiumTab"};
const std::string_view kPageNodes[] = {"NormalTabContent", "RareTabContent", "PremiumTabContent"};
const std::string_view kGridNodes[] = {"CollectionNormalCats", "CollectionRareCats",
                                       "CollectionPremiumCats"};
const std::string_view kPageTabNodes[] = {"NormalTabBtn", "RareTabBtn", "PremiumTabBtn"};

// Turns a kind into that shared index; an unknown kind lands on 0.
std::size_t KindIndex(const std::string& kind) {
    return kind == "rare" ? 1 : kind == "premium" ? 2 : 0;
}

// The kind's letter in the card's frame sprites, and its name colour.
std::string FrameLetter(const std::string& kind) {
    return kind == "rare" ? "R" : kind == "premium" ? "S" : "N";
}

Color NameColour(const std::string& kind) {
    return kind == "rare"      ? Color::rgb8(184, 122, 1)
           : kind == "premium" ? Color::rgb8(111, 60, 227)
                               : Color::rgb8(79, 54, 52);
}

// The roster index of the owned cat, or -1.
int OwnerOf(const GameManager& gm, std::string_view kind, int number) {
    // refreshPages() runs this search once for each catalogue cat and only asks whether the result
    // is 0 or more.
    for (std::size_t i = 0; i < roster::Count(gm); ++i) {
        if (gm.CatKind[i] == kind && gm.CatNumber[i] == number) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

// Gives the roster indices of one kind in list order: cats ready to level up first, the highest
// index leading, then the others in roster order. If cats 0 to 4 are all of this kind and 1 and 3
// are ready, the result is 3, 1, 0, 2, 4.
std::vector<int> LineUpCatInven(const GameManager& gm, const std::string& kind) {
    std::vector<int> ready;
    std::vector<int> rest;
    for (std::size_t i = 0; i < roster::Count(gm); ++i) {
        if (gm.CatKind[i] != kind) {
            continue;
        }
        const int id = static_cast<int>(i);
        if (CatLevelUpReady(kind, gm.CatLevel[i], gm.CatLevelGauge[i])) {
            // Each ready card goes to the front: the latest of them ends up on top.
            ready.insert(ready.begin(), id);
        } else {
            rest.push_back(id);
        }
    }
    ready.insert(ready.end(), rest.begin(), rest.end());
    return ready;
}

void CollectionBook::build(Node& parent) {
    Node& panel = makeLayer(parent);
    ui::Picture(panel, "Common/panel");
    Text& title = ui::Label(panel, "Title", {0.5f, 0.955f}, {640, 90}, "book_title", 52);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(30);
    ui::MakeButton(panel, "BackBtn", {0.09f, 0.955f}, {120, 120}, "Common/btn-back", "",
                   [this] { ctx_.buttons.CollectionExit(); });

    // Only the pictures of the two mode buttons are kept, since showMode() swaps them to mark the
    // mode that is on.
    collectBtnFace_ =
        ui::MakeButton(panel, "CollectBtn", {0.3f, 0.875f}, {420, 110}, "inventory/menu-on",
                       "book_mode_collection", [this] { CollectBtnClick(); })
            .node()
            .get<Image>();
    invenBtnFace_ =
        ui::MakeButton(panel, "InvenBtn", {0.7f, 0.875f}, {420, 110}, "inventory/menu-off",
                       "book_mode_inventory", [this] { InvenBtnClick(); })
            .node()
            .get<Image>();

    // Must exist before the loop, because buildPage() puts each page's tab into it.
    pageTabs_ = &ui::Place(panel, "PageTabs", {0.5f, 0.8f}, {1000, 100});
    for (std::size_t k = 0; k < 3; ++k) {
        buildPage(panel, k);
    }
    // The inventory's two tabs stand where the collection's page tabs do.
    invenTabs_ = &ui::Place(panel, "InvenTabs", {0.5f, 0.81f}, {1000, 90});
    const std::string_view sideTabs[] = {"CatTabBtn", "ItemTabBtn"};
    const std::string_view sideKeys[] = {"book_tab_cats", "book_tab_items"};
    // The centres come out at 0.25 and 0.75 of the group's width.
    for (std::size_t t = 0; t < 2; ++t) {
        Button& tab = ui::MakeButton(
            *invenTabs_, std::string(sideTabs[t]), {(t + 0.5f) / 2.0f, 0.5f}, {470, 90},
            "inventory/book-sidetab-off", std::string(sideKeys[t]),
            [this, t] { t == 0 ? CollectionCatTabClick() : CollectionItemTabClick(); });
        Node* label = tab.node().find("Label");
        // The same room for the bookmark as buildPage() leaves on its tabs.
        label->setSize({-80, 0});
        label->setPosition(Vec2{20, 0});
        sideTabFaces_[t] = tab.node().get<Image>();
    }
    buildInventory(panel);
    items_.build(panel, ctx_.gm);

    // Each of these events can change which cats are owned, their gauges or their working marks,
    // all of which the slots and cards display.
    refreshWhileShownOn<CatRecruited, CatLevelUpEvent, CatSeatChanged, AccountLoaded>(
        ctx_.gm.events());
    // Comes last, because it uses the page, tab and inventory pointers set above, and it hides all
    // that does not belong to the opening mode.
    showMode();
}

// Builds the tab and the slots of one kind. Slots are added in number order, so cat n is at
// slots[n - 1]; CollectionUpdate() depends on that.
void CollectionBook::buildPage(Node& panel, std::size_t k) {
    Page& page = pages_[k];
    // A string of its own, which the click handlers below copy, so that they do not refer to a
    // local that is gone when they run.
    const std::string kind(kCatKinds[k].kind);
    Button& tab =
        ui::MakeButton(*pageTabs_, std::string(kPageTabNodes[k]), {(k + 0.5f) / 3.0f, 0.5f},
                       {310, 100}, "inventory/book-sidetab-off", std::string(kTabKeys[k]),
                       [this, kind] { CollectionTabClick(kind); });
    // The side tab's picture has its bookmark at the left end: the label keeps clear of it.
    Node* label = tab.node().find("Label");
    label->setSize({-80, 0});
    label->setPosition(Vec2{20, 0});
    page.tab = &tab.node();
    page.tabFace = tab.node().get<Image>();

    page.content = &ui::Place(panel, std::string(kPageNodes[k]), {0.5f, 0.41f}, {1020, 1330});
    Node& grid = ui::Fill(*page.content, std::string(kGridNodes[k]));
    const int count = kCatKinds[k].count;
    for (int n = 1; n <= count; ++n) {
        // Numbers start at 1 and the grid at 0, hence n - 1. Cat 8 gets column 1 and row 1: across
        // 1.5 / 6 = 0.25, and up 1 - 1.5 / 7, about 0.79. Subtracting from 1 puts the first row at
        // the top.
        const int c = (n - 1) % kColumns;
        const int r = (n - 1) / kColumns;
        Vec2 anchor{(c + 0.5f) / kColumns, 1.0f - (r + 0.5f) / kRows};
        Node& cell = ui::Place(grid, "Slot" + std::to_string(n), anchor, {160, 184});
        Slot slot;
        slot.button = &ui::MakeButton(
            cell, "Button", {0.5f, 0.5f}, {160, 184}, "inventory/book-slot", "", [this, kind, n] {
                // The page is looked up at the press, not while building, so the book does not
                // depend on it being there first. If there is none, the press does nothing.
                if (auto* catPage = ctx_.dialogs.get<CollectionCatPage>(CollectionCatPage::kName)) {
                    // This id has an underscore, "rare_12", unlike the "rare-12" of OwnedCatKey;
                    // the two cannot be exchanged.
                    catPage->CommonCollectionCatClick(kind + "_" + std::to_string(n));
                }
            });
        slot.picture = &ui::Picture(ui::Place(cell, "Picture", {0.5f, 0.6f}, {128, 128}),
                                    "Cat/face/" + GetProfileImageRoute(kind, n));
        slot.picture->setPreserveAspect(true);
        slot.picture->setRaycastTarget(false);
        // Has the place and size of the picture, so the question mark lies over the darkened shape
        // until CollectionUpdate() hides it.
        Text& number = ui::Label(cell, "Cover", {0.5f, 0.6f}, {128, 128}, "?", 64, true);
        number.setBold(true);
        number.setColor(kWhite);
        number.setRaycastTarget(false);
        slot.cover = &number.node();
        slot.name = &ui::Label(cell, "Name", {0.5f, 0.13f}, {154, 44}, CatNaming(kind, n), 24);
        slot.name->setWrap(false);
        slot.name->setAutoSize(13);
        slot.name->setRaycastTarget(false);
        page.slots.push_back(slot);
    }
}

void CollectionBook::buildInventory(Node& panel) {
    inventory_ = &ui::Place(panel, "InvenCatTabContent", {0.5f, 0.42f}, {1080, 1500});
    Node& tabs = ui::Place(*inventory_, "KindTabs", {0.5f, 0.93f}, {1000, 100});
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string kind(kCatKinds[k].kind);
        invenTabFaces_[k] =
            ui::MakeButton(tabs, std::string(kInvenTabNodes[k]), {(k + 0.5f) / 3.0f, 0.5f},
                           {310, 100}, "level-btn", std::string(kTabKeys[k]),
                           [this, kind] { InvenCatShow(kind); })
                .node()
                .get<Image>();
    }
    Node& listNode = ui::Place(*inventory_, "CatList", {0.5f, 0.515f}, {1000, 1130});
    list_ = &listNode.add<ListView>();
    // The work is split: buildCard() makes a row's widgets without any cat, and bindCard() fills
    // them for a list index. What bindCard() does not set stays as it was, so each part that
    // differs between cats has to be set there.
    list_->setRowBuilder([this](Node& row) { buildCard(row); });
    list_->setRowBinder([this](Node& row, std::size_t i) { bindCard(row, i); });
    list_->setRowHeight(kCardHeight, kCardGap);
    // Stands over the list area; refreshInventory() shows it only when the chosen kind has no
    // cards.
    Text& empty = ui::Label(*inventory_, "EmptyHint", {0.5f, 0.6f}, {900, 120}, "book_empty", 36);
    empty.setAutoSize(24);
    emptyHint_ = &empty.node();

    allLevelUp_ = &ui::MakeButton(*inventory_, "AllCatLevelUpBtn", {0.5f, 0.07f}, {600, 140},
                                  "all-levelup-btn-off", "book_all_levelup",
                                  [this] { InvenCatAllLevelUp(); });
    // Kept beside the button because AllLevelUpActivate() changes the picture together with the
    // pressable state.
    allLevelUpFace_ = allLevelUp_->node().get<Image>();
    // The button's picture has an arrow at either end: the label stays between them.
    allLevelUp_->node().find("Label")->setSize({-220, 0});
}

// The node names given here are a contract with bindCard(), which finds the parts by name, or by a
// path such as "CatLevelSlider/Fill", and uses them without a null check. A part renamed or moved
// here must change there too.
void CollectionBook::buildCard(Node& row) {
    Image& bg = ui::Picture(ui::Fill(row, "Bg"), "profile-bg(N)");
    // The button sits on the row itself with the background as its graphic. The frame, texts and
    // marks above are no raycast targets, so the whole card can be pressed.
    row.add<Button>().setTargetGraphic(&bg);
    ui::Picture(ui::Fill(row, "Frame"), "profile-frame(N)").setRaycastTarget(false);
    // No picture yet; the N sprites and empty texts around it are likewise replaced when the row
    // is bound.
    Image& face = ui::Picture(ui::Place(row, "Portrait", {0.1f, 0.5f}, {150, 150}), "");
    face.setPreserveAspect(true);
    face.setRaycastTarget(false);
    ui::Picture(ui::Place(row, "Badge", {0.045f, 0.8f}, {56, 56}), "profile-badge(N)")
        .setRaycastTarget(false);
    Text& name = ui::Label(row, "Name", {0.42f, 0.72f}, {460, 64}, "", 38);
    name.setBold(true);
    name.setWrap(false);
    name.setAutoSize(24);
    name.setRaycastTarget(false);
    Text& level = ui::Label(row, "LevelText", {0.72f, 0.72f}, {150, 56}, "", 32);
    level.setWrap(false);
    level.setRaycastTarget(false);
    Node& working = ui::Place(row, "WorkingMark", {0.89f, 0.72f}, {170, 60});
    ui::Picture(working, "Common/counter-bg").setRaycastTarget(false);
    Text& w = ui::Label(working, "Label", {0.5f, 0.5f}, {160, 56}, "book_working", 28);
    w.setWrap(false);
    w.setAutoSize(16);
    w.setRaycastTarget(false);

    Node& slider = ui::Place(row, "CatLevelSlider", {0.47f, 0.3f}, {520, 46});
    ui::Picture(slider, "Common/gauge-bg").setRaycastTarget(false);
    ui::Picture(ui::Fill(slider, "Fill"), "Common/gauge-fill").setRaycastTarget(false);
    Text& gauge = ui::Label(slider, "GaugeText", {0.5f, 0.5f}, {400, 46}, "", 28, true);
    gauge.setBold(true);
    gauge.setWrap(false);
    gauge.setRaycastTarget(false);
    // On a paper pill, as the working mark: the frame's dark foot is under it.
    Node& ready = ui::Place(row, "ReadyMark", {0.87f, 0.36f}, {190, 60});
    ui::Picture(ready, "Common/counter-bg").setRaycastTarget(false);
    ui::Picture(ui::Place(ready, "Dot", {0.12f, 0.5f}, {36, 36}), "Common/badge-dot")
        .setRaycastTarget(false);
    Text& r = ui::Label(ready, "Label", {0.58f, 0.5f}, {140, 56}, "book_ready", 28);
    r.setBold(true);
    r.setWrap(false);
    r.setAutoSize(16);
    r.setColor(Color::rgb8(226, 64, 64));
    r.setRaycastTarget(false);
}

void CollectionBook::bindCard(Node& row, std::size_t index) {
    // A row asked for past the end of cards_ is left untouched instead of reading outside the
    // list.
    if (index >= cards_.size()) {
        return;
    }
    GameManager& gm = ctx_.gm;
    const std::optional<CatData> cat = roster::At(gm, static_cast<std::size_t>(cards_[index]));
    if (!cat) {
        return;
    }
    const std::string letter = FrameLetter(cat->CatKind);
    // The flag is stored as text: exactly "true" means the cat is working, and any other value
    // counts as not working.
    const bool working = cat->CatIsLocate == "true";
    Image* bg = row.find("Bg")->get<Image>();
    bg->setResource("profile-bg(" + letter + ")");
    // The tint is set in both cases. If it were set only for working cats, a row that had shown
    // one would stay grey for the next cat.
    bg->setColor(working ? kWorking : kWhite);
    Image* frame = row.find("Frame")->get<Image>();
    frame->setResource("profile-frame(" + letter + ")");
    frame->setColor(working ? kWorking : kWhite);
    row.find("Badge")->get<Image>()->setResource("profile-badge(" + letter + ")");
    row.find("Portrait")
        ->get<Image>()
        ->setResource("Cat/face/" + GetProfileImageRoute(cat->CatKind, cat->CatNumber));
    Text* name = row.find("Name")->get<Text>();
    name->setKey(CatNaming(cat->CatKind, cat->CatNumber));
    name->setColor(NameColour(cat->CatKind));
    row.find("LevelText")->get<Text>()->setKey("cat_level", {std::to_string(cat->CatLevel)});
    row.find("WorkingMark")->setActive(working);

    // A negative gauge of an old save reads as empty.
    const int gauge = std::max(0, cat->CatLevelGauge);
    const int condition = CatLevelUpConditionCount(cat->CatKind, cat->CatLevel);
    // Gauge 5 with condition 10 fills 0.5. A condition of 0 or less gives an empty bar and avoids
    // the division.
    row.find("CatLevelSlider/Fill")
        ->get<Image>()
        ->setFillAmount(condition > 0 ? static_cast<float>(gauge) / condition : 0.0f);
    row.find("CatLevelSlider/GaugeText")
        ->get<Text>()
        ->setLiteral(std::to_string(gauge) + " / " + std::to_string(condition));
    // Uses the same corrected gauge as the bar and the text, so the three agree on the card.
    row.find("ReadyMark")->setActive(CatLevelUpReady(cat->CatKind, cat->CatLevel, gauge));

    Button* button = row.get<Button>();
    // A row can be bound more than once. Without this the handlers would pile up, and one press
    // would open the profiles of earlier cats too.
    button->clearHandlers();
    // The handler keeps the roster index itself, not the row's position, because cards_ can be
    // replaced or reordered before the press.
    const int id = cards_[index];
    button->onClick([this, id] {
        ctx_.gm.SoundEffectPlayer_->ClickOPen();
        CatProfileOpen(ctx_.gm, id);
    });
}

// Updates the hidden parts as well as the visible ones, which is why switching to the collection
// or turning its pages needs showMode() alone.
void CollectionBook::refresh() {
    refreshPages();
    refreshInventory();
    items_.refresh();
    showMode();
}

void CollectionBook::refreshPages() {
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string_view kind = kCatKinds[k].kind;
        for (int n = 1; n <= kCatKinds[k].count; ++n) {
            // Owned means found in the roster; the result covers or uncovers the slot.
            CollectionUpdate(k, n, OwnerOf(ctx_.gm, kind, n) >= 0);
        }
    }
}

void CollectionBook::CollectionUpdate(std::size_t k, int number, bool owned) {
    // Valid for numbers from 1 to the kind's count; the slots themselves start at 0.
    Slot& slot = pages_[k].slots[static_cast<std::size_t>(number - 1)];
    // An owned cat shows its name and true colours and can be pressed. A missing one shows the
    // question mark over a dark shape, has no name and takes no press.
    slot.cover->setActive(!owned);
    slot.name->node().setActive(owned);
    slot.picture->setColor(owned ? kWhite : kCovered);
    slot.button->setInteractable(owned);
}

void CollectionBook::refreshInventory() {
    // Has to be replaced before the list is told its count and refreshed, because bindCard() looks
    // up each row's cat in cards_.
    cards_ = LineUpCatInven(ctx_.gm, invenKind_);
    list_->setCount(cards_.size());
    list_->refresh();
    emptyHint_->setActive(cards_.empty());
    // The count is asked without a kind, so the button does not follow the chosen kind tab.
    AllLevelUpActivate(CheckCatLevelUpCount(ctx_.gm) > 0);
}

void CollectionBook::AllLevelUpActivate(bool on) {
    allLevelUpFace_->setResource(on ? "all-levelup-btn-on" : "all-levelup-btn-off");
    allLevelUp_->setInteractable(on);
}

// Derives the whole display from the state fields and the dialog stack and changes none of them,
// so it can be called at any time after build(), however often.
void CollectionBook::showMode() {
    invenBtnFace_->setResource(isInven ? "inventory/menu-on" : "inventory/menu-off");
    collectBtnFace_->setResource(isInven ? "inventory/menu-off" : "inventory/menu-on");
    // Asked of the dialog stack, so that a page closed any way gives the tabs back.
    const bool tabGroups = !ctx_.dialogs.isOpen(CollectionCatPage::kName);
    // At most one of the two tab groups shows, and neither does while a cat's page is open.
    pageTabs_->setActive(!isInven && tabGroups);
    invenTabs_->setActive(isInven && tabGroups);
    sideTabFaces_[0]->setResource(isItemTab ? "inventory/book-sidetab-off"
                                            : "inventory/book-sidetab-on");
    sideTabFaces_[1]->setResource(isItemTab ? "inventory/book-sidetab-on"
                                            : "inventory/book-sidetab-off");
    for (std::size_t k = 0; k < 3; ++k) {
        // In the collection only the page at page_ is on; in the inventory none is. The tab
        // pictures are set regardless, ready for the way back.
        pages_[k].content->setActive(!isInven && k == page_);
        pages_[k].tabFace->setResource(k == page_ ? "inventory/book-sidetab-on"
                                                  : "inventory/book-sidetab-off");
        invenTabFaces_[k]->setResource(kCatKinds[k].kind == invenKind_ ? "level-btn-active"
                                                                       : "level-btn");
    }
    // Both flags count here: isItemTab keeps its value while the collection is showing, so it says
    // nothing on its own.
    inventory_->setActive(isInven && !isItemTab);
    items_.setShown(isInven && isItemTab);
}

void CollectionBook::InvenBtnClick() {
    ctx_.gm.SoundEffectPlayer_->ClickOPen();
    ctx_.dialogs.BtnClickBlock();
    isInven = true;
    // The inventory opens on its cats each time, whereas invenKind_ keeps the kind chosen last.
    isItemTab = false;
    showMode();
    refreshInventory();
}

void CollectionBook::CollectBtnClick() {
    ctx_.gm.SoundEffectPlayer_->ClickOPen();
    ctx_.dialogs.BtnClickBlock();
    isInven = false;
    // The collection opens on its first page each time. Its slots need no update here, since
    // refresh() covers them even while hidden.
    page_ = 0;
    showMode();
}

void CollectionBook::CollectionTabClick(const std::string& kind) {
    ctx_.gm.SoundEffectPlayer_->BookPageTurnSound();
    ctx_.dialogs.BtnClickBlock();
    page_ = KindIndex(kind);
    showMode();
}

void CollectionBook::InvenCatShow(const std::string& kind) {
    ctx_.gm.SoundEffectPlayer_->ClickOPen();
    ctx_.dialogs.BtnClickBlock();
    // The detour through the index makes an unknown kind into the first entry of kCatKinds, so
    // invenKind_ always names a kind that one of the tabs matches.
    invenKind_ = std::string(kCatKinds[KindIndex(kind)].kind);
    showMode();
    // Another kind starts at its first card instead of at the scroll position left by the previous
    // one.
    list_->scrollTo(0);
    refreshInventory();
}

void CollectionBook::CollectionCatTabClick() {
    ctx_.gm.SoundEffectPlayer_->BookPageTurnSound();
    ctx_.dialogs.BtnClickBlock();
    isItemTab = false;
    showMode();
    refreshInventory();
}

void CollectionBook::CollectionItemTabClick() {
    ctx_.gm.SoundEffectPlayer_->BookPageTurnSound();
    ctx_.dialogs.BtnClickBlock();
    isItemTab = true;
    showMode();
    // Only the item tab is filled here; the cat list is filled again by the handlers that lead
    // back to it.
    items_.refresh();
}

void CollectionBook::RefreshTabGroups() {
    // The dialog stack is asked again, so this hides the tabs after a cat's page has opened and
    // brings them back after it has closed.
    showMode();
}

void CollectionBook::InvenCatAllLevelUp() {
    // The level-up itself pays, saves, tells CatLevelUp (which refreshes the cards) and shows
    // the shortage dialog when the coins do not reach.
    AllCatLevelUp(ctx_.gm);
}

bool CollectionBook::back() {
    if (!shown()) {
        return false;
    }
    // The profile or a cat's page over the book closes first, by its own line.
    if (ctx_.dialogs.isOpen(kCatProfile) || ctx_.dialogs.isOpen(CollectionCatPage::kName)) {
        // False leaves the press unused, and the book stays open beneath that dialog.
        return false;
    }
    // The same way out as the back button at the top of the panel.
    ctx_.buttons.CollectionExit();
    return true;
}

}  // namespace catcorp
