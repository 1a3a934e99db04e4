/*
 * Turns shapes into SVG text without keeping any state. Every shape function returns one closed
 * element as a string, with its numbers written by num and its look by styleAttrs, so a picture is
 * built by joining strings. group and document then wrap the joined text. Strings are pasted in
 * without escaping, so colours, path data and transforms must already be valid inside an
 * attribute.
 */
#include "svg.h"

#include <cmath>
#include <cstdio>

namespace catcorp::artgen {

std::string num(double v) {
    // Catches what would round to zero; otherwise -0.004 would print as "-0.00" and be trimmed to
    // "-0".
    if (std::abs(v) < 0.005) {
        return "0";
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // The fixed two decimals guarantee a point, which stops this loop before the whole part:
    // "10.00" becomes "10." and then "10", while "2.50" becomes "2.5".
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s;
}

namespace {

// Every attribute brings its own leading space, so the result can follow any other attribute. The
// fill is always written, because SVG paints a shape without one black.
std::string styleAttrs(const Style& s) {
    std::string a = " fill=\"" + (s.fill.empty() ? std::string("none") : s.fill) + "\"";
    if (!s.stroke.empty() && s.width > 0) {
        a += " stroke=\"" + s.stroke + "\" stroke-width=\"" + num(s.width) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    }
    if (s.opacity < 1) {
        a += " opacity=\"" + num(s.opacity) + "\"";
    }
    return a;
}

// Only the numbers of one command need spaces; the next letter separates commands, as in "M12
// -8Q22 -6 12 6".
void point(std::string& d, char op, std::initializer_list<double> xs) {
    d += op;
    bool first = true;
    for (double x : xs) {
        if (!first) {
            d += ' ';
        }
        d += num(x);
        first = false;
    }
}

}  // namespace

// Each command appends to the data and returns the same object, so calls can be chained on a
// temporary Path.
Path& Path::M(double x, double y) {
    point(d_, 'M', {x, y});
    return *this;
}
Path& Path::L(double x, double y) {
    point(d_, 'L', {x, y});
    return *this;
}
Path& Path::Q(double x1, double y1, double x, double y) {
    point(d_, 'Q', {x1, y1, x, y});
    return *this;
}
Path& Path::C(double x1, double y1, double x2, double y2, double x, double y) {
    point(d_, 'C', {x1, y1, x2, y2, x, y});
    return *this;
}
Path& Path::Z() {
    d_ += 'Z';
    return *this;
}

std::string path(const Path& p, const Style& s) {
    return path(p.str(), s);
}

std::string path(std::string_view d, const Style& s) {
    return "<path d=\"" + std::string(d) + "\"" + styleAttrs(s) + "/>";
}

std::string ellipse(double cx, double cy, double rx, double ry, const Style& s) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" +
           num(ry) + "\"" + styleAttrs(s) + "/>";
}

std::string circle(double cx, double cy, double r, const Style& s) {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" +
           styleAttrs(s) + "/>";
}

std::string rect(double x, double y, double w, double h, double r, const Style& s) {
    // Without ry, SVG uses rx for both directions, so one radius is enough.
    std::string radius = r > 0 ? " rx=\"" + num(r) + "\"" : std::string();
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
           num(h) + "\"" + radius + styleAttrs(s) + "/>";
}

std::string line(double x1, double y1, double x2, double y2, const Style& s) {
    return path(Path().M(x1, y1).L(x2, y2), s);
}

// Four curves from tip to tip, pulled towards the centre. With r 10 and pinch 0.2 the control
// points lie 2 units from the centre on each axis; a smaller pinch gives thinner points.
std::string sparkle(double x, double y, double r, const std::string& fill, double pinch) {
    double p = r * pinch;
    return path(Path()
                    .M(x, y - r)
                    .Q(x + p, y - p, x + r, y)
                    .Q(x + p, y + p, x, y + r)
                    .Q(x - p, y + p, x - r, y)
                    .Q(x - p, y - p, x, y - r)
                    .Z(),
                Style::filled(fill));
}

std::string group(std::string_view content, std::string_view transform, double opacity) {
    std::string g = "<g";
    if (!transform.empty()) {
        g += " transform=\"" + std::string(transform) + "\"";
    }
    if (opacity < 1) {
        g += " opacity=\"" + num(opacity) + "\"";
    }
    g += ">";
    g += content;
    g += "</g>";
    return g;
}

std::string translate(double x, double y) {
    return "translate(" + num(x) + " " + num(y) + ")";
}

// The viewBox sets the drawing's units and width and height its pixels: a view 100 wide shown at
// width 200 is doubled.
std::string document(double vx, double vy, double vw, double vh, double width, double height,
                     std::string_view defs, std::string_view body) {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + num(vx) + " " +
                    num(vy) + " " + num(vw) + " " + num(vh) + "\" width=\"" + num(width) +
                    "\" height=\"" + num(height) + "\">";
    if (!defs.empty()) {
        s += "<defs>";
        s += defs;
        s += "</defs>";
    }
    s += body;
    s += "</svg>\n";
    return s;
}

}  // namespace catcorp::artgen
