/*
 * Finds sprite names in C++ source and in manifests and checks them against the image files under
 * the given roots. A source scan yields string literals that begin with a known folder; those
 * built at run time become patterns and need only one matching file. The sprite files themselves
 * are checked too: SVG text for unsupported features, and every image for whether it decodes and
 * shows anything. Names are paths relative to a root, with forward slashes and no extension.
 * Problems are gathered as text, not thrown, and come out sorted.
 */
#include "sprite_check.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/sdl/svg_raster.h"

namespace fs = std::filesystem;

namespace catcorp::art {
namespace {

// Braces and the percent sign are allowed so that format strings pass as names. Spaces and colons
// are not, which keeps out sentences and web addresses.
bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == '(' || c == ')' || c == '/' || c == '{' || c == '}' || c == '%';
}

bool identChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A literal looks like a sprite name when it is one token of name characters with a folder.
bool looksLikeSpriteName(std::string_view s, const std::set<std::string>& folders) {
    if (s.empty() || !std::all_of(s.begin(), s.end(), nameChar))
        return false;
    const auto slash = s.find('/');
    if (slash == std::string_view::npos || slash == 0)
        return false;
    // The folder decides: "Reward/item-1" passes if "Reward" is known, while "image/png" fails
    // unless there is a folder "image".
    return folders.count(std::string(s.substr(0, slash))) > 0;
}

bool hasPlaceholder(std::string_view s) {
    return s.find('{') != std::string_view::npos || s.find('%') != std::string_view::npos;
}

// Glob match with '*' standing for any text.
bool globMatch(std::string_view pat, std::string_view s) {
    // `star` is the last '*' seen and `mark` the place in `s` where the text after it was last
    // tried. On a mismatch the star swallows one more character and matching resumes behind it:
    // for "a*c" and "abcc" it takes "b", then "bc". Going back to the last star is enough. A star
    // also crosses '/'.
    std::size_t p = 0, i = 0, star = std::string_view::npos, mark = 0;
    while (i < s.size()) {
        if (p < pat.size() && pat[p] == '*') {
            star = p++;
            mark = i;
        } else if (p < pat.size() && pat[p] == s[i]) {
            ++p;
            ++i;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up; what is left of the pattern may only be stars, which match nothing.
    while (p < pat.size() && pat[p] == '*')
        ++p;
    return p == pat.size();
}

// "Reward/item-{}" -> "Reward/item-*"; "%02d" and the like also become '*'.
std::string toGlob(const SpriteReference& ref) {
    std::string out;
    const std::string& t = ref.text;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '{') {
            const auto close = t.find('}', i);
            out += '*';
            // A brace that is never closed takes the rest of the text with it, leaving the pattern
            // open at its end.
            i = close == std::string::npos ? t.size() : close;
        } else if (t[i] == '%') {
            std::size_t j = i + 1;
            while (j < t.size() && !std::isalpha(static_cast<unsigned char>(t[j])))
                ++j;
            out += '*';
            i = j;
        } else {
            out += t[i];
        }
    }
    // A literal continued by `+` is open at its end; one with placeholders is complete.
    if (ref.pattern && !hasPlaceholder(t) && (out.empty() || out.back() != '*'))
        out += '*';
    return out;
}

std::string readFile(const fs::path& p, bool& ok) {
    std::ifstream in(p, std::ios::binary);
    // `ok` tells only whether the file could be opened; an empty file is fine and gives an empty
    // string.
    ok = static_cast<bool>(in);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The value of attribute `name` inside one tag's text, or empty when absent.
std::string attribute(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // The name must follow white space and be followed by '='. Without this, a search for "r"
        // would stop inside "gradientUnits".
        const bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        std::size_t eq = pos + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq])))
            ++eq;
        if (startOk && eq < tag.size() && tag[eq] == '=') {
            std::size_t q = eq + 1;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])))
                ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // The value ends at the same kind of quote it began with, so the other kind may
                // appear inside it.
                const auto end = tag.find(tag[q], q + 1);
                if (end != std::string_view::npos)
                    return std::string(tag.substr(q + 1, end - q - 1));
            }
        }
        pos += name.size();
    }
    return {};
}

// The whole text has to be a number: "0" and "0.0" count as zero, "0px" and an empty string do
// not.
bool isZero(std::string_view v) {
    double d = 0;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    return ec == std::errc() && ptr == v.data() + v.size() && d == 0.0;
}

}  // namespace

// A small scanner that knows just enough C++ to tell comments, character literals and strings
// apart. Names in comments are therefore no references, and quotes inside comments or character
// literals do not open a string.
std::vector<SpriteReference> findSpriteReferences(std::string_view src,
                                                  const std::set<std::string>& folders) {
    std::vector<SpriteReference> refs;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = src.size();
    // Moves `i` and counts the newlines it passes. All movement goes through here; setting `i`
    // directly would make the reported lines wrong.
    auto advance = [&](std::size_t to) {
        for (; i < to && i < n; ++i)
            if (src[i] == '\n')
                ++line;
    };
    while (i < n) {
        const char c = src[i];
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            const auto end = src.find('\n', i);
            advance(end == std::string_view::npos ? n : end);
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            const auto end = src.find("*/", i + 2);
            advance(end == std::string_view::npos ? n : end + 2);
        } else if (c == '\'') {
            // character literal: skip with its escapes (digit separators like 1'000 are rare here)
            std::size_t j = i + 1;
            // A backslash skips two characters, so an escaped quote does not end the literal. A
            // line end does, which limits the damage of a lone quote to its line.
            while (j < n && src[j] != '\'' && src[j] != '\n')
                j += src[j] == '\\' ? 2 : 1;
            advance(std::min(n, j + 1));
        } else if (c == '"') {
            // Taken before the text is skipped, so a literal over several lines is reported where
            // it begins.
            const int startLine = line;
            std::string text;
            // The R must be a prefix and not the end of a longer name, as in a macro FOOR before a
            // quote. The encoding prefixes u8, u, U and L may stand before it.
            bool raw = i > 0 && src[i - 1] == 'R' &&
                       (i < 2 || !identChar(src[i - 2]) || src[i - 2] == '8' || src[i - 2] == 'u' ||
                        src[i - 2] == 'U' || src[i - 2] == 'L');
            std::size_t j = i + 1;
            if (raw) {
                const auto open = src.find('(', j);
                if (open == std::string_view::npos)
                    break;
                // A raw string ends only at its own delimiter: R"x(a/b)x" is closed by )x", and
                // its text is a/b. Backslashes in it mean nothing.
                const std::string close = ")" + std::string(src.substr(j, open - j)) + "\"";
                const auto end = src.find(close, open + 1);
                const std::size_t stop = end == std::string_view::npos ? n : end;
                text = std::string(src.substr(open + 1, stop - open - 1));
                j = end == std::string_view::npos ? n : end + close.size();
            } else {
                while (j < n && src[j] != '"' && src[j] != '\n') {
                    if (src[j] == '\\' && j + 1 < n) {
                        // Only the character after the backslash is kept, without translating it.
                        // That is enough to get past an escaped quote.
                        text += src[j + 1];
                        j += 2;
                    } else {
                        text += src[j++];
                    }
                }
                j = std::min(n, j + 1);
            }
            advance(j);
            if (looksLikeSpriteName(text, folders)) {
                std::size_t k = j;
                // White space includes line ends, so a `+` on the next line also counts as a
                // continuation.
                while (k < n && std::isspace(static_cast<unsigned char>(src[k])))
                    ++k;
                const bool continued = k < n && src[k] == '+';
                // "World/{}/floor" + n: the part after the literal is open as well.
                if (continued && hasPlaceholder(text))
                    text += "{}";
                // Calling back() is fine here, as looksLikeSpriteName turns down empty text.
                const bool pattern = continued || hasPlaceholder(text) || text.back() == '/';
                refs.push_back({text, pattern, startLine});
            }
        } else {
            advance(i + 1);
        }
    }
    return refs;
}

// Expands the first group and calls itself for the text behind it, then joins each option with
// each ending: "a{1..2}b{x,y}" gives a1bx, a1by, a2bx, a2by. Groups cannot be nested. `out` is
// appended to only on success, so a false return leaves it unchanged.
bool expandBraces(std::string_view entry, std::vector<std::string>& out) {
    const auto open = entry.find('{');
    const auto strayClose = entry.find('}');
    if (open == std::string_view::npos) {
        if (strayClose != std::string_view::npos)
            return false;
        out.emplace_back(entry);
        return true;
    }
    const auto close = entry.find('}', open);
    // strayClose is the first '}' of the entry; if it comes before the '{', it closes nothing.
    if (close == std::string_view::npos || strayClose < open)
        return false;
    const std::string_view body = entry.substr(open + 1, close - open - 1);
    if (body.find('{') != std::string_view::npos || body.empty())
        return false;
    std::vector<std::string> options;
    const auto dots = body.find("..");
    if (dots != std::string_view::npos) {
        const std::string_view a = body.substr(0, dots), b = body.substr(dots + 2);
        int lo = 0, hi = 0;
        const auto ra = std::from_chars(a.data(), a.data() + a.size(), lo);
        const auto rb = std::from_chars(b.data(), b.data() + b.size(), hi);
        // Both ends must be whole numbers in rising order. A body containing ".." is read as a
        // range only, so it cannot also be a list with commas.
        if (a.empty() || b.empty() || ra.ec != std::errc() || rb.ec != std::errc() ||
            ra.ptr != a.data() + a.size() || rb.ptr != b.data() + b.size() || lo > hi)
            return false;
        // A leading zero in the first number sets the width: "08..11" gives 08, 09, 10, 11, while
        // "8..11" begins with a plain 8. A single 0 does not pad.
        const std::size_t width = a.size() > 1 && a[0] == '0' ? a.size() : 0;
        for (int v = lo; v <= hi; ++v) {
            std::string s = std::to_string(v);
            if (s.size() < width)
                s.insert(0, width - s.size(), '0');
            options.push_back(s);
        }
    } else {
        std::size_t start = 0;
        while (true) {
            const auto comma = body.find(',', start);
            // Options may be empty, so "door{,-open}" gives "door" and "door-open".
            options.emplace_back(body.substr(
                start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    }
    std::vector<std::string> rest;
    if (!expandBraces(entry.substr(close + 1), rest))
        return false;
    const std::string head(entry.substr(0, open));
    for (const std::string& o : options)
        for (const std::string& r : rest)
            out.push_back(head + o + r);
    return true;
}

// Reads one entry a line. A '#' starts a comment anywhere in the line, and '!' puts the entry on
// the list of names that are not sprites. A bad line is recorded with its number and the rest is
// still read.
Manifest parseManifest(std::string_view text) {
    Manifest m;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const auto nl = text.find('\n', pos);
        std::string_view ln =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Going one past the end finishes the loop after a last line without a newline, which
        // would otherwise be read again and again.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        const auto hash = ln.find('#');
        if (hash != std::string_view::npos)
            ln = ln.substr(0, hash);
        while (!ln.empty() && std::isspace(static_cast<unsigned char>(ln.front())))
            ln.remove_prefix(1);
        // This also removes the carriage return of files with Windows line ends.
        while (!ln.empty() && std::isspace(static_cast<unsigned char>(ln.back())))
            ln.remove_suffix(1);
        if (ln.empty())
            continue;
        const bool negated = ln.front() == '!';
        if (negated)
            ln.remove_prefix(1);
        // A space after the '!' is caught here as well, because trimming was done before the mark
        // was taken off.
        if (ln.empty() || std::any_of(ln.begin(), ln.end(), [](char c) {
                return std::isspace(static_cast<unsigned char>(c));
            })) {
            m.errors.push_back("line " + std::to_string(lineNo) + ": expected one name");
            continue;
        }
        std::vector<std::string> names;
        if (!expandBraces(ln, names)) {
            m.errors.push_back("line " + std::to_string(lineNo) + ": cannot expand braces in '" +
                               std::string(ln) + "'");
            continue;
        }
        auto& dest = negated ? m.notSprites : m.names;
        dest.insert(dest.end(), names.begin(), names.end());
    }
    return m;
}

// Searches the text without parsing the XML, so a forbidden word counts even inside an SVG
// comment. Each entry of the table is reported at most once, however often it occurs.
std::vector<std::string> svgProblems(std::string_view svg) {
    std::vector<std::string> out;
    struct Forbidden {
        std::string_view needle;
        std::string_view what;
    };
    static constexpr Forbidden kForbidden[] = {
        {"<text", "uses <text> (draw words as paths; the game draws real text)"},
        {"<use", "uses <use> (not drawn)"},
        {"<clipPath", "uses <clipPath> (not drawn)"},
        {"clip-path", "uses clip-path (not drawn)"},
        {"<mask", "uses <mask> (not drawn)"},
        {"mask=", "uses a mask (not drawn)"},
        {"<filter", "uses <filter> (not drawn)"},
        {"filter=", "uses a filter (not drawn)"},
        {"<image", "embeds an <image> (not drawn)"},
        {"<pattern", "uses <pattern> (not drawn)"},
        {"<foreignObject", "uses <foreignObject> (not drawn)"},
        {"<symbol", "uses <symbol> (not drawn)"},
        {"<marker", "uses <marker> (not drawn)"},
    };
    for (const auto& f : kForbidden)
        if (svg.find(f.needle) != std::string_view::npos)
            out.emplace_back(f.what);

    for (std::string_view tagName : {"<linearGradient", "<radialGradient"}) {
        std::size_t pos = 0;
        while ((pos = svg.find(tagName, pos)) != std::string_view::npos) {
            const auto end = svg.find('>', pos);
            const std::string_view tag =
                svg.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
            pos += tagName.size();
            // In user space, plain numbers are coordinates and not fractions, so nothing needs
            // checking.
            if (attribute(tag, "gradientUnits") == "userSpaceOnUse")
                continue;
            for (std::string_view a : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                const std::string v = attribute(tag, a);
                // Absent attributes come back empty and are skipped; "50%" and "0" pass, "0.5" is
                // reported. One report for each gradient is enough.
                if (!v.empty() && v.back() != '%' && !isZero(v)) {
                    out.push_back("gradient " + std::string(a) + "=\"" + v +
                                  "\" is a unitless fraction (drawn flat): use a percentage or "
                                  "userSpaceOnUse");
                    break;
                }
            }
        }
    }
    std::size_t href = 0;
    while ((href = svg.find("href=\"", href)) != std::string_view::npos) {
        // Steps over href=" to the first character of the value. A '#' there points inside the
        // same file; anything else counts as external. The search also finds xlink:href, which
        // ends the same way.
        href += 6;
        if (href < svg.size() && svg[href] != '#') {
            out.emplace_back("links an external file");
            break;
        }
    }
    double w = 0, h = 0;
    if (!sdl::svgNaturalSize(svg, w, h) || w <= 0 || h <= 0)
        out.emplace_back("has no usable size (width/height or viewBox)");
    return out;
}

// Fixed names must match exactly; the others go through the glob, where placeholders stand for any
// text, even none.
bool referenceMatches(const SpriteReference& ref, std::string_view name) {
    if (!ref.pattern && !hasPlaceholder(ref.text))
        return ref.text == name;
    return globMatch(toGlob(ref), name);
}

// Looks at the top level only. Folders starting with '_' are left out, just as findSprites leaves
// out what is in them, and a root that cannot be opened adds nothing.
std::set<std::string> spriteFolders(const std::vector<std::string>& roots) {
    std::set<std::string> out;
    for (const std::string& root : roots) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(root, ec))
            if (e.is_directory() && e.path().filename().string()[0] != '_')
                out.insert(e.path().filename().string());
    }
    return out;
}

std::vector<SpriteFile> findSprites(const std::vector<std::string>& roots) {
    std::map<std::string, std::string> byName;
    for (const std::string& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec))
            continue;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            if (!it->is_regular_file())
                continue;
            const fs::path p = it->path();
            const std::string ext = p.extension().string();
            if (ext != ".svg" && ext != ".png")
                continue;
            // generic_string gives '/' on every system, so the names compare equal to those
            // written in code.
            const std::string rel = fs::relative(p, root).replace_extension().generic_string();
            // Skips a leading '_' in a file or folder name at any depth, so "_draft/a" and
            // "World/_old/a" are not sprites.
            if (rel.empty() || rel[0] == '_' || rel.find("/_") != std::string::npos)
                continue;
            // emplace keeps an entry that is already there, so when two roots hold the same name,
            // the earlier root wins.
            byName.emplace(rel, p.string());
        }
    }
    std::vector<SpriteFile> out;
    for (auto& [name, path] : byName)
        out.push_back({name, path});
    return out;
}

// Checks the files first, then the required names, then the references. A file that fails its own
// check still counts as present, so it is not reported as missing too.
std::vector<std::string> checkSprites(const CheckInput& input) {
    std::vector<std::string> problems;
    std::map<std::string, fs::path> byName;
    for (const SpriteFile& sprite : findSprites(input.roots))
        byName.emplace(sprite.name, sprite.path);

    for (const auto& [name, path] : byName) {
        sdl::ImageResult img;
        bool blankAllowed = false;
        if (path.extension() == ".svg") {
            bool ok = false;
            const std::string text = readFile(path, ok);
            if (!ok) {
                problems.push_back(name + ": cannot be read");
                continue;
            }
            for (const std::string& p : svgProblems(text))
                problems.push_back(name + ": " + p);
            // The mark is looked for in SVG text only, so a PNG without any visible pixel is
            // always a problem.
            blankAllowed = text.find("data-catcorp-blank=\"true\"") != std::string::npos;
            double w = 0, h = 0;
            if (!sdl::svgNaturalSize(text, w, h))
                continue;  // already reported
            // A small rendering is enough to prove it draws; big maps stay cheap.
            const int width = std::max(1, static_cast<int>(std::min(256.0, w)));
            img = sdl::rasterizeSvgText(text, width, 0);
        } else {
            img = sdl::loadImageFile(path.string());
        }
        if (!img) {
            problems.push_back(name + ": does not rasterise: " + img.error);
            continue;
        }
        bool anyInk = false;
        // Pixels take four bytes with the opacity in the last, so this reads bytes 3, 7, 11 and so
        // on, and stops at the first that is not 0.
        for (std::size_t i = 3; i < img.image.pixels.size() && !anyInk; i += 4)
            anyInk = img.image.pixels[i] != 0;
        if (!anyInk && !blankAllowed)
            problems.push_back(
                name + ": draws nothing (mark a deliberately empty sprite data-catcorp-blank)");
    }

    for (const std::string& name : input.required)
        if (!byName.count(name))
            problems.push_back("required sprite missing: " + name);

    auto ignored = [&](const std::string& text) {
        for (const std::string& n : input.notSprites) {
            if (!n.empty() && n.back() == '*' ? text.rfind(n.substr(0, n.size() - 1), 0) == 0
                                              : text == n)
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < input.references.size(); ++i) {
        const SpriteReference& ref = input.references[i];
        if (ignored(ref.text))
            continue;
        // `where` may be shorter than the references; those without a place are reported without
        // one.
        const std::string where = i < input.where.size() ? input.where[i] + ": " : std::string();
        const bool found = std::any_of(byName.begin(), byName.end(), [&](const auto& e) {
            return referenceMatches(ref, e.first);
        });
        if (!found)
            problems.push_back(where + (ref.pattern ? "no sprite matches \"" + ref.text + "\"..."
                                                    : "sprite missing: \"" + ref.text + "\""));
    }
    // unique removes only neighbours, so the sort has to come first. It also makes the order the
    // same on every run.
    std::sort(problems.begin(), problems.end());
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

}  // namespace catcorp::art
