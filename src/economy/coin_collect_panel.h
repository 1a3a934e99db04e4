#pragma once

// The coin-collect panel: after the settlement dialog closes, the top bar's coin counter grows
// and glides out of the bar and counts the balance up from before the collection to after it in
// fifty steps over 1.5 s, while coins burst and fly to it; then everything goes back.

#include <memory>

#include "economy/collection.h"
#include "platform/main_loop.h"
#include "shell/panel.h"

namespace catcorp {

class CoinCollectEffects;
class CoinStatusMove;
class Text;

class CoinCollectPanel final : public Panel {
  public:
    static constexpr std::string_view kName = kCoinCollectPanel;
    static constexpr int kSteps = 50;
    static constexpr double kCountSeconds = 1.5;
    // The pause on the final balance before everything goes back.
    static constexpr double kHoldSeconds = 0.2;

    explicit CoinCollectPanel(PanelContext& context);
    ~CoinCollectPanel() override;

    void build(Node& parent) override;
    // Shown: the count-up and the effects of the camera's view start. Hidden: they stop and the
    // counter goes back to the bar.
    void setShown(bool shown) override;

  private:
    void start();
    void stop();
    void countStep();
    void showCount();

    std::unique_ptr<CoinCollectEffects> effects_;
    Text* counter_ = nullptr;
    CoinStatusMove* coinStatus_ = nullptr;
    LoopHandle count_;
    LoopHandle hold_;
    int steps_ = 0;
};

}  // namespace catcorp
