#pragma once

// The roster's one set of operations. GameManager holds the owned cats twice, index by index:
// as parallel lists (CatId, CatKind, ... CatItem) that the screens read, and as the catData
// records that are saved and that the salary reads. Every change goes through here, so both
// always describe the same cats; the saving stays with the caller (CatDataSave), which decides
// when a change is complete.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/cat_data.h"

namespace catcorp {

class GameManager;

namespace roster {

// The label of the starter cat of a new company, and of every cat read from a saved roster.
inline constexpr const char* kStarterLabel = "백설기";
inline constexpr const char* kSavedLabel = "cat";

std::size_t Count(const GameManager& game);
// Empties the lists, the records and the inventory.
void Clear(GameManager& game);
// Appends one cat to the lists and its record to catData; `label` goes to CatKindKr.
void Append(GameManager& game, const CatData& cat, const std::string& label);
// Replaces the cat at `index` in the lists and in catData. False (nothing changed) when there
// is no such cat.
bool Update(GameManager& game, std::size_t index, const CatData& cat);
// The record of the cat at `index`, as the parallel lists hold it; none when out of range.
std::optional<CatData> At(const GameManager& game, std::size_t index);
// The roster of a saved game: replaces everything, in the saved order; the inventory follows.
void Replace(GameManager& game, const std::vector<CatData>& cats);
// Whether the lists and catData have one entry per cat and agree on every field.
bool InStep(const GameManager& game);

}  // namespace roster
}  // namespace catcorp
