#pragma once

#include <string>

#include "look.h"

// A cat's head in its own units: centre (0, 0), about 100 wide and 84 high, ears reaching to
// y = -64 (big ears -76). `turn` from -1 (looking left) to 1 (looking right) slides the face
// for a three-quarter view.
namespace catcorp::artgen {

struct HeadView {
    double turn = 0;
    bool ears = true;    // false when the ears are a part of their own (they twitch)
    bool wear = true;    // hats, glasses and the like
    bool blink = false;  // eyes closed for a moment
};

std::string drawHead(const Look& look, const HeadView& view);
std::string drawEars(const Look& look, double turn);
// The path data of the head's outline (without the ears).
std::string headOutline();

}  // namespace catcorp::artgen
