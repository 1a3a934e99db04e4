#pragma once

// The seat dialog of a desk. At a free desk it lists every resting cat as a card (premium cats
// newest first, normal cats last); a card picked shows the cat large with its level, name and
// pay, and the seat button sits it down. At an occupied desk it shows only the cat working
// there, and the rest button sends it to rest.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/panel.h"

namespace catcorp {

class Button;
class Image;
class Text;

class SeatDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "ArrangeModal";
    // The card grid of the scroll list.
    static constexpr int kCardColumns = 4;
    static constexpr Vec2 kCardSize{195.0f, 240.0f};

    explicit SeatDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The cards and the header for the desk in this_floor, this_position.
    void refresh() override;
    bool back() override;

    // A desk was tapped: remembers it and opens the dialog.
    void OpenFor(int floor, int position);
    // A seat-choice card: picks the cat, or puts a picked one back.
    void CatClick(std::size_t catId);
    // The seat button: the picked cat sits at the desk.
    void ArrangeClick();
    // The rest button: the cat at the desk goes to rest.
    void RestClick();
    void Close();
    // 0: only the disabled seat button; 1: only the seat button; 2: only the rest button.
    void ChangeArrangeBtn(int state);

  private:
    // The card of roster entry `catId`, made the first time it is wanted and bound again to
    // that entry on every refresh.
    Node& cardOf(std::size_t catId);
    void bindCard(Node& card, std::size_t catId);
    void showCat(std::size_t catId);
    void showPrompt();

    Node* header_ = nullptr;
    Image* face_ = nullptr;
    Text* prompt_ = nullptr;
    Text* level_ = nullptr;
    Text* name_ = nullptr;
    Text* pay_ = nullptr;
    Node* payRow_ = nullptr;
    Node* arrangeBtn_ = nullptr;
    Node* arrangeBtnD_ = nullptr;
    Node* restBtn_ = nullptr;
    Node* list_ = nullptr;
    Node* content_ = nullptr;
    Text* empty_ = nullptr;
    // The cat picked from the cards (the seat button's) and the cat at the desk (the rest
    // button's).
    std::optional<std::size_t> picked_;
    std::optional<std::size_t> sitting_;
    std::vector<Node*> cards_;
};

}  // namespace catcorp
