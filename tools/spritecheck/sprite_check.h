#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// The completeness check of the game's art: every sprite the code or the required list names
// exists under a sprite root and rasterises, and no SVG uses what our renderer cannot draw.
namespace catcorp::art {

// A sprite name found in source code. A literal that is continued by `+` in the code, or that
// holds a format placeholder ("{}", "{0}", "%d"), names a family of sprites: `pattern` is then
// true and `text` is matched with each placeholder (and, for a continued literal without
// placeholders, its open end) standing for any text.
struct SpriteReference {
    std::string text;
    bool pattern = false;
    int line = 0;

    friend bool operator==(const SpriteReference&, const SpriteReference&) = default;
};

// String literals of C++ `source` that look like sprite names ("Folder/name") whose first
// folder is one of `folders`. Comments, character literals and raw strings are understood.
std::vector<SpriteReference> findSpriteReferences(std::string_view source,
                                                  const std::set<std::string>& folders);

// The required-sprites list: one name per line, `#` starts a comment, `{1..6}` expands to a
// range and `{a,b}` to alternatives. A line starting with `!` names a literal (or a pattern
// ending in `*`) that is not a sprite even though it looks like one.
struct Manifest {
    std::vector<std::string> names;
    std::vector<std::string> notSprites;
    std::vector<std::string> errors;  // "line 3: ..." for lines that cannot be read
};
Manifest parseManifest(std::string_view text);

// Expands the braces of one manifest entry; returns false (and leaves `out` alone) when the
// braces are unbalanced or a range is malformed.
bool expandBraces(std::string_view entry, std::vector<std::string>& out);

// What in an SVG text our renderer would not draw as drawn: `<text>`, `<use>`, clipping,
// masks, filters, embedded images, patterns, gradients with unitless fractions, a root without
// a usable size. Each entry is a short description.
std::vector<std::string> svgProblems(std::string_view svg);

// True when `name` matches the reference (exactly, or as a pattern).
bool referenceMatches(const SpriteReference& ref, std::string_view name);

// One sprite file found under a sprite root, with the name the game asks for it by.
struct SpriteFile {
    std::string name;  // "Common/btn-screen01"
    std::string path;  // full path of the .svg or .png
};

// All sprites under the given roots, sorted by name. A name found under several roots is kept
// from the first root only, as the game's loader does.
std::vector<SpriteFile> findSprites(const std::vector<std::string>& roots);

// The whole check over sprite roots. Returns the problems found, one line each.
struct CheckInput {
    std::vector<std::string> roots;           // searched in order, as the game's loader does
    std::vector<std::string> required;        // names that must exist
    std::vector<SpriteReference> references;  // names from the code (file:line kept in `where`)
    std::vector<std::string> where;           // parallel to `references`: "src/x.cpp:12"
    std::vector<std::string> notSprites;      // ignored references (exact, or prefix with '*')
};
std::vector<std::string> checkSprites(const CheckInput& input);

// Top-level folders of all sprite roots ("Common", "World", ...).
std::set<std::string> spriteFolders(const std::vector<std::string>& roots);

}  // namespace catcorp::art
