#pragma once

// The items tab of the collection book's inventory: a row for every store item the player
// holds (gm.itemData, in the order they were first got), with its picture, its name and how
// many; a hint when there is none. Items used up to 0 stay in the record but leave the list.

#include <vector>

namespace catcorp {

class GameManager;
class ListView;
class Node;

// The entries of gm.itemData the tab lists: held (count above 0) items of the store's six.
std::vector<int> HeldItems(const GameManager& gm);

class CollectionItemList {
  public:
    // Builds the tab's content (hidden until the tab is chosen) under the book's panel.
    Node& build(Node& panel, GameManager& gm);
    void refresh();
    void setShown(bool shown);

  private:
    void bindRow(Node& row, std::size_t index);

    GameManager* gm_ = nullptr;
    Node* content_ = nullptr;
    ListView* list_ = nullptr;
    Node* emptyHint_ = nullptr;
    std::vector<int> held_;
};

}  // namespace catcorp
