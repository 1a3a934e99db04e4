/*
 * Builds the dialog's nodes once and binds them again to the desk held in the game manager's
 * this_floor and this_position. OpenFor stores the desk, refresh reads it and fills either
 * sitting_ or the list of resting cats, and CatClick sets picked_. ArrangeClick and RestClick then
 * hand those cats to CatLocate and CatRest and close the dialog. Cards, picked_ and sitting_ all
 * use the roster index, so one number identifies a cat throughout.
 */
#include "cats/seat_dialog.h"

#include "cats/cat_level.h"
#include "cats/catalogue.h"
#include "cats/seating.h"
#include "core/error_dialog.h"
#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

constexpr Color kDeactivated = Color::rgb8(152, 152, 152);
constexpr Color kActivated = Color::rgb8(255, 255, 255);
// The width fits the grid exactly: four cards of 195 with a gap of 20 after each, plus the leading
// gap, make 880.
constexpr Vec2 kListSize{880.0f, 600.0f};
constexpr float kCardGap = 20.0f;

// The kind's letter on its card pictures and the colour of its name.
struct KindLook {
    const char* letter;
    Color name;
};
// Any kind other than premium or rare gets the normal look, so an unknown kind still has pictures
// and a colour.
KindLook LookOfKind(const std::string& kind) {
    if (kind == "premium") {
        return {"S", Color::rgb8(111, 60, 227)};
    }
    if (kind == "rare") {
        return {"R", Color::rgb8(184, 122, 1)};
    }
    return {"N", Color::rgb8(79, 54, 52)};
}

// Adds a decorative picture that takes no taps, so that they reach the button of the card beneath
// it.
Image& Layer(Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
             const std::string& picture) {
    Image& image = ui::Picture(ui::Place(parent, name, anchor, size), picture);
    image.setRaycastTarget(false);
    return image;
}

// A seat change the roster refused (logged with its reason by the seating).
void ShowSeatError(GameManager& gm) {
    // Starts from the standard error message and replaces its body with a language key.
    Message message = ErrorDialog("");
    message.bodyText.clear();
    message.bodyKey = "arrange_error";
    gm.view().ShowMessage(message);
}

}  // namespace

// Keeps pointers to the parts that change later. The level and name labels start empty, as showCat
// fills them each time a cat is shown.
void SeatDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {960, 1560});
    Node& ribbon = ui::Place(box, "Ribbon", {0.5f, 0.955f}, {720, 150});
    ui::Picture(ribbon, "Common/dialog-title").setRaycastTarget(false);
    Text& title = ui::Label(ribbon, "Title", {0.5f, 0.5f}, {640, 110}, "arrange_title", 52);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(32);
    ui::MakeButton(box, "CloseBtn", {0.93f, 0.955f}, {110, 110}, "Common/btn-close", "",
                   [this] { Close(); });

    // The cat in question, large, beside its level, name and pay, or the prompt to pick one.
    header_ = &ui::Place(box, "Header", {0.5f, 0.76f}, {860, 420});
    Node& faceNode = ui::Place(*header_, "ArrangeImg", {0.2f, 0.5f}, {300, 300});
    face_ = &ui::Picture(faceNode, "Cat/face/n01");
    face_->setPreserveAspect(true);
    face_->setRaycastTarget(false);
    // The prompt covers the same area as the level, name and pay, so showCat and showPrompt must
    // always switch them in opposite directions.
    prompt_ = &ui::Label(*header_, "Prompt", {0.68f, 0.5f}, {500, 260}, "arrange_prompt", 40);
    level_ = &ui::Label(*header_, "ArrangeLevelText", {0.68f, 0.78f}, {500, 70}, "", 40, true);
    level_->setBold(true);
    name_ = &ui::Label(*header_, "ArrangeNameText", {0.68f, 0.58f}, {500, 90}, "", 48, true);
    name_->setBold(true);
    name_->setWrap(false);
    name_->setAutoSize(28);
    payRow_ = &ui::Place(*header_, "ArrangePay", {0.68f, 0.32f}, {460, 90});
    ui::Picture(*payRow_, "Common/counter-bg").setRaycastTarget(false);
    Layer(*payRow_, "ArrangeCoin", {0.12f, 0.5f}, {72, 72}, "Common/icon-coin");
    pay_ =
        &ui::Label(*payRow_, "ArrangePayText", {0.58f, 0.5f}, {360, 80}, "inventoryInfo_item5", 38);
    pay_->setWrap(false);
    pay_->setAutoSize(24);

    // One of the three shows at a time (ChangeArrangeBtn).
    arrangeBtnD_ = &ui::MakeButton(box, "ArrangeBtnD", {0.5f, 0.5f}, {420, 140}, "Common/btn-bg03",
                                   "arrange_seat", [] {})
                        .node();
    arrangeBtnD_->get<Button>()->setInteractable(false);
    arrangeBtn_ = &ui::MakeButton(box, "ArrangeBtn", {0.5f, 0.5f}, {420, 140}, "Common/btn-bg04",
                                  "arrange_seat", [this] { ArrangeClick(); })
                       .node();
    restBtn_ = &ui::MakeButton(box, "RestBtn", {0.5f, 0.5f}, {420, 140}, "Common/btn-bg02",
                               "arrange_rest", [this] { RestClick(); })
                    .node();

    list_ = &ui::Place(box, "ArrangeScrollView", {0.5f, 0.235f}, kListSize);
    ui::Picture(*list_, "Common/clear");
    auto& scroll = list_->add<ScrollView>();
    content_ = &list_->createChild("ArrangeScrollViewContent");
    content_->setSize({0, kListSize.y});
    scroll.setContent(content_);
    empty_ = &ui::Label(*list_, "Empty", {0.5f, 0.5f}, {800, 200}, "arrange_empty", 36);
    // Puts the buttons in a valid state before any desk has been chosen.
    ChangeArrangeBtn(0);
}

// Makes cards until index catId exists, so cards_[i] always belongs to roster entry i. With two
// cards made and entry 4 wanted, entries 2, 3 and 4 are added. The extra ones stay hidden until
// refresh shows them, and cards are never removed.
Node& SeatDialog::cardOf(std::size_t catId) {
    while (cards_.size() <= catId) {
        Node& card =
            ui::Place(*content_, "Card" + std::to_string(cards_.size() + 1), {0, 1}, kCardSize);
        Image& bg = ui::Picture(card, "profile-bg(N)");
        // Taken before the push_back below, so it equals the index this card will get. The click
        // handler keeps its own copy.
        const std::size_t id = cards_.size();
        card.add<Button>([this, id] { CatClick(id); }).setTargetGraphic(&bg);
        Layer(card, "Portrait", {0.5f, 0.58f}, {176, 195}, "Cat/portrait/n1");
        Layer(card, "Frame", {0.5f, 0.5f}, kCardSize, "profile-frame(N)");
        Layer(card, "Badge", {0.16f, 0.88f}, {56, 56}, "profile-badge(N)");
        Text& level = ui::Label(card, "Level", {0.66f, 0.89f}, {120, 40}, "", 26, true);
        level.setBold(true);
        level.setRaycastTarget(false);
        // On the frame's name band, in the card's light ink.
        Text& name = ui::Label(card, "Name", {0.5f, 0.18f}, {168, 40}, "", 26, true);
        name.setColor(ui::kPaper);
        name.setWrap(false);
        name.setAutoSize(16);
        name.setBold(true);
        name.setRaycastTarget(false);
        Node& check = ui::Place(card, "Check", {0.8f, 0.42f}, {64, 68});
        ui::Picture(check, "Common/check-mark").setRaycastTarget(false);
        check.setTag("CheckSelection");
        check.setActive(false);
        card.setActive(false);
        cards_.push_back(&card);
    }
    return *cards_[catId];
}

// Expects catId to be a valid roster index. The child names must match those given in cardOf,
// because the results of find are used unchecked.
void SeatDialog::bindCard(Node& card, std::size_t catId) {
    const GameManager& gm = ctx_.gm;
    const CatData& cat = gm.catData[catId];
    // A number below 1 is drawn and named as character 1.
    const int number = cat.CatNumber < 1 ? 1 : cat.CatNumber;
    const KindLook look = LookOfKind(cat.CatKind);
    // A premium cat, for example, gets "profile-bg(S)".
    card.get<Image>()->setResource(std::string("profile-bg(") + look.letter + ")");
    card.find("Portrait")
        ->get<Image>()
        ->setResource("Cat/portrait/" + CardPortraitName(cat.CatKind, number));
    card.find("Frame")->get<Image>()->setResource(std::string("profile-frame(") + look.letter +
                                                  ")");
    card.find("Badge")->get<Image>()->setResource(std::string("profile-badge(") + look.letter +
                                                  ")");
    card.find("Name")->get<Text>()->setKey(CatNaming(cat.CatKind, number));
    card.find("Level")->get<Text>()->setKey("arrange_level", {std::to_string(cat.CatLevel)});
    card.find("Check")->setActive(false);
}

// The desk must be stored before the dialog opens, since refresh takes it from the game manager
// and not from an argument.
void SeatDialog::OpenFor(int floor, int position) {
    GameManager& gm = ctx_.gm;
    gm.this_floor = floor;
    gm.this_position = position;
    gm.this_locate = CatAtDesk(gm, floor, position).has_value();
    ctx_.dialogs.open(kName);
}

// Reads everything from the roster again and drops the current pick, so a refresh while a card is
// checked returns the dialog to the prompt.
void SeatDialog::refresh() {
    GameManager& gm = ctx_.gm;
    picked_.reset();
    sitting_ = CatAtDesk(gm, gm.this_floor, gm.this_position);
    gm.this_locate = sitting_.has_value();
    gm.this_catname.clear();
    // All cards are hidden first because they are tied to roster entries and not to places in the
    // grid; one that no longer qualifies would otherwise stay visible.
    for (Node* card : cards_) {
        card->setActive(false);
    }
    // The cards on show: the cat at this desk alone, or every resting cat.
    std::vector<std::size_t> shown;
    for (std::size_t catId : LineUpCat(gm)) {
        const bool working = gm.catData[catId].CatIsLocate == "true";
        // At an occupied desk only its own cat passes; at a free desk every cat that is not
        // working does.
        if (sitting_ ? catId == *sitting_ : !working) {
            shown.push_back(catId);
        }
    }
    for (std::size_t k = 0; k < shown.size(); ++k) {
        Node& card = cardOf(shown[k]);
        bindCard(card, shown[k]);
        // Cards fill row by row from the top left, with y going down as negative. The sixth card,
        // k = 5, is in column 1, row 1, so its centre is at x = 20 + 97.5 + 215 = 332.5 and y =
        // -(20 + 120 + 260) = -400.
        const auto column = static_cast<float>(k % kCardColumns);
        const auto row = static_cast<float>(k / kCardColumns);
        card.setPosition(Vec2{kCardGap + kCardSize.x * 0.5f + column * (kCardSize.x + kCardGap),
                              -(kCardGap + kCardSize.y * 0.5f + row * (kCardSize.y + kCardGap))});
        // With someone at the desk the card is display only, so picked_ stays empty until that cat
        // rests.
        card.get<Button>()->setInteractable(!sitting_);
        for (const char* part : {"Frame"}) {
            card.find(part)->get<Image>()->setColor(kActivated);
        }
        card.get<Image>()->setColor(kActivated);
        card.setActive(true);
    }
    // Rounds up to whole rows: 9 cards give (9 + 3) / 4 = 3 rows and a height of 20 + 3 * 260 =
    // 800. Two rows need only 540, so the content keeps the list's own 600.
    const std::size_t rows = (shown.size() + kCardColumns - 1) / kCardColumns;
    content_->setSize(
        {0, std::max(kListSize.y, kCardGap + static_cast<float>(rows) * (kCardSize.y + kCardGap))});
    // Comes after the resize, so the list starts from the top of the new content.
    list_->get<ScrollView>()->scrollToStart();
    // Shows only at a free desk with no resting cat, since an occupied desk always lists its own
    // cat.
    empty_->node().setActive(shown.empty());
    if (sitting_) {
        // Only its own card, checked, and the way to rest.
        showCat(*sitting_);
        gm.this_catname = CatNaming(gm.catData[*sitting_].CatKind, gm.catData[*sitting_].CatNumber);
        ChangeArrangeBtn(2);
    } else {
        showPrompt();
        ChangeArrangeBtn(0);
    }
}

// Serves both the cat at the desk and a picked one. The pay is computed from the cat's level and
// kind at this moment, and nothing here keeps it up to date afterwards.
void SeatDialog::showCat(std::size_t catId) {
    const GameManager& gm = ctx_.gm;
    const CatData& cat = gm.catData[catId];
    face_->setResource("Cat/face/" + GetProfileImageRoute(cat.CatKind, cat.CatNumber));
    face_->node().setActive(true);
    prompt_->node().setActive(false);
    level_->setKey("arrange_level", {std::to_string(cat.CatLevel)});
    level_->node().setActive(true);
    name_->setKey(CatNaming(cat.CatKind, cat.CatNumber));
    name_->setColor(LookOfKind(cat.CatKind).name);
    name_->node().setActive(true);
    pay_->setKey("inventoryInfo_item5",
                 {gm.NumberFormat(CatSalaryCalculate(gm, cat.CatLevel, cat.CatKind))});
    payRow_->setActive(true);
}

void SeatDialog::showPrompt() {
    face_->node().setActive(false);
    prompt_->node().setActive(true);
    level_->node().setActive(false);
    name_->node().setActive(false);
    payRow_->setActive(false);
}

// Works as a toggle with at most one card checked: a new card replaces the previous pick, and the
// same card again clears it.
void SeatDialog::CatClick(std::size_t catId) {
    GameManager& gm = ctx_.gm;
    // Cards outlive roster entries, so both bounds are tested before either list is indexed.
    if (catId >= gm.catData.size() || catId >= cards_.size()) {
        logError("seating", "a seat card for cat " + std::to_string(catId) +
                                " was tapped, but the roster has no such cat");
        return;
    }
    ctx_.dialogs.BtnClickBlock();
    gm.SoundEffectPlayer2->Cat2Sound();
    Node& check = *cards_[catId]->find("Check");
    // Must be read before the loop below clears every check, or a second tap on the same card
    // would look like a first one.
    const bool wasPicked = check.active();
    for (Node* card : cards_) {
        card->find("Check")->setActive(false);
    }
    if (wasPicked) {
        // Tapped again: put back.
        picked_.reset();
        showPrompt();
        ChangeArrangeBtn(0);
        return;
    }
    check.setActive(true);
    picked_ = catId;
    showCat(catId);
    ChangeArrangeBtn(1);
}

// Does nothing without a pick. The dialog closes whether or not the roster accepts the change, and
// an error is shown only after that.
void SeatDialog::ArrangeClick() {
    GameManager& gm = ctx_.gm;
    if (!picked_) {
        return;
    }
    ctx_.dialogs.BtnClickBlock();
    // The last argument, false, marks a player's change, so CatLocate checks that the desk is
    // built, banks the salary and saves.
    const SeatError result = CatLocate(gm, *picked_, gm.this_floor, gm.this_position, false);
    Close();
    if (result != SeatError::None) {
        ShowSeatError(gm);
    }
}

// sitting_ dates from the last refresh. CatRest checks again that the cat is working and refuses
// if it is not.
void SeatDialog::RestClick() {
    GameManager& gm = ctx_.gm;
    if (!sitting_) {
        return;
    }
    ctx_.dialogs.BtnClickBlock();
    const SeatError result = CatRest(gm, *sitting_);
    Close();
    if (result != SeatError::None) {
        ShowSeatError(gm);
    }
}

// Clears the pick and the checks so that nothing carries over to the next desk. sitting_ is left
// alone, as refresh reads it anew.
void SeatDialog::Close() {
    for (Node* card : cards_) {
        card->find("Check")->setActive(false);
    }
    picked_.reset();
    ChangeArrangeBtn(0);
    ctx_.dialogs.close(kName);
}

// Returns true only when this dialog was open and has been closed by the call.
bool SeatDialog::back() {
    if (!shown()) {
        return false;
    }
    Close();
    return true;
}

// A state outside 0 to 2 leaves the buttons as they are; otherwise exactly one is active.
void SeatDialog::ChangeArrangeBtn(int state) {
    if (state < 0 || state > 2) {
        return;
    }
    arrangeBtnD_->setActive(state == 0);
    arrangeBtn_->setActive(state == 1);
    restBtn_->setActive(state == 2);
}

}  // namespace catcorp
