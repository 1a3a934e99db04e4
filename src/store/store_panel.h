#pragma once

// The store ("StorePanel"), a full-screen panel opened by the play screen's shop button
// (ButtonClick::ShopClick): the coins and diamonds on hand, and its draw section, a list of
// every draw offer (store/tables/store_draws.h) with its price, or its tickets while some are
// held. A class or scout entry opens its dialog; a combined or older draw draws at once. The
// exchange, the packs and the items come as further sections of the same panel.

#include <array>
#include <string>
#include <vector>

#include "shell/panel.h"

namespace catcorp {

class ListView;
class Text;

class StorePanel final : public Panel {
  public:
    static constexpr std::string_view kName = "StorePanel";
    explicit StorePanel(PanelContext& context) : Panel(context, kName, PanelKind::FullScreen) {}

    void build(Node& parent) override;
    // The balances and the entries: prices, tickets, the scout's gauge (ShowFreeBtn).
    void refresh() override;
    // What is open over the store closes first; then the store is left.
    bool back() override;

    // The entries' free buttons as the tickets stand (also run by refresh).
    void ShowFreeBtn();
    // Leaves the store: the play screen and the building's camera and music come back.
    void Back();

    // The dialogs the entries open.
    void NormalGachaClick();
    void BusinessClick();
    void FirstClassClick();
    void TodayCatClick();
    // The odds of the older single-kind draws, which have no dialog of their own.
    void OlderOddsClick();

  private:
    void buildRow(Node& row);
    void bindRow(Node& row, std::size_t index);
    void press(std::size_t index);

    Text* coins_ = nullptr;
    Text* diamonds_ = nullptr;
    ListView* list_ = nullptr;
};

}  // namespace catcorp
