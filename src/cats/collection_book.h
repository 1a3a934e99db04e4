#pragma once

// The collection book: in collection mode a page per kind with a slot for every character of
// the catalogue, covered until the company owns that cat; in inventory mode a card for every
// owned cat of the chosen kind with its level, its gauge, whether it is ready to level up and
// whether it works, ready cards first, and the all-level-up button; its second tab lists the
// store items the player holds. A card opens the cat's profile, an uncovered slot the cat's
// page (cats/collection_cat_page.h). The book follows the roster through the game events, so
// it is right whenever it opens and while it is open.

#include <array>
#include <string>
#include <vector>

#include "cats/collection_item_list.h"
#include "shell/panel.h"

namespace catcorp {

class Button;
class Image;
class ListView;
class Text;

// The cards of one kind as the inventory lists them: the roster indices of the cats of that
// kind, ready cats first (the latest of them on top), then the others in roster order.
std::vector<int> LineUpCatInven(const GameManager& gm, const std::string& kind);

class CollectionBook final : public Panel {
  public:
    static constexpr std::string_view kName = "CollectionBook";
    explicit CollectionBook(PanelContext& context) : Panel(context, kName, PanelKind::FullScreen) {}

    void build(Node& parent) override;
    void refresh() override;
    // The profile over the book closes first (by its own line of the back order, right after
    // this one); otherwise the book is left.
    bool back() override;

    // Mode buttons.
    void InvenBtnClick();
    void CollectBtnClick();
    // Collection mode's page tabs: "normal", "rare" or "premium".
    void CollectionTabClick(const std::string& kind);
    // Inventory mode's kind tabs; any other kind shows the normal list.
    void InvenCatShow(const std::string& kind);
    // Inventory mode's side tabs: the cats' cards or the items held.
    void CollectionCatTabClick();
    void CollectionItemTabClick();
    // The tab groups of both modes, hidden while a cat's page is over the book: called by the
    // page when it opens and closes.
    void RefreshTabGroups();
    // The all-level-up button: every ready cat rises (AllCatLevelUp).
    void InvenCatAllLevelUp();

    bool isInven = false;
    bool isItemTab = false;

  private:
    struct Slot {
        Button* button = nullptr;
        Image* picture = nullptr;
        Node* cover = nullptr;
        Text* name = nullptr;
    };
    struct Page {
        Node* tab = nullptr;
        Image* tabFace = nullptr;
        Node* content = nullptr;
        std::vector<Slot> slots;
    };

    void buildPage(Node& panel, std::size_t k);
    void buildInventory(Node& panel);
    void buildCard(Node& row);
    void bindCard(Node& row, std::size_t index);
    // Covers or uncovers every slot from the roster.
    void refreshPages();
    // The cards of the chosen kind, the empty hint and the all-level-up button.
    void refreshInventory();
    void showMode();
    void CollectionUpdate(std::size_t k, int number, bool owned);
    void AllLevelUpActivate(bool on);

    std::array<Page, 3> pages_{};
    std::size_t page_ = 0;
    std::string invenKind_ = "normal";
    std::vector<int> cards_;
    Image* invenBtnFace_ = nullptr;
    Image* collectBtnFace_ = nullptr;
    Node* pageTabs_ = nullptr;
    Node* invenTabs_ = nullptr;
    std::array<Image*, 2> sideTabFaces_{};
    CollectionItemList items_;
    Node* inventory_ = nullptr;
    std::array<Image*, 3> invenTabFaces_{};
    ListView* list_ = nullptr;
    Node* emptyHint_ = nullptr;
    Button* allLevelUp_ = nullptr;
    Image* allLevelUpFace_ = nullptr;
};

}  // namespace catcorp
