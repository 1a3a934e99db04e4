#pragma once

// The draw dialog of one class ("NormalClassGachaModal", "BusinessClassGachaModal",
// "FirstClassGachaModal"), opened from the store: the class draw with its price, or the free
// button while a ticket of the class is held; its run of ten at ten times the price; the
// class's combined draw and its run of a hundred at their diamond prices; the odds; close.
// A draw button closes the dialog and hands over to the offers (gacha/gacha_offers.h), which
// pay, draw, save and show the cards, or the shortage dialog.

#include "gacha/draw_button.h"
#include "gacha/gacha_offers.h"
#include "shell/panel.h"

namespace catcorp {

struct ClassDrawInfo;
class Text;

class ClassDrawDialog final : public Panel {
  public:
    ClassDrawDialog(PanelContext& context, GachaClass c);

    void build(Node& parent) override;
    // The prices, the tickets and whether the runs may start (not while the tutorial runs).
    void refresh() override;
    // The odds over it close first, on a press of their own.
    bool back() override;

    void ClassDrawClick();
    void ConsecutiveClick();
    void CombinedClick();
    void HundredClick();
    void OddsClick();
    void CloseClick();

  private:
    // The dialog goes before the draw starts, so the cards (or the shortage) show over the
    // store.
    void closeForDraw();

    const ClassDrawInfo& info_;
    DrawButton draw_;
    DrawButton free_;
    DrawButton ten_;
    DrawButton combined_;
    DrawButton hundred_;
};

}  // namespace catcorp
