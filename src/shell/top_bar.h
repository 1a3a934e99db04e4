#pragma once

// The play screen's top bar: coins, diamonds and cans beside their icons, the company's level
// and its name. It follows the game events: a change of currency or level, or a whole account
// loaded, and it reads the numbers again.

#include "platform/event_bus.h"

namespace catcorp {

class CoinStatusMove;
class GameManager;
class MainLoop;
class Node;
class Text;

class TopBar {
  public:
    TopBar(GameManager& game, MainLoop& loop, Node& parent);
    Node& node() { return *bar_; }
    void refresh();
    // The coin counter's move out of the bar while a collection counts up.
    CoinStatusMove& coinStatus() { return *coinMove_; }

  private:
    GameManager& gm_;
    Node* bar_ = nullptr;
    Text* coin_ = nullptr;
    Text* dia_ = nullptr;
    Text* can_ = nullptr;
    Text* level_ = nullptr;
    Text* name_ = nullptr;
    CoinStatusMove* coinMove_ = nullptr;
    Subscriptions subscriptions_;
};

}  // namespace catcorp
