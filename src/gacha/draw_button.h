#pragma once

// The store's draw buttons: what a press does on top ("1회 뽑기"), what it costs below (the coin,
// diamond or ticket picture and "x3.6K"), and the prices and tickets they read.

#include <functional>
#include <string>

#include "gacha/gacha_offers.h"
#include "platform/geometry.h"

namespace catcorp {

class Button;
class GameManager;
class Image;
class Node;
class Text;

// "x" and the amount in the game's number format: "x3.6K", "x500".
std::string PriceText(const GameManager& gm, double amount);
// A combined draw's chance in 100 that a card is a cat the company lacks, as shown: "7.5".
std::string NewCatRateText();

struct DrawButton {
    Node* node = nullptr;
    Button* button = nullptr;
    Image* face = nullptr;
    Text* label = nullptr;
    Image* icon = nullptr;
    Text* price = nullptr;

    // What it costs: the currency's (or the ticket's) picture and its text.
    void setPrice(const std::string& iconResource, const std::string& text);
    // A greyed button (the tutorial's inert runs, the scout before its gauge is full): it
    // looks off and takes no press.
    void setEnabled(bool on);

    std::string faceOn;
};

DrawButton MakeDrawButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
                          const std::string& face, const std::string& labelKey,
                          std::function<void()> onClick);

}  // namespace catcorp
