#pragma once

#include <string>
#include <vector>

#include "platform/sdl/rgba_image.h"

namespace catcorp::art {

// One cat of the cast, by kind ("normal", "rare", "premium") and number from 1.
struct CastMember {
    std::string kind;
    int number = 0;
};

// The sprite names of a cat's uses, in the columns of the cast sheet: face picture, card
// portrait, messenger avatar, the five desk poses, then the collection book's figure (the
// special pose where a cat has one, else the idle one). A pose of a cat without its own
// left/right drawing uses the plain side drawing, mirrored for poses 4 and 5.
struct CastColumn {
    std::string title;
    std::vector<std::string> candidates;  // the first that exists is drawn
    bool mirrorPlain = false;             // mirror when the plain (unsuffixed) name is used
};
std::vector<CastColumn> castColumns(const CastMember& cat);

// Renders one row per cat with every use side by side. Missing or broken pictures are drawn as
// a red cross and reported in `failures`.
sdl::RgbaImage renderCastSheet(const std::string& title, const std::vector<CastMember>& cats,
                               const std::vector<std::string>& roots, int cell,
                               std::vector<std::string>& failures);

// Mirrors an image left to right.
void mirror(sdl::RgbaImage& image);

}  // namespace catcorp::art
