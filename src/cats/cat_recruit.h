#pragma once

// A drawn card joins the company: a cat the company does not have yet takes the next roster
// index, a cat it has (and the starter, always) is a duplicate that fills its owner's level
// gauge. The draws call this once per card and save the roster and the account afterwards.

#include <string>

namespace catcorp {

class GameManager;

// Adds the cat of `kind` numbered gm.PickedCatNo. Sets GachaCount, DataNo, isDuplicate and
// DuplicateCount as the draw's reveal reads them, and tells CatRecruited. Returns the roster
// index of the cat (its owner's for a duplicate); -1, with nothing changed, for a kind or
// number the catalogue does not have. `today` is the draw's day, kept for the callers' sake.
int GachaGoGo(GameManager& gm, const std::string& kind, const std::string& today);

// The card's effect on the cat at `index`: a duplicate (gm.isDuplicate) adds one to the level
// gauge of the owned cat with `key`. The inventory and seat-choice cards follow the roster by
// themselves. False when a duplicate's owner is not in the roster.
bool AddProfileCard(GameManager& gm, int index, const std::string& key, bool isLoad);

}  // namespace catcorp
