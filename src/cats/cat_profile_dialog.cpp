#include "cats/cat_profile_dialog.h"

#include <optional>

#include "cats/catalogue.h"
#include "cats/roster.h"
#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

// The kind's colour for its name, and its letter for the badge's picture.
Color KindColour(const std::string& kind) {
    if (kind == "rare") {
        return Color::rgb8(184, 122, 1);
    }
    if (kind == "premium") {
        return Color::rgb8(111, 60, 227);
    }
    // Any other kind, "normal" included, gets the standard ink colour, just as KindBadge falls
    // back to the N badge.
    return ui::kInk;
}

// Premium has the letter S, as in KindLetter of the catalogue. The brackets are part of the
// sprite's name.
std::string KindBadge(const std::string& kind) {
    return kind == "rare"      ? "profile-badge(R)"
           : kind == "premium" ? "profile-badge(S)"
                               : "profile-badge(N)";
}

// The cat whose profile is open, as the roster holds it now; none when no profile is open.
std::optional<CatData> CatOnShow(const GameManager& gm) {
    // The sign is tested before the cast, because a negative number turned into std::size_t would
    // become a huge index.
    return gm.ClickCatNo >= 0 ? roster::At(gm, static_cast<std::size_t>(gm.ClickCatNo))
                              : std::nullopt;
}

// Rare 12 gives "Cat/face/r12"; numbers below 10 are padded, so normal 3 gives "Cat/face/n03".
std::string FaceSprite(const std::string& kind, int number) {
    return "Cat/face/" + GetProfileImageRoute(kind, number);
}

// One pay row: its caption on the left, the coin and the amount on the right.
Text& PayRow(Node& box, const std::string& name, float y, const std::string& captionKey) {
    Node& row = ui::Place(box, name, {0.5f, y}, {760, 96});
    ui::Picture(row, "Common/counter-bg").setRaycastTarget(false);
    Text& caption = ui::Label(row, "Caption", {0.27f, 0.5f}, {340, 80}, captionKey, 34);
    caption.setWrap(false);
    caption.setAutoSize(22);
    ui::Picture(ui::Place(row, "CoinIcon", {0.6f, 0.5f}, {70, 70}), "Common/icon-coin")
        .setRaycastTarget(false);
    // Empty until refresh() writes the formatted pay through the reference returned here.
    Text& amount = ui::Label(row, "Amount", {0.82f, 0.5f}, {240, 80}, "", 40, true);
    amount.setBold(true);
    amount.setWrap(false);
    amount.setAutoSize(24);
    return amount;
}

// A level-up button face with the coin and the price on it.
Text& PriceButton(Node& box, const std::string& name, const std::string& face, bool live,
                  std::function<void()> onClick, Node** node) {
    // Two results leave this function: the price text as the return value, and the button's node
    // through `node`, so that the caller can show or hide the button as a whole.
    Button& button = ui::MakeButton(box, name, {0.5f, 0.1f}, {520, 150}, face, "", onClick);
    Node& self = button.node();
    *node = &self;
    // The grey twin passes false here and an empty handler, so it only displays the price.
    button.setInteractable(live);
    Text& label = ui::Label(self, "Label", {0.36f, 0.5f}, {280, 100}, "cat_profile_levelup", 40);
    label.setBold(true);
    label.setWrap(false);
    label.setAutoSize(24);
    // Label, coin and price lie on top of the button's face; none of them is a raycast target, so
    // a press on them still reaches the button.
    label.setRaycastTarget(false);
    ui::Picture(ui::Place(self, "CoinIcon", {0.7f, 0.5f}, {56, 56}), "Common/icon-coin")
        .setRaycastTarget(false);
    Text& price = ui::Label(self, "Price", {0.86f, 0.5f}, {130, 80}, "", 34, true);
    price.setBold(true);
    price.setWrap(false);
    price.setAutoSize(20);
    price.setRaycastTarget(false);
    return price;
}

}  // namespace

void CatProfileDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {920, 1400});
    ui::MakeButton(box, "CloseBtn", {0.93f, 0.955f}, {110, 110}, "Common/btn-close", "",
                   [this] { Close(); });

    Node& faceNode = ui::Place(box, "Face", {0.5f, 0.76f}, {380, 380});
    face_ = &ui::Picture(faceNode, "Cat/face/n01");
    face_->setPreserveAspect(true);
    face_->setRaycastTarget(false);
    badge_ = &ui::Picture(ui::Place(box, "Badge", {0.28f, 0.86f}, {90, 90}), "profile-badge(N)");
    badge_->setRaycastTarget(false);

    name_ = &ui::Label(box, "CatProfileName", {0.5f, 0.585f}, {760, 90}, "", 52);
    name_->setBold(true);
    name_->setWrap(false);
    name_->setAutoSize(30);
    level_ = &ui::Label(box, "CatProfileLevel", {0.5f, 0.53f}, {300, 70}, "cat_level", 40);
    level_->setWrap(false);

    // The kept pointers are the amounts on the right of the rows; the captions never change after
    // this.
    payNow_ = &PayRow(box, "PayNow", 0.455f, "cat_profile_pay_now");
    payNext_ = &PayRow(box, "PayNext", 0.38f, "cat_profile_pay_next");

    Text& gaugeCaption =
        ui::Label(box, "GaugeCaption", {0.5f, 0.305f}, {760, 60}, "cat_profile_gauge", 32);
    gaugeCaption.setWrap(false);
    gaugeCaption.setAutoSize(22);
    Node& slider = ui::Place(box, "CatLevelSlider", {0.5f, 0.25f}, {640, 56});
    ui::Picture(slider, "Common/gauge-bg").setRaycastTarget(false);
    gaugeFill_ = &ui::Picture(ui::Fill(slider, "Fill"), "Common/gauge-fill");
    gaugeFill_->setRaycastTarget(false);
    gaugeText_ = &ui::Label(slider, "GaugeText", {0.5f, 0.5f}, {400, 56}, "", 32, true);
    gaugeText_->setBold(true);
    gaugeText_->setWrap(false);
    // Kept as a node, not a picture, because refresh() only switches it on and off.
    readyMark_ = &ui::Place(box, "ReadyMark", {0.86f, 0.27f}, {72, 72});
    ui::Picture(*readyMark_, "Common/badge-dot").setRaycastTarget(false);

    Text& hint = ui::Label(box, "NotReady", {0.5f, 0.19f}, {760, 60}, "cat_profile_not_ready", 28);
    hint.setWrap(false);
    hint.setAutoSize(20);
    notReady_ = &hint.node();

    // Both buttons stand on the same spot in the box. refresh() shows exactly one of them, so
    // neither covers the other.
    price_ = &PriceButton(
        box, "CatLevelUpBtn", "Common/btn-bg01", true, [this] { CatLevelUp(ctx_.gm); },
        &levelUpBtn_);
    priceDeactive_ = &PriceButton(box, "CatLevelUpBtnDeactive", "Common/btn-bg03", false, {},
                                  &levelUpBtnDeactive_);
}

void CatProfileDialog::refresh() {
    GameManager& gm = ctx_.gm;
    const std::optional<CatData> cat = CatOnShow(gm);
    // With no cat to show, the widgets keep what they had.
    if (!cat) {
        return;
    }
    face_->setResource(FaceSprite(cat->CatKind, cat->CatNumber));
    badge_->setResource(KindBadge(cat->CatKind));
    name_->setKey(CatNaming(cat->CatKind, cat->CatNumber));
    name_->setColor(KindColour(cat->CatKind));
    level_->setKey("cat_level", {std::to_string(cat->CatLevel)});
    // These two and CatLevelUpPrice below are not worked out here: whatever changes the cat or its
    // level has to update them before this refresh.
    payNow_->setLiteral(gm.NumberFormat(gm.CurrentPay));
    payNext_->setLiteral(gm.NumberFormat(gm.NextPay));

    const int condition = CatLevelUpConditionCount(cat->CatKind, cat->CatLevel);
    const bool ready = CatLevelUpReady(cat->CatKind, cat->CatLevel, cat->CatLevelGauge);
    // A condition of 0 or less gives an empty bar instead of a division by zero. The casts matter
    // too: gauge 3 of 4 fills 0.75, where integer division would give 0.
    gaugeFill_->setFillAmount(condition > 0 ? static_cast<float>(cat->CatLevelGauge) /
                                                  static_cast<float>(condition)
                                            : 0.0f);
    gaugeText_->setLiteral(std::to_string(cat->CatLevelGauge) + " / " + std::to_string(condition));
    const std::string price = gm.NumberFormat(gm.CatLevelUpPrice);
    price_->setLiteral(price);
    priceDeactive_->setLiteral(price);
    // One flag drives all four nodes: the dot and the live button when ready, the grey button and
    // the hint when not.
    readyMark_->setActive(ready);
    levelUpBtn_->setActive(ready);
    levelUpBtnDeactive_->setActive(!ready);
    notReady_->setActive(!ready);
}

bool CatProfileDialog::back() {
    // False tells the caller that the press was not used here.
    if (!shown()) {
        return false;
    }
    // One press closes one layer: with the level-up dialog open, the profile stays for the next
    // press.
    if (ctx_.dialogs.isOpen(kCatLevelUpModal)) {
        ctx_.dialogs.close(kCatLevelUpModal);
        return true;
    }
    Close();
    return true;
}

void CatProfileDialog::Close() {
    // Closed without asking whether it is open, so the close button leaves no level-up dialog
    // behind over a closed profile.
    ctx_.dialogs.close(kCatLevelUpModal);
    ctx_.dialogs.close(kName);
    CatProfileClose(ctx_.gm);
}

void CatLevelUpDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {820, 900});
    Text& title = ui::Label(box, "Title", {0.5f, 0.87f}, {700, 120}, "cat_levelup_title", 60);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(36);
    face_ =
        &ui::Picture(ui::Place(box, "CatLevelUpImg", {0.5f, 0.56f}, {360, 360}), "Cat/face/n01");
    face_->setPreserveAspect(true);
    face_->setRaycastTarget(false);
    message_ = &ui::Label(box, "Message", {0.5f, 0.28f}, {720, 120}, "cat_levelup_message", 38);
    message_->setAutoSize(24);
    // Closes this dialog alone; the profile under it stays open.
    ui::MakeButton(box, "OkBtn", {0.5f, 0.1f}, {400, 140}, "Common/btn-bg01", "btn_ok",
                   [this] { ctx_.dialogs.close(kName); });
}

void CatLevelUpDialog::refresh() {
    GameManager& gm = ctx_.gm;
    const std::optional<CatData> cat = CatOnShow(gm);
    if (!cat) {
        return;
    }
    face_->setResource(FaceSprite(cat->CatKind, cat->CatNumber));
    // CatNaming gives a localisation key, so the name is localised first and then put into the
    // message as a finished word, followed by the level the roster holds now.
    message_->setKey("cat_levelup_message",
                     {ctx_.view.Localize(CatNaming(cat->CatKind, cat->CatNumber)),
                      std::to_string(cat->CatLevel)});
}

}  // namespace catcorp
