/*
 * Turns a cat's kind and number into the strings it is looked up by: picture names, the inventory
 * key and the localisation key of its name.
 */
#include "cats/catalogue.h"

#include <algorithm>

#include "cats/tables/cat_kinds.h"

namespace catcorp {

std::string_view KindLetter(std::string_view kind) {
    if (kind == "rare") {
        return "r";
    }
    if (kind == "premium") {
        return "s";
    }
    return "n";
}

std::string GetProfileImageRoute(std::string_view kind, int number) {
    // Without this, number 0 would ask for "n00". CardPortraitName and OwnedCatKey use the number
    // unchanged.
    const int n = std::max(number, 1);
    return std::string(KindLetter(kind)) + (n < 10 ? "0" : "") + std::to_string(n);
}

std::string CardPortraitName(std::string_view kind, int number) {
    return std::string(KindLetter(kind)) + std::to_string(number);
}

std::string OwnedCatKey(std::string_view kind, int number) {
    return std::string(kind) + "-" + std::to_string(number);
}

std::string CatNaming(std::string_view kind, int number) {
    return "catName_" + std::string(kind) + "_item" + std::to_string(std::max(number, 1));
}

std::vector<std::string> CatNameKeys(std::string_view kind) {
    std::vector<std::string> keys;
    // Starts at 1: CatNaming reads 0 as 1, which would list the first name twice.
    for (int n = 1; n <= CatKindCount(kind); ++n) {
        keys.push_back(CatNaming(kind, n));
    }
    return keys;
}

}  // namespace catcorp
