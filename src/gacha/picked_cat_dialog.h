#pragma once

// The single-card dialog: the one card of a scout, a free draw, an older single-kind draw or a
// one-card combined draw, face down in a dialog. It turns on a tap as the card panel's cards
// do; its own close button comes with the face. Closing puts the card face down again and,
// while a hundred-draw run of the normal class goes on, makes the run's next draw.

#include <functional>

#include "gacha/card_reveal.h"
#include "gacha/card_reveal_view.h"
#include "platform/main_loop.h"
#include "shell/panel.h"

namespace catcorp {

class Text;
struct GachaReveal;

class PickedCatDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "PickedCatModal";

    explicit PickedCatDialog(PanelContext& context);
    ~PickedCatDialog() override;

    void build(Node& parent) override;
    // The back key: a card still face down turns; once the close button is there it closes.
    bool back() override;

    // Shows a one-card draw face down, with the drum. The older single-kind draws ask for an
    // unfilled card (fillCard false); it is filled all the same, since an unfilled card would
    // show the last draw's cat instead of the one that joined.
    void ShowDraw(const GachaReveal& reveal);
    // A tap on the card.
    void GachaCardOpen();
    // The close button (OneGachaCloseButton).
    void CloseScoutGachaPanel();

    const CardReveal& reveal() const { return reveal_; }

    // Set by the tutorial: its step after the first draw's card closes while it runs.
    std::function<void()> NextMainTutorial;

  private:
    void step();
    void sync();

    CardReveal reveal_{1};
    CardRevealView slot_;
    Node* close_ = nullptr;
    Node* runBadge_ = nullptr;
    Text* runBadgeText_ = nullptr;
    Node* hint_ = nullptr;
    LoopHandle fixed_;
};

}  // namespace catcorp
