#pragma once

// A composed draw meets the company: the combined draw's pools come from the roster, and the
// drawn cards join it through GachaGoGo, one call per copy. The offer then saves once.

#include <string>

#include "gacha/draw_engine.h"

namespace catcorp {

class GameManager;

// Rebuilds HaveNormalCat ... NewPreCat on gm from the roster and returns them.
GachaPools rebuildGachaPools(GameManager& gm);

// Adds every card of `draw` in card order, once per copy, and fills each card's isNew (the
// NEW badge: its first copy brought a cat the company lacked) and rosterIndex. All or none:
// every card is checked first, and a draw with a card that cannot join (a number the catalogue
// lacks, a card without copies, an owned cat missing from the roster) adds nothing and gives
// false (logged), so that its offer pays nothing.
bool addDrawnCards(GameManager& gm, GachaDraw& draw, const std::string& today);

}  // namespace catcorp
