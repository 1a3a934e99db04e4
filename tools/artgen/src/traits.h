#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace catcorp::artgen {

// One cat of the cast as the trait sheet describes it.
struct CatTraits {
    std::string kind;      // "normal", "rare" or "premium"
    int number = 0;        // from 1 within the kind
    std::string name;      // Korean display name
    std::string face;      // face code, e.g. "n03"
    std::string portrait;  // card portrait name, e.g. "n3"
    std::string coat;      // main fur colour "#RRGGBB"
    std::string coat2;     // pattern colour
    std::string coat3;     // third colour (calico), may be empty
    std::string pattern;   // solid, tabby, tiger, tuxedo, calico, spots, points, split, ...
    std::string eyes;      // iris colour
    std::string eyes2;     // second iris colour (odd eyes), may be empty
    std::string eyeShape;  // round, sparkle, sleepy, happy, cool, fierce, wink, dot
    std::string ears;      // pointy, round, folded, big, tufted
    std::string build;     // empty, or "mochi": rounder and softer, like a rice cake
    std::vector<std::string> wear;  // items: "id" or "id:#RRGGBB"
    std::string prop;               // held at work
    std::string toy;                // played with
    std::string job;                // a rare cat's trade
    std::string costume;            // a premium cat's costume
    std::string aura;               // premium glow colour, may be empty
    bool ownSides = false;          // drawn left and right side figures of its own
    std::string special;            // the prop a cat of its own pose holds up on its book page
    std::string note;               // who the cat is
};

struct TraitSheet {
    std::vector<CatTraits> cats;
};

// The letter of a kind in face codes and portrait names ("n", "r", "s").
std::string kindLetter(const std::string& kind);
// "n03" style face code and "n3" style portrait name of a kind and number.
std::string faceCodeOf(const std::string& kind, int number);
std::string portraitNameOf(const std::string& kind, int number);

// Reads the sheet; on failure returns false and says why (the cat and the field).
bool parseTraitSheet(const nlohmann::json& doc, TraitSheet& out, std::string& error);
bool loadTraitSheet(const std::string& path, TraitSheet& out, std::string& error);

}  // namespace catcorp::artgen
