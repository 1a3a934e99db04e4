/*
 * Lists the store items the player holds, one row each. build creates the nodes and the list's
 * callbacks, refresh takes a new snapshot of the held entries, and bindRow fills a row from that
 * snapshot. The snapshot holds positions in gm.itemData, not copies, so refresh must follow a
 * change to that data, and build must come before the other calls.
 */
#include "cats/collection_item_list.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/log.h"
#include "platform/scene/image.h"
#include "platform/scene/list_view.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {
namespace {

constexpr int kStoreItems = 6;
constexpr float kRowHeight = 180.0f;
constexpr float kRowGap = 12.0f;

}  // namespace

// Returns positions in itemData, not item numbers: entries {No 2, Cnt 0} and {No 5, Cnt 3} give
// {1}.
std::vector<int> HeldItems(const GameManager& gm) {
    std::vector<int> held;
    for (std::size_t i = 0; i < gm.itemData.size(); ++i) {
        const ItemData& item = gm.itemData[i];
        if (item.No < 1 || item.No > kStoreItems) {
            // The store sells six; another number is damage the tab cannot picture.
            logWarning("book",
                       "item " + std::to_string(item.No) + " is not a store item; not listed");
            continue;
        }
        if (item.Cnt > 0) {
            held.push_back(static_cast<int>(i));
        }
    }
    return held;
}

Node& CollectionItemList::build(Node& panel, GameManager& gm) {
    // Only the address is kept, so the game manager must outlive the use of this object.
    gm_ = &gm;
    content_ = &ui::Place(panel, "ItemCatTabContent", {0.5f, 0.42f}, {1080, 1500});
    Node& listNode = ui::Place(*content_, "ItemList", {0.5f, 0.5f}, {1000, 1300});
    list_ = &listNode.add<ListView>();
    // Makes an empty row. bindRow looks its nodes up by the names given here, so the two must
    // change together.
    list_->setRowBuilder([](Node& row) {
        Image& bg = ui::Picture(ui::Fill(row, "Bg"), "Common/list-row");
        bg.setRaycastTarget(false);
        Image& icon = ui::Picture(ui::Place(row, "Icon", {0.1f, 0.5f}, {150, 150}), "");
        icon.setPreserveAspect(true);
        icon.setRaycastTarget(false);
        Text& name = ui::Label(row, "Name", {0.5f, 0.5f}, {520, 80}, "", 40);
        name.setBold(true);
        name.setWrap(false);
        name.setAutoSize(26);
        name.setAlignment(HAlign::Left);
        name.setRaycastTarget(false);
        Node& pill = ui::Place(row, "Count", {0.87f, 0.5f}, {200, 80});
        ui::Picture(pill, "Common/counter-bg").setRaycastTarget(false);
        Text& count = ui::Label(pill, "Label", {0.5f, 0.5f}, {180, 70}, "", 38);
        count.setBold(true);
        count.setWrap(false);
        count.setAutoSize(24);
        count.setRaycastTarget(false);
    });
    // The callback holds this object's address, so the object must not move or be destroyed while
    // the list can still bind rows.
    list_->setRowBinder([this](Node& row, std::size_t i) { bindRow(row, i); });
    list_->setRowHeight(kRowHeight, kRowGap);
    Text& empty =
        ui::Label(*content_, "ItemEmptyHint", {0.5f, 0.6f}, {900, 160}, "book_items_empty", 36);
    empty.setAutoSize(24);
    emptyHint_ = &empty.node();
    content_->setActive(false);
    return *content_;
}

void CollectionItemList::bindRow(Node& row, std::size_t index) {
    // A row beyond the snapshot is left as it is instead of reading past held_.
    if (index >= held_.size()) {
        return;
    }
    const ItemData& item = gm_->itemData[static_cast<std::size_t>(held_[index])];
    const std::string no = std::to_string(item.No);
    row.find("Icon")->get<Image>()->setResource("item/big-item(" + no + ")");
    row.find("Name")->get<Text>()->setKey("book_item_" + no);
    row.find("Count/Label")->get<Text>()->setKey("book_item_count", {std::to_string(item.Cnt)});
}

void CollectionItemList::refresh() {
    // held_ is renewed before the count is set, because binding reads it. An amount can drop from
    // 3 to 2 without changing the number of rows, so the list is refreshed as well.
    held_ = HeldItems(*gm_);
    list_->setCount(held_.size());
    list_->refresh();
    emptyHint_->setActive(held_.empty());
}

void CollectionItemList::setShown(bool shown) {
    content_->setActive(shown);
}

}  // namespace catcorp
