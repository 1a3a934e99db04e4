#pragma once

#include "platform/host_only.h"

#include <string>
#include <string_view>

// Finding the game's fonts on the system through fontconfig. One family, Noto Sans CJK, covers
// Korean, Japanese, Chinese and Latin; each language gets the face that draws its own forms.
namespace catcorp::sdl {

struct FontFace {
    std::string file;    // path of the font file (a .ttc collection for Noto Sans CJK)
    int index = 0;       // face index inside the file
    std::string family;  // the family fontconfig actually matched
    bool exact = false;  // true when the family asked for was found, false for a fallback
};

// Family to ask for, per language code ("ko", "en", "zh", "ja"; anything else: Korean).
std::string_view fontFamilyForLanguage(std::string_view lang);

// Asks fontconfig for the family (bold or regular). Falls back to any sans-serif face when the
// family is missing; an empty file means no font exists at all.
FontFace findFont(std::string_view family, bool bold);

// findFont(fontFamilyForLanguage(lang), bold), remembered per (language, weight).
const FontFace& fontForLanguage(std::string_view lang, bool bold);

}  // namespace catcorp::sdl
