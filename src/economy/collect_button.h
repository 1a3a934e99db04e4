#pragma once

// The collect button's `Coin` component: its press pays the staff's salary, and the button then
// cools down, grey and disabled, with the time left written on it, until it may be pressed again.

#include <functional>

#include "platform/scene/component.h"

namespace catcorp {

class Button;
class Image;
class Text;
struct PanelContext;

class Coin final : public Component {
  public:
    Coin(PanelContext& context, Button& button, Image& icon, Text& label, Text& coolTime);

    // Seconds left on the cool-down, read again every frame.
    double RemainCoinSeconds = 0;
    // Whether the tutorial is walking a newcomer through a collection (its cool-down is short).
    // Set by the tutorial; unset, no tutorial runs.
    std::function<bool()> tutorialRunning;

    // The button's press.
    void Calculate();
    // Ready again: white, enabled, no cool-down text.
    void CoinStatusNormal();
    // The cool-down a press starts.
    float CooldownSeconds() const;
    void update(double dt) override;

  private:
    void showCooling(double remaining);

    PanelContext& ctx_;
    Button& button_;
    Image& icon_;
    Text& label_;
    Text& coolTime_;
    bool cooling_ = false;
};

// Puts the coin icon and the cool-down text on the collect button and gives it its Coin.
Coin& AttachCoin(PanelContext& context, Button& button);

}  // namespace catcorp
