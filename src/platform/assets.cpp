/*
 * Turns asset names into files by trying extensions against an ordered list of root folders, and
 * answers what game code asks about assets without drawing: whether a picture exists, how large it
 * is, how much room a text takes. AssetPaths::file() does the searching; the sprite, sound and
 * text lookups go through it, and FileAssetLoader builds on the sprite lookup. Picture sizes come
 * from the SVG's own text and text sizes from per-character estimates, so neither needs a decoder
 * or a font.
 */
#include "platform/assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/log.h"

namespace catcorp {

namespace fs = std::filesystem;

AssetPaths::AssetPaths()
    : roots_{fs::path(CATCORP_ASSETS_DIR), fs::path(CATCORP_GENERATED_ASSETS_DIR)} {}

AssetPaths::AssetPaths(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

// The first root that holds the file wins, so an earlier folder overrides a later one. A name with
// ".." anywhere in it is refused, even one such as "a..b".
std::optional<fs::path> AssetPaths::file(std::string_view relative) const {
    if (relative.empty() || relative.find("..") != std::string_view::npos)
        return std::nullopt;
    std::error_code ec;
    for (const auto& root : roots_) {
        fs::path p = root / fs::path(std::string(relative));
        // With the error_code overload a folder that is missing or cannot be read means "not here"
        // instead of an exception, and the search goes on to the next root.
        if (fs::is_regular_file(p, ec))
            return p;
    }
    return std::nullopt;
}

// Extensions are the outer loop and roots the inner one, so an .svg in the last root is chosen
// over a .png in the first.
std::optional<fs::path> AssetPaths::sprite(std::string_view name) const {
    std::string base = "sprites/" + std::string(name);
    for (const char* ext : {".svg", ".png"}) {
        if (auto p = file(base + ext))
            return p;
    }
    return std::nullopt;
}

std::optional<fs::path> AssetPaths::textResource(std::string_view name) const {
    for (const char* ext : {".json", ".txt"}) {
        if (auto p = file(std::string(name) + ext))
            return p;
    }
    // Serves names that already carry their extension: "a/b.json" gets here after "a/b.json.json"
    // and "a/b.json.txt" were not found.
    return file(name);
}

std::optional<fs::path> AssetPaths::sound(std::string_view name) const {
    std::string base = "sounds/" + std::string(name);
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
        if (auto p = file(base + ext))
            return p;
    }
    return std::nullopt;
}

std::optional<std::string> AssetPaths::readText(std::string_view name) const {
    auto p = textResource(name);
    if (!p) {
        logError("assets", "text resource not found: " + std::string(name));
        return std::nullopt;
    }
    std::ifstream in(*p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // A failed open sets failbit without eofbit and ends here. An empty file does not, and comes
    // back as an empty string.
    if (!in.good() && !in.eof()) {
        logError("assets", "cannot read " + p->string());
        return std::nullopt;
    }
    return ss.str();
}

std::optional<Vec2> svgDocumentSize(std::string_view svg) {
    auto open = svg.find("<svg");
    if (open == std::string_view::npos)
        return std::nullopt;
    auto close = svg.find('>', open);
    std::string tag(
        svg.substr(open, close == std::string_view::npos ? svg.size() - open : close - open));
    auto attr = [&](const char* name) -> std::optional<std::string> {
        // The leading whitespace keeps "width" from matching inside "stroke-width".
        std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
        std::smatch m;
        if (std::regex_search(tag, m, re))
            return m[1].str();
        return std::nullopt;
    };
    auto number = [](const std::string& s) -> std::optional<float> {
        char* end = nullptr;
        float v = std::strtof(s.c_str(), &end);
        if (end == s.c_str() || v <= 0)
            return std::nullopt;
        std::string unit = end;
        if (!unit.empty() && unit != "px")
            return std::nullopt;  // % or mm: use the viewBox
        return v;
    };
    auto w = attr("width");
    auto h = attr("height");
    // Both must be positive and in pixels: a width of "100%" with a height of "50" gives up the
    // pair and falls through to the viewBox.
    if (w && h) {
        auto wv = number(*w);
        auto hv = number(*h);
        if (wv && hv)
            return Vec2{*wv, *hv};
    }
    if (auto vb = attr("viewBox")) {
        std::string s = *vb;
        // The numbers may be parted by commas or spaces: "0,0,64,32" becomes "0 0 64 32" and gives
        // 64 by 32.
        std::replace(s.begin(), s.end(), ',', ' ');
        std::istringstream in(s);
        float x = 0, y = 0, vw = 0, vh = 0;
        if (in >> x >> y >> vw >> vh && vw > 0 && vh > 0)
            return Vec2{vw, vh};
    }
    return std::nullopt;
}

FileAssetLoader::FileAssetLoader(AssetPaths paths, std::function<void(std::function<void()>)> post)
    : paths_(std::move(paths)), post_(std::move(post)) {}

bool FileAssetLoader::spriteExists(std::string_view name) const {
    return paths_.sprite(name).has_value();
}

// Only the first 4096 bytes are searched, so the root tag has to lie within them. A .png gives
// nullopt even when it exists.
std::optional<Vec2> FileAssetLoader::spriteSize(std::string_view name) const {
    auto p = paths_.sprite(name);
    if (!p || p->extension() != ".svg")
        return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return svgDocumentSize(head);
}

void FileAssetLoader::preload(std::vector<std::string> names, std::function<void(bool)> done) {
    bool ok = true;
    for (const auto& n : names) {
        if (!spriteExists(n)) {
            logWarning("assets", "sprite not found: " + n);
            ok = false;
        }
    }
    // The result is handed to post_ instead of being reported directly. An empty list counts as
    // success.
    if (done)
        post_([done = std::move(done), ok] { done(ok); });
}

namespace {

// Next UTF-8 code point starting at i (advances i); invalid bytes count as one character.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is taken as a single byte, which keeps the loop
    // below inside the view.
    if (i + static_cast<std::size_t>(len) > s.size())
        len = 1;
    // The mask strips the length bits from the lead byte. For EA B0 80, len is 3 and the mask
    // 0x0F, giving 0xA, then 0x2B0, then 0xAC00.
    char32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(len);
    return cp;
}

bool isWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

// Lines break between any two characters, not at words. At fontSize 20 and wrapWidth 50, three
// wide characters reach 20, 40 and then 60, so the third starts a second line and the result is 40
// by 48. Empty text is still one line high.
Vec2 ApproximateTextMeasurer::measure(std::string_view text, float fontSize, bool bold,
                                      float wrapWidth) const {
    float em = fontSize * (bold ? 1.05f : 1.0f);
    float widest = 0;
    float line = 0;
    int lines = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = nextCodePoint(text, i);
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        float w = isWide(cp) ? em : (cp == U' ' ? 0.3f * em : 0.55f * em);
        // Without the test for line > 0, a character wider than wrapWidth would leave an empty
        // line before it.
        if (wrapWidth > 0 && line > 0 && line + w > wrapWidth) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            // A space that causes the break is swallowed, so the new line does not start with it.
            if (cp == U' ')
                continue;
        }
        line += w;
    }
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * fontSize * 1.2f};
}

}  // namespace catcorp
