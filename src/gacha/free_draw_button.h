#pragma once

// The free timed draw's button on the play screen ("TimeFreeGachaBtn"). It shows exactly while
// the play screen does and the free draw is ready (GachaOffers::freeReady, which only the
// draw's own 300 s timer sets): showing the play screen again, as after a screenshot, cannot
// bring back a draw already taken. It looks at that state once a frame; the timer itself is
// the offers' own.

#include "platform/main_loop.h"
#include "shell/panel.h"

namespace catcorp {

class FreeDrawButton final : public Panel {
  public:
    static constexpr std::string_view kName = "TimeFreeGachaBtn";
    explicit FreeDrawButton(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}
    ~FreeDrawButton() override;

    void build(Node& parent) override;
    void refresh() override { apply(); }
    // Follows the play screen: shown means "the play screen is up", and the button is there
    // only while the draw is ready too.
    void setShown(bool shown) override;
    bool shown() const override { return playScreenShown_; }

    void TimeFreeGachaClick();

  private:
    void apply();

    bool playScreenShown_ = false;
    LoopHandle follow_;
};

}  // namespace catcorp
