#pragma once

// The three kinds of cat the company hires, and how many characters each has. The names are in
// the language tables under CatNaming's keys; the faces and figures are drawn from
// assets/cats/traits.json.

#include <algorithm>
#include <array>
#include <string_view>

namespace catcorp {

struct CatKindInfo {
    std::string_view kind;  // as saved and compared: "normal", "rare", "premium"
    int count;              // characters numbered 1..count
    int priceIndex;         // the column of upgrade1/2/3 on GameManager
};

inline constexpr CatKindInfo kCatKinds[] = {
    {"normal", 38, 0},
    {"rare", 33, 1},
    {"premium", 40, 2},
};

// The cat every company starts with; drawing it again is always a duplicate.
inline constexpr std::string_view kStarterKind = "normal";
inline constexpr int kStarterNumber = 1;

// The premium cats the seasonal events give; the premium draws skip them.
inline constexpr std::array<int, 4> kEventPremiumCats{36, 37, 39, 40};

constexpr const CatKindInfo* CatKindOf(std::string_view kind) {
    for (const CatKindInfo& k : kCatKinds) {
        if (k.kind == kind) {
            return &k;
        }
    }
    return nullptr;
}

// How many characters the kind has (0 for a kind the game does not know).
constexpr int CatKindCount(std::string_view kind) {
    const CatKindInfo* k = CatKindOf(kind);
    return k != nullptr ? k->count : 0;
}

constexpr bool IsStarterCat(std::string_view kind, int number) {
    return kind == kStarterKind && number == kStarterNumber;
}

constexpr bool IsEventCat(std::string_view kind, int number) {
    return kind == "premium" && std::find(kEventPremiumCats.begin(), kEventPremiumCats.end(),
                                          number) != kEventPremiumCats.end();
}

static_assert(CatKindCount("normal") + CatKindCount("rare") + CatKindCount("premium") == 111);

}  // namespace catcorp
