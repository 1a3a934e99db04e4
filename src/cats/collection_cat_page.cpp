/*
 * Shows one owned cat in a dialog, with its figure, name and description. A key such as "normal_3"
 * is parsed, checked against the catalogue and the roster, and only then stored as the cat on
 * show. refresh turns that stored cat into texts and a figure, and dress builds the figure from
 * the parts listed for its route. The collection book is told after each opening and closing so
 * that its tabs follow. build must have run before a key is accepted, because refresh writes to
 * the nodes it creates.
 */
#include "cats/collection_cat_page.h"

#include <charconv>

#include "cats/catalogue.h"
#include "cats/collection_book.h"
#include "cats/desk_figure.h"
#include "cats/roster.h"
#include "cats/tables/cat_kinds.h"
#include "cats/tables/held_objects.h"
#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "book";
// The figure is drawn 60 x 76.8 figure units; on the page ten canvas units to one of them.
constexpr Vec2 kFigureBox{600, 768};
// Part sizes and centres come in world units. A whole figure is 0.6 wide, and 0.6 x 1000 = 600
// fills kFigureBox, so the two must change together.
constexpr float kCanvasPerWorldUnit = 1000.0f;

struct SpecialPose {
    std::string_view kind;
    int number;
};
// The cats whose page shows them standing with their special prop (the generator draws the
// pose for the cats whose traits name one).
constexpr SpecialPose kSpecialPoses[] = {{"normal", 29}, {"rare", 31}};

// A kind absent from the table, such as premium, gets false and keeps the idle pose.
bool HasSpecialPose(const std::string& kind, int number) {
    for (const SpecialPose& s : kSpecialPoses) {
        if (s.kind == kind && s.number == number) {
            return true;
        }
    }
    return false;
}

Color KindColour(const std::string& kind) {
    return kind == "rare"      ? Color::rgb8(184, 122, 1)
           : kind == "premium" ? Color::rgb8(111, 60, 227)
                               : ui::kInk;
}

// "rare_12" -> rare, 12; false when it names no cat of the catalogue.
bool ParseKindNo(const std::string& kindNo, std::string& kind, int& number) {
    const std::size_t cut = kindNo.rfind('_');
    if (cut == std::string::npos) {
        return false;
    }
    // kind and number are written before the checks are done, so a caller must ignore them when
    // the result is false.
    kind = kindNo.substr(0, cut);
    const char* first = kindNo.data() + cut + 1;
    const char* last = kindNo.data() + kindNo.size();
    // The whole tail must be a number: "rare_" gives an error and "rare_12x" stops before the end,
    // so both are refused.
    auto [end, ec] = std::from_chars(first, last, number);
    if (ec != std::errc{} || end != last) {
        return false;
    }
    for (const auto& k : kCatKinds) {
        if (k.kind == kind) {
            return number >= 1 && number <= k.count;
        }
    }
    return false;
}

// The loop is bounded by the number of records but reads the parallel lists, so it relies on the
// roster keeping both the same length.
bool Owned(const GameManager& gm, const std::string& kind, int number) {
    for (std::size_t i = 0; i < roster::Count(gm); ++i) {
        if (gm.CatKind[i] == kind && gm.CatNumber[i] == number) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string BookFigureRoute(const std::string& kind, int number) {
    // One zero goes before the number whatever its length: 5 gives "05" and 12 gives "012".
    return "Animation/" + kind + "/0" + std::to_string(number) + "/" +
           (HasSpecialPose(kind, number) ? "special" : "idle");
}

CollectionCatPage::CollectionCatPage(PanelContext& context) : Panel(context, kName) {}
CollectionCatPage::~CollectionCatPage() = default;

void CollectionCatPage::build(Node& parent) {
    figures_ = std::make_unique<FigureBook>(ctx_.engine.assetPaths());
    Node& box = makeDialog(parent, {920, 1400});
    ui::MakeButton(box, "CloseBtn", {0.93f, 0.955f}, {110, 110}, "Common/btn-close", "",
                   [this] { CollectionModalClose(); });

    // One figure node per kind of look, as the book keeps them; only one shows at a time.
    Node& stage = ui::Place(box, "Figure", {0.5f, 0.67f}, kFigureBox);
    normalIdle_ = &ui::Fill(stage, "CollectionNormalCatIdle");
    rareIdle_ = &ui::Fill(stage, "CollectionRareCatIdle");
    premiumIdle_ = &ui::Fill(stage, "CollectionPreCatIdlePanel");
    normalException_ = &ui::Fill(stage, "NormalException");
    rareException_ = &ui::Fill(stage, "RareException");

    name_ = &ui::Label(box, "CollectionCatName", {0.5f, 0.37f}, {760, 90}, "", 52);
    name_->setBold(true);
    name_->setWrap(false);
    name_->setAutoSize(30);
    // Who the cat is: two or three short lines, shrunk to fit rather than cut off.
    detail_ = &ui::Label(box, "CollectionCatDetail", {0.5f, 0.19f}, {780, 330}, "", 38);
    detail_->setAutoSize(24);
}

// Besides the route this reads kind_ and number_, so both must already hold the cat whose route is
// passed.
void CollectionCatPage::dress(Node& figure, const std::string& route) {
    for (const auto& child : figure.children()) {
        child->destroy();
    }
    const std::vector<FigurePart>* parts = figures_->find(route);
    if (parts == nullptr) {
        logWarning(kLog, "no parts for " + route + "; its page shows it as one picture");
        ui::Picture(ui::Fill(figure, "Whole"), route).setRaycastTarget(false);
        return;
    }
    for (const FigurePart& part : *parts) {
        Node& node = ui::Place(figure, part.name, {0.5f, 0.5f}, part.size * kCanvasPerWorldUnit);
        Vec2 at = part.center * kCanvasPerWorldUnit;
        if (part.name == "Obj" && kind_ == "rare") {
            // The held prop goes where this cat holds it.
            const Vec2 place = HeldObjectPlaceOf(number_);
            // The place is a fraction of half the box, measured from its centre: x 0.5 becomes 0.5
            // x 600 / 2 = 150, and y -0.25 becomes -0.25 x 768 / 2 = -96.
            at = Vec2{place.x * kFigureBox.x / 2, place.y * kFigureBox.y / 2};
        }
        node.setPosition(at);
        ui::Picture(node, part.sprite).setRaycastTarget(false);
    }
}

void CollectionCatPage::refresh() {
    // No cat is chosen until the first accepted key, so there is nothing to name or draw yet.
    if (kind_.empty()) {
        return;
    }
    name_->setKey(CatNaming(kind_, number_));
    name_->setColor(KindColour(kind_));
    detail_->setKey("catRelation_" + kind_ + "_item" + std::to_string(number_));

    // The cat shown before may have used another node, so all five are hidden before one is shown.
    for (Node* figure : {normalIdle_, rareIdle_, premiumIdle_, normalException_, rareException_}) {
        figure->setActive(false);
    }
    Node* shown = kind_ == "rare" ? rareIdle_ : kind_ == "premium" ? premiumIdle_ : normalIdle_;
    // The same test picks the "special" ending in BookFigureRoute, so the node and the route
    // agree.
    if (HasSpecialPose(kind_, number_)) {
        shown = kind_ == "rare" ? rareException_ : normalException_;
    }
    dress(*shown, BookFigureRoute(kind_, number_));
    shown->setActive(true);
}

bool CollectionCatPage::CommonCollectionCatClick(const std::string& kindNo) {
    // Parsing into locals leaves the cat on show unchanged when the key is refused.
    std::string kind;
    int number = 0;
    if (!ParseKindNo(kindNo, kind, number)) {
        logError(kLog, "no cat is called " + kindNo + "; no page opened");
        return false;
    }
    if (!Owned(ctx_.gm, kind, number)) {
        // A covered slot cannot be tapped; a page for a cat not owned would give it away.
        logWarning(kLog, kindNo + " is not owned yet; its page stays closed");
        return false;
    }
    kind_ = kind;
    number_ = number;
    // The page is filled before it opens, so it does not appear with the previous cat. If the
    // opening fails, the new cat stays stored.
    refresh();
    if (!ctx_.dialogs.open(kName)) {
        return false;
    }
    if (auto* book = ctx_.dialogs.get<CollectionBook>(CollectionBook::kName)) {
        book->RefreshTabGroups();
    }
    return true;
}

void CollectionCatPage::CollectionModalClose() {
    // When the close is refused, the figures and the book's tabs stay as they were.
    if (!ctx_.dialogs.close(kName)) {
        return;
    }
    normalException_->setActive(false);
    rareException_->setActive(false);
    if (auto* book = ctx_.dialogs.get<CollectionBook>(CollectionBook::kName)) {
        book->RefreshTabGroups();
    }
}

// Returns true once it has asked for the close, even if the dialog stack refused it.
bool CollectionCatPage::back() {
    if (!shown()) {
        return false;
    }
    CollectionModalClose();
    return true;
}

}  // namespace catcorp
