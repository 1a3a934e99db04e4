#pragma once

#include <string>
#include <vector>

#include "traits.h"

// Every picture of the cast, by sprite name. Sprite "Cat/face/n03" is the file
// "Cat/face/n03.svg" under the generated sprites folder.
namespace catcorp::artgen {

struct GeneratedFile {
    std::string path;  // relative to the sprites folder, with ".svg" or ".json"
    std::string text;
};

// The sprite names drawn for one cat (without extension): face, portrait, avatar, the whole
// figure of every pose it has and each of that pose's parts.
struct CatSprites {
    std::string face, portrait, avatar;
    std::vector<std::string> figures;
};

// The route of a cat's figures: "Animation/normal/01" for normal 1, "Animation/rare/012" for
// rare 12 (the number written after a "0").
std::string animationRoute(const std::string& kind, int number);
// The poses a cat has drawings of: front_work, side_work, side_playing, or with its own
// right-facing drawings front_work, side_work_L, side_work_R, side_playing_L, side_playing_R;
// then the book's idle, and special for a cat with a special prop.
std::vector<std::string> poseNames(const CatTraits& cat);

// Draws the whole cast. Fails (false, with the cat and the reason) on an unknown item.
bool generateAll(const TraitSheet& sheet, std::vector<GeneratedFile>& out, std::string& error);

}  // namespace catcorp::artgen
