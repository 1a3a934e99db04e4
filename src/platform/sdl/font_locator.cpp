/*
 * Picks a font file for a language by asking fontconfig for the closest match. fontForLanguage
 * maps the language to a family name and looks in its cache; on a miss findFont runs the
 * fontconfig query through match and warns if another family came back. The cache is the only
 * state kept here, and a mutex guards it.
 */
#include "platform/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/sdl/sdl_log.h"

namespace catcorp::sdl {
namespace {

// Lets unique_ptr release both the query and the matched pattern on every return path of match.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Folds ASCII letters only, whatever the locale; the bytes of other UTF-8 characters pass through
// unchanged.
std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

FontFace match(std::string_view family, bool bold) {
    FontFace face;
    if (FcInit() == FcFalse) {
        return face;
    }
    PatternPtr pattern(FcPatternCreate());
    const std::string fam(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to come before FcFontMatch: they add the configured aliases and the
    // default values that matching relies on.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr found(FcFontMatch(nullptr, pattern.get(), &result));
    if (!found) {
        return face;
    }
    FcChar8* file = nullptr;
    FcChar8* matched = nullptr;
    int index = 0;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return face;
    }
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    // `file` points into memory owned by `found`, so it is copied into the string before the
    // pattern is destroyed on return.
    face.file = reinterpret_cast<const char*>(file);
    face.index = index;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &matched) == FcResultMatch) {
        face.family = reinterpret_cast<const char*>(matched);
    }
    // Fontconfig answers with its nearest font instead of failing, so comparing names is what
    // reveals a fallback. The early returns above leave `exact` false.
    face.exact = toLower(face.family) == toLower(family);
    return face;
}

}  // namespace

std::string_view fontFamilyForLanguage(std::string_view lang) {
    if (lang == "ja") {
        return "Noto Sans CJK JP";
    }
    if (lang == "zh") {
        return "Noto Sans CJK SC";
    }
    // Korean is the game's own language; the Korean face also draws Latin text well.
    return "Noto Sans CJK KR";
}

FontFace findFont(std::string_view family, bool bold) {
    FontFace face = match(family, bold);
    if (!face.exact) {
        logWarning("fonts", "font family '" + std::string(family) + "' not found; using '" +
                                face.family + "' (" + face.file +
                                "). Install fonts-noto-cjk for Korean, Chinese and Japanese.");
    }
    return face;
}

// The key is the family, not the language, so "ko" and "en" share an entry. Fallbacks are
// remembered as well, which keeps the warning to one per family and weight. Entries are never
// erased and std::map does not move its nodes, so the returned reference stays valid after the
// lock is released.
const FontFace& fontForLanguage(std::string_view lang, bool bold) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, bool>, FontFace> known;
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(std::string(fontFamilyForLanguage(lang)), bold);
    auto it = known.find(key);
    if (it == known.end()) {
        it = known.emplace(key, findFont(key.first, bold)).first;
    }
    return it->second;
}

}  // namespace catcorp::sdl
