#pragma once

#include <string>

#include "traits.h"

namespace catcorp::artgen {

// The resolved colours of one cat, shared by every picture of it.
struct Look {
    const CatTraits* cat = nullptr;
    std::string coat, coat2, coat3;
    std::string line;      // outline of the fur
    std::string belly;     // chest and muzzle
    std::string earInner;  // inside of the ears
    std::string eyeL, eyeR;
    std::string kindColour;  // the kind's own colour
    std::string kindTint;    // its light partner
    double stroke = 3;       // line weight in head units
};

Look makeLook(const CatTraits& cat);

// Whether the cat's pattern is one of these.
bool patternIs(const Look& look, std::initializer_list<const char*> names);

}  // namespace catcorp::artgen
