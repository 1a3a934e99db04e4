/*
 * Turns a cat's traits into one resolved set of colours, with fallbacks for those left empty, and
 * offers an exact-name test on its pattern.
 */
#include "look.h"

#include "color.h"

namespace catcorp::artgen {

Look makeLook(const CatTraits& cat) {
    Look l;
    // Keeps a pointer, not a copy, so the traits must outlive the Look.
    l.cat = &cat;
    l.coat = cat.coat;
    l.coat2 = cat.coat2.empty() ? shade(cat.coat, 0.3) : cat.coat2;
    // Derives from the resolved coat2, so it has to come after the line above; a cat with neither
    // colour gets a shade of a shade.
    l.coat3 = cat.coat3.empty() ? shade(l.coat2, 0.4) : cat.coat3;
    l.line = outlineOf(cat.coat);
    Rgb c;
    parseHex(cat.coat, c);
    bool whiteChest = cat.pattern == "tuxedo" || cat.pattern == "cap" || cat.pattern == "panda" ||
                      cat.pattern == "calico";
    if (whiteChest) {
        l.belly = "#FFFDF8";
    } else if (lightness(c) > 0.9) {
        // A very light coat gets a fixed warm tone here instead of a tint of itself.
        l.belly = "#FFF3EA";
    } else {
        l.belly = tint(cat.coat, 0.55);
    }
    l.earInner = lightness(c) < 0.3 ? "#D9868F" : "#FFB3BE";
    l.eyeL = cat.eyes;
    l.eyeR = cat.eyes2.empty() ? cat.eyes : cat.eyes2;
    if (cat.kind == "rare") {
        l.kindColour = "#B87A01";
        l.kindTint = "#FCE7A8";
    } else if (cat.kind == "premium") {
        l.kindColour = "#6F3CE3";
        l.kindTint = "#E3D6FF";
    } else {
        l.kindColour = "#4F3634";
        l.kindTint = "#E9DCD2";
    }
    return l;
}

bool patternIs(const Look& look, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (look.cat->pattern == n) {
            return true;
        }
    }
    return false;
}

}  // namespace catcorp::artgen
