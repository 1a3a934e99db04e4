#pragma once

#include <string>
#include <string_view>

// Small helpers that write SVG markup the game's renderer (nanosvg) draws well: paths,
// ellipses, rounded rectangles, groups with transforms and opacity. No text, no <use>, no
// clipping: everything is spelled out.
namespace catcorp::artgen {

// A number as short SVG text (at most two decimals, no trailing zeros).
std::string num(double v);

// Fill/stroke of one shape. An empty fill means "none".
struct Style {
    std::string fill;
    std::string stroke;
    double width = 0;
    double opacity = 1;

    static Style filled(std::string f) { return Style{std::move(f), {}, 0, 1}; }
    static Style outlined(std::string f, std::string s, double w) {
        return Style{std::move(f), std::move(s), w, 1};
    }
    static Style line(std::string s, double w) { return Style{{}, std::move(s), w, 1}; }
    Style& alpha(double a) {
        opacity = a;
        return *this;
    }
};

// Path data built point by point.
class Path {
  public:
    Path& M(double x, double y);
    Path& L(double x, double y);
    Path& Q(double x1, double y1, double x, double y);
    Path& C(double x1, double y1, double x2, double y2, double x, double y);
    Path& Z();
    const std::string& str() const { return d_; }

  private:
    std::string d_;
};

std::string path(const Path& p, const Style& s);
std::string path(std::string_view d, const Style& s);
std::string ellipse(double cx, double cy, double rx, double ry, const Style& s);
std::string circle(double cx, double cy, double r, const Style& s);
std::string rect(double x, double y, double w, double h, double r, const Style& s);
std::string line(double x1, double y1, double x2, double y2, const Style& s);
// A four-pointed sparkle centred at (x, y), `r` from centre to tip; `pinch` sets how thin the
// points are.
std::string sparkle(double x, double y, double r, const std::string& fill, double pinch = 0.2);
// A group; `transform` and `opacity` are left out when empty / 1.
std::string group(std::string_view content, std::string_view transform = {}, double opacity = 1);
std::string translate(double x, double y);

// A whole document with a viewBox and its own size in pixels.
std::string document(double vx, double vy, double vw, double vh, double width, double height,
                     std::string_view defs, std::string_view body);

}  // namespace catcorp::artgen
