/*
 * Turns SVG text and files into RGBA images through SDL_image, and loads and saves other pictures
 * with the same library. Each surface it loads passes through fromSurface, which frees it and
 * yields pixels or an error text. Stretched and partial pictures are made by editing the text of
 * the root tag: size, viewBox and aspect rule are rewritten, and the new text is then rasterised
 * at the size it declares.
 */
#include "platform/sdl/svg_raster.h"

#include <algorithm>
#include <functional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/sdl/surface_pixels.h"

namespace catcorp::sdl {
namespace {

constexpr int kMaxSide = 8192;

// Returns the reason a size is refused, or an empty string. Zero passes, because it leaves that
// side to the drawing; 8192 passes and 8193 does not.
std::string checkSize(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        return "requested size " + std::to_string(width) + "x" + std::to_string(height) +
               " is out of range (0.." + std::to_string(kMaxSide) + ")";
    }
    return {};
}

// Takes ownership of `raw`, so callers pass on whatever SDL_image returned, null included, and
// free nothing. `what` leads the error text and names the source.
ImageResult fromSurface(SDL_Surface* raw, const std::string& what) {
    SurfacePtr surface(raw);
    if (!surface) {
        return {{}, what + ": " + IMG_GetError()};
    }
    RgbaImage image = surfaceToRgba(surface.get());
    if (image.empty()) {
        return {{}, what + ": could not convert pixels: " + SDL_GetError()};
    }
    return {std::move(image), {}};
}

// Reads a length attribute such as width="120" or width="120px"; percentages and other units
// are not a size we can use.
bool parseLength(std::string_view v, double& out) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) {
        v.remove_prefix(1);
    }
    const std::string s(v);
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // strtod leaves `end` at the start when it read no number at all.
    if (end == s.c_str() || d <= 0) {
        return false;
    }
    // Only nothing or exactly "px" may follow the number: "120px" gives 120, while "50%", "10em"
    // and "120 " with its trailing space are refused.
    const std::string_view unit(end);
    if (!(unit.empty() || unit == "px")) {
        return false;
    }
    out = d;
    return true;
}

// Finds name="value" in a tag's text, in either kind of quotes. The name must follow whitespace
// and lead to a '=', so "stroke-width" is not taken for "width". `value` is a view into the tag
// and holds only until that text changes; it is left alone when the result is false.
bool attribute(std::string_view tag, std::string_view name, std::string_view& value) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        const bool startsWord =
            pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1])) != 0;
        std::size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) {
            ++p;
        }
        if (startsWord && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) {
                ++p;
            }
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                const std::size_t close = tag.find(quote, p + 1);
                if (close != std::string_view::npos) {
                    value = tag.substr(p + 1, close - p - 1);
                    return true;
                }
            }
        }
        // Not an attribute of that name: the search goes on after this match, so the loop always
        // moves forward.
        pos += name.size();
    }
    return false;
}

}  // namespace

ImageResult rasterizeSvgText(std::string_view svg, int width, int height) {
    if (std::string e = checkSize(width, height); !e.empty()) {
        return {{}, e};
    }
    // The stream reads straight from the caller's bytes without copying them, so they must stay
    // alive until it is closed. Empty text gets no stream and ends in the error below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (rw == nullptr) {
        return {{}, std::string("svg text: ") + SDL_GetError()};
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
    // worked.
    SDL_RWclose(rw);
    return fromSurface(s, "svg text");
}

ImageResult rasterizeSvgFile(const std::string& path, int width, int height) {
    if (std::string e = checkSize(width, height); !e.empty()) {
        return {{}, path + ": " + e};
    }
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) {
        return {{}, path + ": cannot open: " + SDL_GetError()};
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return fromSurface(s, path);
}

namespace {

// Where the root <svg ...> tag starts and ends (end at its '>'); false when there is none.
bool rootTag(std::string_view svg, std::size_t& start, std::size_t& end) {
    start = svg.find("<svg");
    // Skips longer names that merely begin with "<svg", such as "<svgfoo>": the name has to end at
    // whitespace, '>' or '/'.
    while (start != std::string_view::npos && start + 4 < svg.size() &&
           !std::isspace(static_cast<unsigned char>(svg[start + 4])) && svg[start + 4] != '>' &&
           svg[start + 4] != '/') {
        start = svg.find("<svg", start + 4);
    }
    if (start == std::string_view::npos) {
        return false;
    }
    end = svg.find('>', start);
    return end != std::string_view::npos;
}

// Removes one attribute (name="...") from a tag's text.
void removeAttribute(std::string& tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        const bool word = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1])) != 0;
        std::size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) {
            ++p;
        }
        if (word && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) {
                ++p;
            }
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const std::size_t close = tag.find(tag[p], p + 1);
                if (close != std::string::npos) {
                    // Takes out the whitespace before the name along with everything up to the
                    // closing quote, so <svg width="5" id="a" becomes <svg id="a". `pos` stays
                    // where it is, now just after the next whitespace, so a repeat of the
                    // attribute is found and removed as well.
                    tag.erase(pos - 1, close + 1 - (pos - 1));
                    continue;
                }
            }
        }
        pos += name.size();
    }
}

}  // namespace

bool svgNaturalSize(std::string_view svg, double& width, double& height) {
    std::size_t start = 0, end = 0;
    if (!rootTag(svg, start, end)) {
        return false;
    }
    // From "<svg" up to but not including the '>'; a self-closing tag keeps its '/' here.
    const std::string_view tag = svg.substr(start, end - start);
    std::string_view w, h, box;
    double fw = 0, fh = 0;
    // The two attributes count only as a pair. A missing height or a width of "100%" sends the
    // whole question to the viewBox, and nothing is written to the outputs before both have
    // parsed.
    if (attribute(tag, "width", w) && attribute(tag, "height", h) && parseLength(w, fw) &&
        parseLength(h, fh)) {
        width = fw;
        height = fh;
        return true;
    }
    if (attribute(tag, "viewBox", box)) {
        std::string s(box);
        // Commas become spaces so that "0,0,24,24" reads the same as "0 0 24 24". Of the four
        // numbers only the last two are the size.
        for (char& c : s) {
            if (c == ',') {
                c = ' ';
            }
        }
        std::istringstream in(s);
        double x = 0, y = 0, bw = 0, bh = 0;
        if (in >> x >> y >> bw >> bh && bw > 0 && bh > 0) {
            width = bw;
            height = bh;
            return true;
        }
    }
    return false;
}

namespace {

// Rasterises the drawing with its root tag's size taken away and rewritten by `edit`, which is
// given the tag (without a self-closing slash) and the drawing's own size. A drawing whose size
// or root cannot be read is rasterised as it is, so that its own fault is reported.
ImageResult rasterizeWithRootTag(
    std::string_view svg, int width, int height,
    const std::function<void(std::string& tag, double naturalW, double naturalH)>& edit) {
    double w = 0, h = 0;
    std::size_t start = 0, end = 0;
    if (!svgNaturalSize(svg, w, h) || !rootTag(svg, start, end)) {
        return rasterizeSvgText(svg, width, height);
    }
    std::string tag(svg.substr(start, end - start));
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    // The slash comes off so that attributes added by `edit` land before it, and it goes back on
    // afterwards.
    if (selfClosing) {
        tag.pop_back();
    }
    // The old attributes go first because the edits append new ones, and XML does not allow the
    // same attribute twice in a tag.
    removeAttribute(tag, "width");
    removeAttribute(tag, "height");
    removeAttribute(tag, "preserveAspectRatio");
    edit(tag, w, h);
    if (selfClosing) {
        tag += '/';
    }
    std::string text(svg.substr(0, start));
    text += tag;
    // svg[end] is the '>' itself, so the tag is closed by the original text.
    text += svg.substr(end);
    // 0 by 0 asks for the drawing's own size, which is now the one `edit` wrote into the tag.
    return rasterizeSvgText(text, 0, 0);
}

}  // namespace

ImageResult rasterizeSvgTextStretched(std::string_view svg, int width, int height) {
    // checkSize lets a zero through, but a stretch has no aspect to work the other side out from.
    if (width <= 0 || height <= 0) {
        return {{},
                "a stretched picture needs both sides, not " + std::to_string(width) + "x" +
                    std::to_string(height)};
    }
    if (std::string e = checkSize(width, height); !e.empty()) {
        return {{}, e};
    }
    // The drawing's own coordinates become the viewBox, spread over the new size without
    // keeping the aspect.
    return rasterizeWithRootTag(svg, width, height, [&](std::string& tag, double w, double h) {
        std::string_view box;
        // An existing viewBox is kept. Without one, the natural size takes its place: a 48x24
        // drawing gets "0 0 48.000000 24.000000", so its content scales with the new size. This is
        // looked up before `tag` is appended to.
        const bool hasBox = attribute(tag, "viewBox", box);
        tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
               "\" preserveAspectRatio=\"none\"";
        if (!hasBox) {
            tag += " viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\"";
        }
    });
}

ImageResult rasterizeSvgTextPart(std::string_view svg, int fullWidth, int fullHeight, int x, int y,
                                 int width, int height) {
    if (fullWidth <= 0 || fullHeight <= 0 || width <= 0 || height <= 0 || x < 0 || y < 0 ||
        x + width > fullWidth || y + height > fullHeight) {
        return {{},
                "a part " + std::to_string(width) + "x" + std::to_string(height) + " at " +
                    std::to_string(x) + "," + std::to_string(y) + " is not inside " +
                    std::to_string(fullWidth) + "x" + std::to_string(fullHeight)};
    }
    // Only the part is capped. The full size may go beyond 8192, since it serves just to work out
    // the scale and is never rasterised.
    if (std::string e = checkSize(width, height); !e.empty()) {
        return {{}, e};
    }
    return rasterizeWithRootTag(svg, width, height, [&](std::string& tag, double w, double h) {
        // The drawing's coordinates of the part: a window into its viewBox.
        double bx = 0, by = 0, bw = w, bh = h;
        std::string_view box;
        if (attribute(tag, "viewBox", box)) {
            std::string b(box);
            std::replace(b.begin(), b.end(), ',', ' ');
            std::istringstream in(b);
            double vx = 0, vy = 0, vw = 0, vh = 0;
            // A viewBox that does not give four numbers with a positive size leaves the window at
            // 0,0 and the natural size set above.
            if (in >> vx >> vy >> vw >> vh && vw > 0 && vh > 0) {
                bx = vx;
                by = vy;
                bw = vw;
                bh = vh;
            }
        }
        // Drawing units per output pixel. With a viewBox of "0 0 100 50" and a full size of
        // 1000x500 both are 0.1, so the part at 200,100 of 300x200 pixels gets the viewBox "20 10
        // 30 20".
        const double sx = bw / fullWidth;
        const double sy = bh / fullHeight;
        // Removed only now that its numbers have been read; the narrower one takes its place.
        removeAttribute(tag, "viewBox");
        std::ostringstream part;
        // A stream's default of six significant digits would round 12345.678 to 12345.7 and shift
        // the part within a large drawing.
        part.precision(10);
        part << " width=\"" << width << "\" height=\"" << height << "\" viewBox=\"" << bx + x * sx
             << ' ' << by + y * sy << ' ' << width * sx << ' ' << height * sy
             << "\" preserveAspectRatio=\"none\"";
        tag += part.str();
    });
}

// A null from IMG_Load needs no check here: fromSurface turns it into an error led by the path.
ImageResult loadImageFile(const std::string& path) {
    return fromSurface(IMG_Load(path.c_str()), path);
}

std::string writePng(const RgbaImage& image, const std::string& path) {
    SurfacePtr s = rgbaToSurface(image);
    if (!s) {
        // An empty image also ends here, because rgbaToSurface returns null for it, and no file is
        // written.
        return path + ": cannot make a surface for an image of " + std::to_string(image.width) +
               "x" + std::to_string(image.height);
    }
    if (IMG_SavePNG(s.get(), path.c_str()) != 0) {
        return path + ": cannot write PNG: " + IMG_GetError();
    }
    return {};
}

}  // namespace catcorp::sdl
