#pragma once

// A cat's page in the collection book, opened by its uncovered slot: the cat sitting idle (a
// rare cat with its work prop in its paw), its name and who it is. Normal 29 and rare 31 stand
// up on their page instead, in their special pose. The book hides its tab groups while the page
// is open and shows them again when it closes.

#include <memory>
#include <string>

#include "shell/panel.h"

namespace catcorp {

class FigureBook;
class Image;
class Text;

// The figure route a cat's page shows, "Animation/normal/029/special" for the two cats with a
// special pose and the idle pose ("Animation/rare/05/idle") for every other.
std::string BookFigureRoute(const std::string& kind, int number);

class CollectionCatPage final : public Panel {
  public:
    static constexpr std::string_view kName = "CollectionModal";
    explicit CollectionCatPage(PanelContext& context);
    ~CollectionCatPage() override;

    void build(Node& parent) override;
    // The cat on show, in the player's language.
    void refresh() override;
    bool back() override;

    // Opens the page of an owned cat ("normal_3"); a cat the company does not own, or a key that
    // names no cat, opens nothing and says so in the log.
    bool CommonCollectionCatClick(const std::string& kindNo);
    void CollectionModalClose();

  private:
    void dress(Node& figure, const std::string& route);

    std::unique_ptr<FigureBook> figures_;
    std::string kind_;
    int number_ = 0;
    Node* normalIdle_ = nullptr;
    Node* rareIdle_ = nullptr;
    Node* premiumIdle_ = nullptr;
    Node* normalException_ = nullptr;
    Node* rareException_ = nullptr;
    Text* name_ = nullptr;
    Text* detail_ = nullptr;
};

}  // namespace catcorp
