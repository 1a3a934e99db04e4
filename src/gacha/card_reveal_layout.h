#pragma once

// Where the cards of a draw lie on the card panel, in canvas reference units from the middle
// of the 1080 x 1920 screen (y up): five cards in rows of two and three, seven in two, three
// and two, ten in three, four and three, each draw as large as its rows allow. A card is drawn
// from its 300 x 420 picture at the place's scale.

#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace catcorp {

// The card's own picture size, before a layout scales it.
inline constexpr Vec2 kCardSize{300.0f, 420.0f};
// Where every card waits before it slides to its place (the deck, low on the screen), and how
// fast it slides there, in reference units a second.
inline constexpr Vec2 kCardDeck{0.0f, -700.0f};
inline constexpr float kCardSlideSpeed = 3600.0f;

struct CardPlace {
    Vec2 position;  // the card's middle
    float scale = 1.0f;
};

// The places of `count` cards, slot 0 first, rows from the top. Counts the offers do not make
// are laid out in rows of up to four.
std::vector<CardPlace> cardLayout(std::size_t count);

}  // namespace catcorp
