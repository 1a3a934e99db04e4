#pragma once

// The scout dialog ("TodayCatGachaModal"): the gauge that every tenth class draw fills
// (TodayCatSlider, 0 to 10), the scout button, active while the gauge is full and greyed
// otherwise, the free button in its place while a scout ticket is held, the tip and the odds.
// The scout itself is the offers' (GachaOffers::TodayCatGacha): the dialog closes and the
// single card shows.

#include "gacha/draw_button.h"
#include "shell/panel.h"

namespace catcorp {

class Image;
class Text;

// The tip's message dialog.
inline constexpr const char* kTodayCatTipModal = "TodayCatTipModal";

class ScoutDialog final : public Panel {
  public:
    static constexpr std::string_view kName = "TodayCatGachaModal";
    explicit ScoutDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    void refresh() override;
    bool back() override;

    void TodayCatGachaClick();
    void TodayCatTipOpen();
    void OddsClick();
    void TodayCatClose();

  private:
    Image* gaugeFill_ = nullptr;
    Text* gaugeText_ = nullptr;
    DrawButton active_;
    DrawButton greyed_;
    DrawButton free_;
};

}  // namespace catcorp
