#pragma once

// How a cat is known everywhere: its kind ("normal", "rare", "premium") and its number within
// the kind, the short codes its pictures are named by, the key of an owned cat, and the key of
// its display name. The names themselves are in the language tables under those keys.

#include <string>
#include <string_view>
#include <vector>

namespace catcorp {

// "n" for normal, "r" for rare, "s" for premium; any other kind reads as normal.
std::string_view KindLetter(std::string_view kind);
// The face picture's name: the kind letter and the number with at least two digits ("n03",
// "r12", "s40"); number 0 (or less) reads as 1.
std::string GetProfileImageRoute(std::string_view kind, int number);
// The small card portrait's name: the kind letter and the number as written ("n3", "r12").
std::string CardPortraitName(std::string_view kind, int number);
// The owned-cat key of the inventory list: "rare-12".
std::string OwnedCatKey(std::string_view kind, int number);
// The display name's localisation key, "catName_premium_item7"; number 0 reads as 1.
std::string CatNaming(std::string_view kind, int number);
// The display-name keys of every character of the kind, in number order (none for a kind the
// game does not know).
std::vector<std::string> CatNameKeys(std::string_view kind);

}  // namespace catcorp
