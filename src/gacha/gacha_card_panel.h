#pragma once

// The card panel: a draw of five, seven or ten cards laid face down over the play screen (or
// the store), sliding in from the deck. The player taps them over one by one or presses open
// all; a premium card takes longer, glows and spins. The close button comes a second after
// the seventh card turns, or after the open-all turn; closing puts every card face down again,
// refreshes what shows the tickets, and lets a run of draws make its next draw.
//
// The panel also takes every draw the offers make (GachaOffers::onReveal): the one-card draws
// go to the single-card dialog (picked_cat_dialog.h), the others are shown here.

#include <array>
#include <functional>

#include "gacha/card_reveal.h"
#include "gacha/card_reveal_view.h"
#include "platform/main_loop.h"
#include "shell/panel.h"

namespace catcorp {

class Button;
class Text;
struct GachaReveal;

// The run badge's count: a run of ten is made of the seven-card class draws, a run of a
// hundred of the combined draws (one, five or ten cards).
int runLength(const GachaReveal& reveal);

class GachaCardPanel final : public Panel {
  public:
    static constexpr std::string_view kName = "GachaCardPanel";
    static constexpr std::size_t kSlots = 10;
    // The open-all button sits on the first slot's card: its turn delay is the open-all's.
    static constexpr std::size_t kOpenAllSlot = 0;

    explicit GachaCardPanel(PanelContext& context);
    ~GachaCardPanel() override;

    void build(Node& parent) override;
    // The back key: the cards still face down turn first (open all); once the close button
    // is there it closes the panel. In between it waits, and keeps the key from the dialogs
    // under the panel.
    bool back() override;

    // Shows a draw: every card face down on its slot, the run badge, the drum.
    void ShowDraw(const GachaReveal& reveal);
    // A tap on a card.
    void GachaCardOpen(std::size_t slot);
    // The open-all button.
    void AllGachaCardOpen();
    // The close button.
    void CloseGachaPanel();

    const CardReveal& reveal() const { return reveal_; }

    // Set by the tutorial: its next step when the panel closes while it runs.
    std::function<void()> NextMainTutorial;

  private:
    void step();
    void sync();

    CardReveal reveal_{kSlots};
    std::array<CardRevealView, kSlots> slots_{};
    Node* openAll_ = nullptr;
    Node* close_ = nullptr;
    Node* runBadge_ = nullptr;
    Text* runBadgeText_ = nullptr;
    Node* hint_ = nullptr;
    Text* hintText_ = nullptr;
    bool finishHint_ = false;
    LoopHandle fixed_;
};

}  // namespace catcorp
