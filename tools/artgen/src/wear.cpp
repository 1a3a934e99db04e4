#include "wear.h"

#include <cmath>
#include <functional>
#include <map>

#include "color.h"
#include "svg.h"

namespace catcorp::artgen {

namespace {

using Draw = std::function<std::string(const Look&, double t, const std::string& c)>;

struct Item {
    Slot slot;
    const char* colour;  // default colour, "" when the item has fixed colours
    Draw draw;
};

Style S(const std::string& fill, double w = 2.2) {
    return Style::outlined(fill, shade(fill, 0.5), w);
}
Style F(const std::string& fill) {
    return Style::filled(fill);
}
Style Ln(const std::string& c, double w) {
    return Style::line(c, w);
}
const std::string kGold = "#FFD23F";
const std::string kSilver = "#D7DEE6";
const std::string kWhite = "#FFFFFF";
const std::string kDark = "#3A3038";

// An even-odd path: a band with two eye holes, for masks.
std::string maskBand(double t, const std::string& c, double top, double bottom) {
    double fx = t * 12;
    std::string d = Path()
                        .M(-50, top + 6)
                        .Q(fx, top - 6, 50, top + 6)
                        .L(50, bottom)
                        .Q(fx, bottom + 6, -50, bottom)
                        .Z()
                        .str();
    for (int s : {-1, 1}) {
        double ex = 20 * s + fx;
        d += "M" + num(ex - 9) + " 0a9 10 0 1 0 18 0a9 10 0 1 0 -18 0Z";
    }
    return "<path d=\"" + d + "\" fill=\"" + c + "\" fill-rule=\"evenodd\" stroke=\"" +
           shade(c, 0.5) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>";
}

std::string star(double x, double y, double r, const std::string& c) {
    return path(Path()
                    .M(x, y - r)
                    .Q(x + r * 0.2, y - r * 0.2, x + r, y)
                    .Q(x + r * 0.2, y + r * 0.2, x, y + r)
                    .Q(x - r * 0.2, y + r * 0.2, x - r, y)
                    .Q(x - r * 0.2, y - r * 0.2, x, y - r)
                    .Z(),
                F(c));
}

std::string cone(double bx, double by, double w, double tipx, double tipy, const std::string& c) {
    return path(Path()
                    .M(bx - w, by)
                    .Q(bx - w * 0.4, by - (by - tipy) * 0.5, tipx, tipy)
                    .Q(bx + w * 0.5, by - (by - tipy) * 0.4, bx + w, by)
                    .Q(bx, by + 6, bx - w, by)
                    .Z(),
                S(c));
}

// Torso jacket panels leaving a V open at the front.
std::string jacket(const std::string& c, const std::string& shirt, bool lapels) {
    std::string g;
    g += path(Path().M(-8, -42).L(8, -42).L(0, -4).Z(), F(shirt));
    for (int s : {-1, 1}) {
        double k = s;
        g += path(Path()
                      .M(8 * k, -43)
                      .Q(30 * k, -46, 38 * k, -32)
                      .C(46 * k, -4, 46 * k, 24, 43 * k, 38)
                      .Q(22 * k, 47, 1 * k, 47)
                      .L(1 * k, -2)
                      .Z(),
                  S(c));
        if (lapels) {
            g += path(Path().M(8 * k, -43).L(16 * k, -30).L(10 * k, -24).L(2 * k, -6),
                      Ln(shade(c, 0.5), 2));
        }
    }
    g += circle(-5, 14, 2.4, F(shade(c, 0.55)));
    g += circle(-5, 28, 2.4, F(shade(c, 0.55)));
    return g;
}

const std::map<std::string, Item>& items() {
    static const std::map<std::string, Item> table = {
        // ---- on the face (head units) ----
        {"glasses", {Slot::Face, "#5A4636", [](const Look&, double t, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 g += rect(20 * s + t * 12 - 13, -10, 26, 21, 7,
                           Style::outlined(kWhite, c, 2.6).alpha(0.9));
             }
             g += line(t * 12 - 7, -3, t * 12 + 7, -3, Ln(c, 2.6));
             return group(g, {}, 1) + "";
         }}},
        {"roundglasses", {Slot::Face, "#6B4A2E", [](const Look&, double t, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 g += circle(20 * s + t * 12, 0, 13, Style::line(c, 2.6));
             }
             g += path(Path().M(t * 12 - 7, -2).Q(t * 12, -7, t * 12 + 7, -2), Ln(c, 2.4));
             return g;
         }}},
        {"sunglasses", {Slot::Face, "#2F2A33", [](const Look&, double t, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 double x = 20 * s + t * 12;
                 g += path(Path().M(x - 14, -8).L(x + 14, -8).Q(x + 13, 11, x, 11).Q(x - 13, 11, x - 14, -8).Z(),
                           S(c, 2));
                 g += line(x - 8, -4, x - 2, -4, Ln(kWhite, 2).alpha(0.7));
             }
             g += line(t * 12 - 7, -6, t * 12 + 7, -6, Ln(c, 3));
             return g;
         }}},
        {"monocle", {Slot::Face, "#E5B63B", [](const Look&, double t, const std::string& c) {
             double x = 20 + t * 12;
             return circle(x, 0, 13, Style::outlined(kWhite, c, 2.8).alpha(0.85)) +
                    path(Path().M(x + 9, 10).Q(x + 16, 30, x + 6, 42), Ln(c, 1.6));
         }}},
        {"eyepatch", {Slot::Face, "#2B2224", [](const Look&, double t, const std::string& c) {
             double x = -20 + t * 12;
             return line(-48, -20, 48, -30, Ln(c, 2.6)) +
                    path(Path().M(x - 13, -8).Q(x, -14, x + 13, -8).Q(x + 12, 12, x, 13).Q(x - 12, 12, x - 13, -8).Z(),
                         S(c, 1.6));
         }}},
        {"facemask", {Slot::Face, "#EEF4FA", [](const Look&, double t, const std::string& c) {
             double x = t * 14;
             std::string g = line(x - 28, 12, -48, -2, Ln("#B9C6D3", 2)) +
                             line(x + 28, 12, 48, -2, Ln("#B9C6D3", 2));
             g += path(Path().M(x - 29, 9).Q(x, 2, x + 29, 9).L(x + 26, 29).Q(x, 40, x - 26, 29).Z(), S(c, 2));
             g += path(Path().M(x - 20, 18).Q(x, 14, x + 20, 18), Ln("#B9C6D3", 1.6));
             g += path(Path().M(x - 18, 26).Q(x, 23, x + 18, 26), Ln("#B9C6D3", 1.6));
             return g;
         }}},
        {"heromask", {Slot::Face, "#2E2A3A", [](const Look&, double t, const std::string& c) {
             return maskBand(t, c, -14, 12);
         }}},
        {"beard", {Slot::Face, "#2D2423", [](const Look&, double t, const std::string& c) {
             double x = t * 14;
             return path(Path()
                             .M(x - 30, 20)
                             .Q(x - 28, 40, x - 6, 50)
                             .Q(x, 54, x + 6, 50)
                             .Q(x + 28, 40, x + 30, 20)
                             .Q(x + 14, 30, x + 8, 24)
                             .Q(x, 28, x - 8, 24)
                             .Q(x - 14, 30, x - 30, 20)
                             .Z(),
                         S(c)) +
                    path(Path().M(x - 16, 21).Q(x - 8, 16, x, 20).Q(x + 8, 16, x + 16, 21), Ln(c, 5));
         }}},
        {"stubble", {Slot::Face, "#6D6A6A", [](const Look&, double t, const std::string& c) {
             std::string g;
             const double pts[][2] = {{-14, 27}, {-8, 31}, {0, 32}, {8, 31}, {14, 27}, {-4, 35}, {4, 35},
                                      {-18, 22}, {18, 22}};
             for (const auto& p : pts) {
                 g += circle(p[0] + t * 14, p[1], 1.3, F(c));
             }
             return g;
         }}},
        {"moustache", {Slot::Face, "#3A2A24", [](const Look&, double t, const std::string& c) {
             double x = t * 16;
             return path(Path()
                             .M(x, 17)
                             .Q(x - 10, 12, x - 20, 18)
                             .Q(x - 26, 22, x - 28, 14)
                             .Q(x - 24, 26, x - 12, 24)
                             .Q(x - 4, 22, x, 19)
                             .Q(x + 4, 22, x + 12, 24)
                             .Q(x + 24, 26, x + 28, 14)
                             .Q(x + 26, 22, x + 20, 18)
                             .Q(x + 10, 12, x, 17)
                             .Z(),
                         S(c, 1.5));
         }}},
        {"scar", {Slot::Face, "#B0473F", [](const Look&, double t, const std::string& c) {
             double x = t * 10 + 12;
             return path(Path().M(x - 2, -40).L(x - 7, -30).L(x + 1, -30).L(x - 4, -19), Ln(c, 2.6));
         }}},
        {"bandaid", {Slot::Face, "#F4C98F", [](const Look&, double, const std::string& c) {
             return group(rect(-11, -4, 22, 8, 4, S(c, 1.4)) + rect(-3.5, -3, 7, 6, 1.5, F(shade(c, 0.15))),
                          "translate(-33 -16) rotate(-25)");
         }}},
        {"inksmudge", {Slot::Face, "#2F3A66", [](const Look&, double, const std::string& c) {
             return path(Path().M(26, 22).Q(34, 16, 42, 22).Q(38, 28, 30, 27).Z(), F(c).alpha(0.8));
         }}},
        {"stitches", {Slot::Face, "#3A3A3A", [](const Look&, double t, const std::string& c) {
             double x = t * 10 - 14;
             std::string g = line(x - 14, -28, x + 14, -34, Ln(c, 2));
             for (int i = 0; i < 4; ++i) {
                 double sx = x - 10 + i * 7;
                 double sy = -29 - i * 1.4;
                 g += line(sx, sy - 4, sx + 1, sy + 4, Ln(c, 1.8));
             }
             return g;
         }}},
        {"rednose", {Slot::Face, "#E8413E", [](const Look&, double t, const std::string& c) {
             return circle(t * 16, 12, 6.5, S(c, 1.5)) + circle(t * 16 - 2, 10, 1.8, F(kWhite));
         }}},
        {"brows", {Slot::Face, "#3B2B27", [](const Look&, double t, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 double x = 20 * s + t * 12;
                 g += path(Path().M(x - 9 * s, -13).Q(x, -20, x + 10 * s, -17), Ln(c, 5));
             }
             return g;
         }}},
        {"ninjamask", {Slot::Face, "#3B3550", [](const Look&, double t, const std::string& c) {
             double x = t * 12;
             return path(Path().M(-49, 8).Q(x, 2, 49, 8).Q(46, 30, 30, 36).Q(x, 44, -30, 36).Q(-46, 30, -49, 8).Z(),
                         S(c));
         }}},
        {"gumbubble", {Slot::Face, "#FF9CC8", [](const Look&, double t, const std::string& c) {
             double x = t * 16 + 4;
             return circle(x, 30, 11, S(c, 1.6).alpha(0.92)) + circle(x - 4, 26, 2.5, F(kWhite));
         }}},
        {"raccoonmask", {Slot::Face, "#4A4447", [](const Look&, double t, const std::string& c) {
             return maskBand(t, c, -14, 10);
         }}},
        // ---- on the head (head units) ----
        {"bow", {Slot::Head, "#FF7FA8", [](const Look&, double, const std::string& c) {
             return group(path(Path().M(0, 0).L(-14, -9).Q(-17, 0, -14, 9).Z(), S(c)) +
                              path(Path().M(0, 0).L(14, -9).Q(17, 0, 14, 9).Z(), S(c)) +
                              circle(0, 0, 4, S(shade(c, 0.15))),
                          "translate(-30 -38) rotate(-20)");
         }}},
        {"flower", {Slot::Head, "#FFB3C7", [](const Look&, double, const std::string& c) {
             std::string g;
             for (int i = 0; i < 5; ++i) {
                 g += group(ellipse(0, -7, 5, 7, S(c, 1.4)), "rotate(" + num(i * 72) + ")");
             }
             g += circle(0, 0, 4, S(kGold, 1.2));
             return group(g, "translate(30 -38)");
         }}},
        {"leaf", {Slot::Head, "#7BC67B", [](const Look&, double t, const std::string& c) {
             return group(path(Path().M(0, 0).Q(-16, -14, 0, -30).Q(16, -14, 0, 0).Z(), S(c)) +
                              line(0, -2, 0, -24, Ln(shade(c, 0.4), 1.5)),
                          translate(t * 10 + 4, -40) + " rotate(18)");
         }}},
        {"sprout", {Slot::Head, "#79C86E", [](const Look&, double t, const std::string& c) {
             return group(line(0, 0, 0, -16, Ln(shade(c, 0.3), 3)) +
                              path(Path().M(0, -14).Q(-16, -26, -20, -14).Q(-10, -8, 0, -14).Z(), S(c)) +
                              path(Path().M(0, -16).Q(14, -30, 20, -18).Q(10, -10, 0, -16).Z(), S(c)),
                          translate(t * 10, -41));
         }}},
        {"cap", {Slot::Head, "#4D7CC9", [](const Look&, double t, const std::string& c) {
             return path(Path().M(-42, -22).C(-42, -58, 42, -58, 42, -22).Q(0, -30, -42, -22).Z(), S(c)) +
                    ellipse(t * 18, -22, 36, 7, S(shade(c, 0.2))) + circle(0, -50, 3, F(shade(c, 0.3)));
         }}},
        {"beret", {Slot::Head, "#D2474B", [](const Look&, double, const std::string& c) {
             return group(ellipse(0, 0, 38, 12, S(c)) + line(0, -12, 2, -18, Ln(shade(c, 0.3), 3)),
                          "translate(-6 -42) rotate(-12)");
         }}},
        {"hardhat", {Slot::Head, "#FFC93C", [](const Look&, double, const std::string& c) {
             return path(Path().M(-40, -26).C(-40, -64, 40, -64, 40, -26).Z(), S(c)) +
                    rect(-48, -30, 96, 8, 4, S(c)) + rect(-5, -56, 10, 26, 4, F(shade(c, 0.15)));
         }}},
        {"nursecap", {Slot::Head, "#FFFFFF", [](const Look&, double t, const std::string& c) {
             double x = t * 10;
             return path(Path().M(x - 24, -36).L(x - 18, -58).L(x + 18, -58).L(x + 24, -36).Q(x, -42, x - 24, -36).Z(),
                         S(c)) +
                    rect(x - 2.5, -55, 5, 14, 1, F("#E6505A")) + rect(x - 7, -50, 14, 5, 1, F("#E6505A"));
         }}},
        {"chefhat", {Slot::Head, "#FFFFFF", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             Style st = Style::outlined(c, "#B9B0A8", 2.2);
             return circle(x - 18, -72, 17, st) + circle(x + 18, -72, 17, st) + circle(x, -84, 20, st) +
                    rect(x - 26, -64, 52, 26, 6, st);
         }}},
        {"headband", {Slot::Head, "#E8524A", [](const Look&, double, const std::string& c) {
             return path(Path().M(-47, -14).Q(0, -46, 47, -14), Ln(c, 8)) +
                    path(Path().M(44, -18).Q(58, -20, 64, -8), Ln(c, 5)) +
                    path(Path().M(44, -18).Q(58, -28, 66, -24), Ln(c, 5));
         }}},
        {"headphones", {Slot::Head, "#5B6BD6", [](const Look&, double t, const std::string& c) {
             return path(Path().M(-48, -6).C(-50, -76, 50, -76, 48, -6), Ln(c, 6)) +
                    ellipse(-48 + t * 4, 2, 9, 15, S(c)) + ellipse(48 + t * 4, 2, 9, 15, S(c));
         }}},
        {"tophat", {Slot::Head, "#2F2A36", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return ellipse(x, -40, 38, 8, S(c)) + rect(x - 22, -98, 44, 58, 5, S(c)) +
                    rect(x - 22, -52, 44, 8, 0, F("#C2374B"));
         }}},
        {"crown", {Slot::Head, "#FFD23F", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path()
                             .M(x - 24, -38)
                             .L(x - 27, -66)
                             .L(x - 12, -52)
                             .L(x, -74)
                             .L(x + 12, -52)
                             .L(x + 27, -66)
                             .L(x + 24, -38)
                             .Q(x, -44, x - 24, -38)
                             .Z(),
                         S(c)) +
                    circle(x, -46, 4, F("#E84A6F")) + circle(x - 14, -45, 3, F("#4FB3E8")) +
                    circle(x + 14, -45, 3, F("#4FB3E8"));
         }}},
        {"halo", {Slot::Head, "#FFE27A", [](const Look&, double t, const std::string& c) {
             return ellipse(t * 8, -80, 28, 8, Ln(c, 9).alpha(0.35)) + ellipse(t * 8, -80, 26, 7, Ln(c, 4.5));
         }}},
        {"horns", {Slot::Head, "#B8323A", [](const Look&, double, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 double k = s;
                 g += path(Path().M(14 * k, -40).Q(16 * k, -60, 30 * k, -70).Q(26 * k, -54, 26 * k, -36).Z(), S(c));
             }
             return g;
         }}},
        {"antlers", {Slot::Head, "#A8744A", [](const Look&, double, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 double k = s;
                 g += path(Path().M(18 * k, -40).Q(22 * k, -62, 36 * k, -78), Ln(c, 5));
                 g += path(Path().M(23 * k, -56).Q(34 * k, -58, 40 * k, -62), Ln(c, 4));
                 g += path(Path().M(28 * k, -68).Q(22 * k, -76, 22 * k, -84), Ln(c, 4));
             }
             return g;
         }}},
        {"santahat", {Slot::Head, "#DE3F3F", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(x - 40, -30).Q(x - 30, -80, x + 10, -84).Q(x + 40, -80, x + 52, -52).Q(x + 30, -66, x + 40, -30).Z(),
                         S(c)) +
                    rect(x - 44, -38, 88, 14, 7, S(kWhite)) + circle(x + 52, -50, 8, S(kWhite));
         }}},
        {"witchhat", {Slot::Head, "#6B4BB8", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return ellipse(x, -38, 56, 10, S(c)) + cone(x, -40, 26, x - 14, -112, c) +
                    path(Path().M(x - 25, -46).Q(x, -52, x + 25, -46), Ln(kGold, 6));
         }}},
        {"deerstalker", {Slot::Head, "#A6814E", [](const Look&, double t, const std::string& c) {
             std::string g = path(Path().M(-44, -20).C(-44, -62, 44, -62, 44, -20).Q(0, -30, -44, -20).Z(), S(c));
             for (int i = -2; i <= 2; ++i) {
                 g += line(i * 14, -52, i * 16, -24, Ln(shade(c, 0.35), 1.5));
             }
             g += line(-40, -36, 40, -36, Ln(shade(c, 0.35), 1.5));
             g += ellipse(t * 16 - 6, -22, 22, 6, S(shade(c, 0.15)));
             g += path(Path().M(-6, -54).Q(0, -64, 6, -54), Ln(shade(c, 0.4), 3));
             return g;
         }}},
        {"cowboyhat", {Slot::Head, "#9B6A3C", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(x - 66, -42).Q(x - 60, -30, x - 30, -34).Q(x, -36, x + 30, -34).Q(x + 60, -30, x + 66, -42).Q(x + 50, -24, x, -26).Q(x - 50, -24, x - 66, -42).Z(),
                         S(c)) +
                    path(Path().M(x - 28, -32).Q(x - 30, -70, x - 12, -72).Q(x, -62, x + 12, -72).Q(x + 30, -70, x + 28, -32).Z(),
                         S(c)) +
                    rect(x - 28, -42, 56, 6, 2, F(shade(c, 0.45)));
         }}},
        {"knighthelmet", {Slot::Head, "#C9D2DC", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(-48, -4).C(-50, -64, 50, -64, 48, -4).L(40, -6).Q(36, -30, x, -32).Q(-36, -30, -40, -6).Z(),
                         S(c)) +
                    line(x, -58, x, -32, Ln(shade(c, 0.3), 3)) +
                    path(Path().M(x, -58).Q(x + 12, -84, x + 34, -76).Q(x + 18, -70, x + 8, -56).Z(), S("#E04E5A"));
         }}},
        {"generalhelmet", {Slot::Head, "#3A3346", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(-44, -22).C(-44, -64, 44, -64, 44, -22).Z(), S(c)) +
                    rect(-48, -28, 96, 10, 4, S(kGold)) + line(x, -58, x, -80, Ln(kGold, 3)) +
                    path(Path().M(x, -78).Q(x - 14, -96, x - 4, -104).Q(x + 2, -92, x + 12, -100).Q(x + 14, -86, x, -78).Z(),
                         S("#D8383E"));
         }}},
        {"mohawk", {Slot::Head, "#E0457B", [](const Look&, double t, const std::string& c) {
             double x = t * 6;
             return path(Path()
                             .M(x - 10, -38)
                             .L(x - 14, -64)
                             .L(x - 4, -56)
                             .L(x, -78)
                             .L(x + 5, -58)
                             .L(x + 14, -66)
                             .L(x + 10, -38)
                             .Z(),
                         S(c));
         }}},
        {"wig", {Slot::Head, "#F4F1EA", [](const Look&, double, const std::string& c) {
             std::string g;
             const double pts[][3] = {{-40, -30, 13}, {-24, -44, 14}, {0, -50, 15}, {24, -44, 14}, {40, -30, 13},
                                      {-52, -6, 11},  {52, -6, 11},  {-54, 14, 10}, {54, 14, 10}};
             for (const auto& p : pts) {
                 g += circle(p[0], p[1], p[2], Style::outlined(c, "#BDB5A8", 2));
             }
             return g;
         }}},
        {"turban", {Slot::Head, "#F2F2F2", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(-46, -20).C(-52, -80, 52, -80, 46, -20).Q(0, -32, -46, -20).Z(), S(c)) +
                    path(Path().M(-40, -36).Q(0, -64, 40, -36), Ln(shade(c, 0.2), 2)) +
                    circle(x, -40, 6, S("#3FB68E")) +
                    path(Path().M(x, -44).Q(x + 8, -70, x + 2, -84), Ln("#E56FA0", 4));
         }}},
        {"bokgeon", {Slot::Head, "#2F3D6E", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(-38, -26).L(-30, -62).Q(x, -70, 30, -62).L(38, -26).Q(0, -34, -38, -26).Z(), S(c)) +
                    path(Path().M(30, -58).Q(48, -52, 50, -36), Ln(c, 5));
         }}},
        {"sheephood", {Slot::Head, "#FFFDF8", [](const Look&, double, const std::string& c) {
             std::string g;
             Style st = Style::outlined(c, "#CFC4B8", 2);
             for (int i = 0; i < 9; ++i) {
                 double a = 3.14159 * (1.05 + i * 0.1125);
                 g += circle(std::cos(a) * 46, std::sin(a) * 40 - 4, 13, st);
             }
             for (int s : {-1, 1}) {
                 double k = s;
                 g += path(Path().M(42 * k, -10).Q(64 * k, -18, 60 * k, 4).Q(54 * k, 14, 46 * k, 4), Ln("#B58A65", 6));
             }
             return g;
         }}},
        {"shibahood", {Slot::Head, "#3A3130", [](const Look&, double, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 double k = s;
                 g += path(Path().M(20 * k, -40).L(42 * k, -76).L(50 * k, -26).Z(), S(c));
                 g += path(Path().M(28 * k, -40).L(41 * k, -64).L(44 * k, -34).Z(), F("#E3A65C"));
             }
             g += path(Path().M(-50, -6).C(-52, -56, 52, -56, 50, -6).Q(44, -34, 0, -36).Q(-44, -34, -50, -6).Z(), S(c));
             g += ellipse(-14, -38, 5, 3, F("#E3A65C"));
             g += ellipse(14, -38, 5, 3, F("#E3A65C"));
             return g;
         }}},
        {"ghostcap", {Slot::Head, "#FBFBFF", [](const Look&, double t, const std::string& c) {
             return path(Path().M(-54, -2).C(-56, -66, 56, -66, 54, -2).Q(t * 12, -30, -54, -2).Z(),
                         Style::outlined(c, "#B8B8D0", 2.2));
         }}},
        {"ghostsheet", {Slot::BehindHead, "#FBFBFF", [](const Look&, double, const std::string& c) {
             return path(Path()
                             .M(-56, 0)
                             .C(-60, -70, 60, -70, 56, 0)
                             .L(62, 50)
                             .Q(50, 44, 40, 52)
                             .Q(30, 44, 20, 52)
                             .L(-20, 52)
                             .Q(-30, 44, -40, 52)
                             .Q(-50, 44, -62, 50)
                             .Z(),
                         Style::outlined(c, "#B8B8D0", 2.2));
         }}},
        {"fishbowl", {Slot::Head, "#BFE6FF", [](const Look&, double, const std::string& c) {
             return circle(0, -6, 72, Style::outlined(c, "#7FB9E0", 3).alpha(0.3)) +
                    path(Path().M(-50, -44).Q(-40, -62, -20, -70), Ln(kWhite, 5).alpha(0.8)) +
                    ellipse(38, -46, 9, 5, S("#FF9A3C", 1.4)) +
                    path(Path().M(46, -46).L(54, -52).L(54, -40).Z(), S("#FF9A3C", 1.4)) +
                    circle(30, -62, 2.5, Style::line(kWhite, 1.2)) + circle(26, -70, 1.8, Style::line(kWhite, 1.2));
         }}},
        {"bolts", {Slot::Head, "#3E5A44", [](const Look&, double, const std::string& c) {
             return path(Path().M(-44, -22).L(-42, -44).Q(0, -50, 42, -44).L(44, -22).L(30, -30).L(16, -24).L(0, -32).L(-16, -24).L(-30, -30).Z(),
                         S(c)) +
                    rect(-60, 4, 12, 8, 2, S("#9AA3AD")) + rect(48, 4, 12, 8, 2, S("#9AA3AD"));
         }}},
        {"pilotcap", {Slot::Head, "#2C3E66", [](const Look&, double t, const std::string& c) {
             return path(Path().M(-40, -28).Q(-48, -56, 0, -58).Q(48, -56, 40, -28).Z(), S(c)) +
                    ellipse(t * 14, -28, 34, 6, S("#1E2A44")) + star(t * 8, -44, 7, kGold);
         }}},
        {"sailorhat", {Slot::Head, "#FFFFFF", [](const Look&, double, const std::string& c) {
             return path(Path().M(-38, -30).Q(-40, -58, 0, -58).Q(40, -58, 38, -30).Z(), Style::outlined(c, "#AFC0D6", 2.2)) +
                    rect(-40, -36, 80, 9, 4, S("#2F4A80"));
         }}},
        {"tiara", {Slot::Head, "#DDE6F0", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(x - 26, -36).Q(x - 20, -50, x - 10, -48).L(x, -62).L(x + 10, -48).Q(x + 20, -50, x + 26, -36).Q(x, -42, x - 26, -36).Z(),
                         S(c)) +
                    circle(x, -50, 4, F("#FF6FA8"));
         }}},
        {"elfhat", {Slot::Head, "#3FA05A", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(x - 40, -28).Q(x - 30, -70, x + 20, -74).Q(x + 60, -76, x + 74, -96).Q(x + 64, -60, x + 40, -28).Z(), S(c)) +
                    rect(x - 42, -36, 84, 10, 5, S(kGold)) + circle(x + 74, -96, 6, S(kGold));
         }}},
        {"feathercap", {Slot::Head, "#4CAF50", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(x - 40, -30).Q(x - 20, -68, x + 30, -78).Q(x + 20, -52, x + 40, -30).Q(x, -38, x - 40, -30).Z(), S(c)) +
                    path(Path().M(x + 20, -46).Q(x + 40, -84, x + 60, -90).Q(x + 46, -66, x + 24, -44).Z(), S("#E5484D"));
         }}},
        {"persimmon", {Slot::Head, "#FF8A3D", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return ellipse(x, -56, 22, 18, S(c)) +
                    path(Path().M(x - 14, -72).Q(x, -66, x + 14, -72).Q(x + 6, -78, x, -74).Q(x - 6, -78, x - 14, -72).Z(), S("#5E9E4A", 1.6)) +
                    ellipse(x - 8, -60, 5, 3, F(kWhite).alpha(0.5));
         }}},
        {"goggles", {Slot::Head, "#7A5A3A", [](const Look&, double t, const std::string& c) {
             double x = t * 10;
             return path(Path().M(-48, -18).Q(0, -44, 48, -18), Ln(c, 6)) +
                    circle(x - 14, -30, 10, Style::outlined("#9EE0F5", "#6A6A72", 3)) +
                    circle(x + 14, -30, 10, Style::outlined("#9EE0F5", "#6A6A72", 3));
         }}},
        {"frizz", {Slot::Head, "#F2F2F2", [](const Look&, double, const std::string& c) {
             std::string g;
             Style st = Style::outlined(c, "#B8B8B8", 2);
             const double pts[][3] = {{-54, -26, 12}, {-60, -8, 11}, {54, -26, 12}, {60, -8, 11}, {-30, -48, 11},
                                      {0, -54, 12},   {30, -48, 11}};
             for (const auto& p : pts) {
                 g += circle(p[0], p[1], p[2], st);
             }
             return g;
         }}},
        {"earmuffs", {Slot::Head, "#FF9EB5", [](const Look&, double, const std::string& c) {
             return path(Path().M(-40, -30).C(-40, -80, 40, -80, 40, -30), Ln("#8C7BB8", 5)) +
                    circle(-42, -30, 14, S(c)) + circle(42, -30, 14, S(c));
         }}},
        {"nightcap", {Slot::Head, "#8FB7E8", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             return path(Path().M(x - 40, -28).Q(x - 30, -76, x + 10, -80).Q(x + 40, -78, x + 56, -46).Q(x + 30, -60, x + 40, -28).Z(), S(c)) +
                    circle(x + 56, -44, 7, S(kWhite)) + path(Path().M(x - 30, -50).Q(x, -66, x + 30, -60), Ln(kWhite, 4).alpha(0.7));
         }}},
        {"bedhead", {Slot::Head, "", [](const Look& l, double t, const std::string&) {
             double x = t * 8;
             return path(Path().M(x - 4, -40).Q(x - 12, -58, x + 2, -60).Q(x + 10, -58, x + 4, -50), Ln(l.coat2, 4)) +
                    path(Path().M(x + 4, -41).Q(x + 12, -54, x + 18, -50), Ln(l.coat2, 3.5));
         }}},
        // ---- round the neck (torso units) ----
        {"tie", {Slot::Neck, "#D94A4A", [](const Look&, double, const std::string& c) {
             return path(Path().M(-6, -40).L(6, -40).L(4, -32).L(-4, -32).Z(), S(c, 1.6)) +
                    path(Path().M(-4, -32).L(4, -32).L(9, 4).L(0, 12).L(-9, 4).Z(), S(c, 1.6)) +
                    line(-5, -14, 7, -20, Ln(shade(c, 0.3), 2).alpha(0.6));
         }}},
        {"bowtie", {Slot::Neck, "#D94A4A", [](const Look&, double, const std::string& c) {
             return path(Path().M(0, -36).L(-15, -44).Q(-18, -36, -15, -28).Z(), S(c, 1.6)) +
                    path(Path().M(0, -36).L(15, -44).Q(18, -36, 15, -28).Z(), S(c, 1.6)) + circle(0, -36, 4, S(c, 1.4));
         }}},
        {"scarf", {Slot::Neck, "#E8574E", [](const Look&, double, const std::string& c) {
             return path(Path().M(-34, -42).Q(0, -30, 34, -42).L(34, -32).Q(0, -18, -34, -32).Z(), S(c)) +
                    path(Path().M(14, -30).L(26, -30).L(28, 4).L(16, 2).Z(), S(c)) +
                    line(16, -8, 27, -8, Ln(kGold, 3)) + line(16, -2, 27, -2, Ln(kGold, 3));
         }}},
        {"lanyard", {Slot::Neck, "#4F86D9", [](const Look& l, double, const std::string& c) {
             return path(Path().M(-22, -42).L(-4, -6), Ln(c, 3.5)) + path(Path().M(22, -42).L(4, -6), Ln(c, 3.5)) +
                    rect(-11, -8, 22, 28, 4, Style::outlined(kWhite, "#9BA9BC", 1.6)) +
                    rect(-11, -8, 22, 7, 3, F(l.kindColour)) + circle(0, 6, 5, F(tint(l.coat, 0.2))) +
                    line(-6, 15, 6, 15, Ln("#9BA9BC", 1.6));
         }}},
        {"bell", {Slot::Neck, "#E0484E", [](const Look&, double, const std::string& c) {
             return path(Path().M(-32, -40).Q(0, -30, 32, -40), Ln(c, 6)) + circle(0, -30, 7, S(kGold, 1.6)) +
                    line(-4, -28, 4, -28, Ln("#8A6A1A", 1.4));
         }}},
        {"pearls", {Slot::Neck, "#FFF8F0", [](const Look&, double, const std::string& c) {
             std::string g;
             for (int i = 0; i < 9; ++i) {
                 double x = -28 + i * 7;
                 double y = -38 + 10 * (1 - ((x / 28) * (x / 28)));
                 g += circle(x, y, 3.6, Style::outlined(c, "#C9B8A8", 1.2));
             }
             return g;
         }}},
        {"lei", {Slot::Neck, "#FF7FA8", [](const Look&, double, const std::string& c) {
             std::string g;
             const std::string cols[] = {c, "#FFD23F", "#FF9A5A"};
             for (int i = 0; i < 9; ++i) {
                 double x = -30 + i * 7.5;
                 double y = -38 + 12 * (1 - ((x / 30) * (x / 30)));
                 g += circle(x, y, 5.5, S(cols[i % 3], 1.3));
             }
             return g;
         }}},
        {"medal", {Slot::Neck, "#3F7BD9", [](const Look&, double, const std::string& c) {
             return path(Path().M(-16, -42).L(0, -12).L(16, -42), Ln(c, 5)) + circle(0, -6, 9, S(kGold)) +
                    star(0, -6, 5, "#FFF3B0");
         }}},
        {"whistle", {Slot::Neck, "#E0484E", [](const Look&, double, const std::string& c) {
             return path(Path().M(-20, -42).Q(-6, -14, 0, -10).Q(6, -14, 20, -42), Ln(c, 2.4)) +
                    rect(-6, -12, 14, 8, 3, S(kSilver));
         }}},
        {"neckerchief", {Slot::Neck, "#E8A33C", [](const Look&, double, const std::string& c) {
             return path(Path().M(-30, -40).Q(0, -32, 30, -40).L(0, -8).Z(), S(c));
         }}},
        {"collar", {Slot::Neck, "#FFFFFF", [](const Look&, double, const std::string& c) {
             Style st = Style::outlined(c, "#B9B0A8", 1.8);
             return path(Path().M(-2, -40).L(-22, -42).L(-14, -26).Z(), st) + path(Path().M(2, -40).L(22, -42).L(14, -26).Z(), st);
         }}},
        {"sailorcollar", {Slot::Neck, "#2F4A80", [](const Look&, double, const std::string& c) {
             return path(Path().M(-34, -42).L(34, -42).L(30, -22).L(0, -8).L(-30, -22).Z(), S(c)) +
                    path(Path().M(-28, -36).L(28, -36), Ln(kWhite, 2)) + path(Path().M(0, -10).L(-8, 0).L(8, 0).Z(), S("#E0484E", 1.4));
         }}},
        // ---- on the body (torso units) ----
        {"hoodie", {Slot::Body, "#8FA8C8", [](const Look&, double, const std::string& c) {
             return path(Path().M(-30, -40).C(-46, -26, -47, 20, -43, 38).Q(-40, 48, 0, 48).Q(40, 48, 43, 38).C(47, 20, 46, -26, 30, -40).Q(0, -30, -30, -40).Z(),
                         S(c)) +
                    path(Path().M(-26, -44).Q(0, -26, 26, -44), Ln(shade(c, 0.25), 6)) +
                    rect(-18, 16, 36, 16, 6, S(shade(c, 0.08), 1.6)) + line(-6, -34, -7, -16, Ln(kWhite, 2)) +
                    line(6, -34, 7, -16, Ln(kWhite, 2));
         }}},
        {"suit", {Slot::Body, "#3D4A66", [](const Look&, double, const std::string& c) { return jacket(c, "#FFFFFF", true); }}},
        {"labcoat", {Slot::Body, "#FFFFFF", [](const Look&, double, const std::string& c) {
             return jacket(c, "#BFE0F2", true) + rect(18, 6, 12, 12, 2, Style::line("#B9B0A8", 1.5)) +
                    line(22, 2, 22, 10, Ln("#4F86D9", 2));
         }}},
        {"apron", {Slot::Body, "#F2A65A", [](const Look&, double, const std::string& c) {
             return path(Path().M(-24, -42).L(-20, -10), Ln(shade(c, 0.2), 3)) + path(Path().M(24, -42).L(20, -10), Ln(shade(c, 0.2), 3)) +
                    path(Path().M(-22, -12).L(22, -12).L(30, 46).Q(0, 50, -30, 46).Z(), S(c)) +
                    rect(-10, 12, 20, 12, 3, S(shade(c, 0.1), 1.5));
         }}},
        {"armor", {Slot::Body, "#C9D2DC", [](const Look&, double, const std::string& c) {
             return path(Path().M(-34, -38).Q(0, -46, 34, -38).L(38, 10).Q(0, 26, -38, 10).Z(), S(c)) +
                    path(Path().M(-36, 0).Q(0, 14, 36, 0), Ln(shade(c, 0.3), 2)) + line(0, -40, 0, 18, Ln(shade(c, 0.3), 2)) +
                    circle(-20, -24, 2.5, F(shade(c, 0.4))) + circle(20, -24, 2.5, F(shade(c, 0.4)));
         }}},
        {"tanktop", {Slot::Body, "#E8574E", [](const Look&, double, const std::string& c) {
             return path(Path().M(-26, -42).L(-18, -42).Q(0, -22, 18, -42).L(26, -42).Q(42, -10, 40, 24).Q(0, 32, -40, 24).Q(-42, -10, -26, -42).Z(),
                         S(c));
         }}},
        {"robe", {Slot::Body, "#3F8F5A", [](const Look&, double, const std::string& c) {
             return path(Path().M(-32, -42).C(-50, -20, -50, 30, -46, 46).L(46, 46).C(50, 30, 50, -20, 32, -42).Q(0, -36, -32, -42).Z(), S(c)) +
                    path(Path().M(-18, -42).L(14, 6), Ln(kGold, 5)) + path(Path().M(18, -42).L(2, -18), Ln(kGold, 5)) +
                    rect(-44, 12, 88, 8, 3, S("#C2374B", 1.6));
         }}},
        {"hanbok", {Slot::Body, "#F7A8C4", [](const Look&, double, const std::string& c) {
             return path(Path().M(-30, -42).C(-46, -30, -46, 0, -44, 12).Q(0, 20, 44, 12).C(46, 0, 46, -30, 30, -42).Q(0, -36, -30, -42).Z(), S(c)) +
                    path(Path().M(-16, -42).L(10, -4), Ln(kWhite, 5)) + path(Path().M(16, -42).L(0, -20), Ln(kWhite, 5)) +
                    path(Path().M(6, -6).Q(14, 10, 8, 24), Ln("#D8383E", 4)) + path(Path().M(6, -6).Q(20, 6, 20, 20), Ln("#D8383E", 4));
         }}},
        {"tutu", {Slot::Body, "#FFB3D1", [](const Look&, double, const std::string& c) {
             return path(Path().M(-46, 20).L(-54, 34).L(-40, 32).L(-34, 44).L(-20, 36).L(-10, 46).L(0, 38).L(10, 46).L(20, 36).L(34, 44).L(40, 32).L(54, 34).L(46, 20).Q(0, 30, -46, 20).Z(),
                         S(c)) +
                    path(Path().M(-30, -40).Q(0, -30, 30, -40).L(36, 20).Q(0, 28, -36, 20).Z(), S(tint(c, 0.3)));
         }}},
        {"poncho", {Slot::Body, "#E0843C", [](const Look&, double, const std::string& c) {
             return path(Path().M(-26, -42).Q(0, -34, 26, -42).L(52, 22).Q(0, 40, -52, 22).Z(), S(c)) +
                    path(Path().M(-44, 10).Q(0, 26, 44, 10), Ln("#F2D25A", 4)) + path(Path().M(-36, -6).Q(0, 8, 36, -6), Ln("#3F8F8A", 4));
         }}},
        {"hawaiian", {Slot::Body, "#4FC3C8", [](const Look&, double, const std::string& c) {
             std::string g = jacket(c, "#FFF6E0", false);
             const double pts[][2] = {{-28, -18}, {-24, 14}, {26, -10}, {30, 22}, {-34, 34}};
             for (const auto& p : pts) {
                 g += circle(p[0], p[1], 4.5, F("#FF8FB0")) + circle(p[0], p[1], 1.6, F(kGold));
             }
             return g;
         }}},
        {"jersey", {Slot::Body, "#3F6FD9", [](const Look&, double, const std::string& c) {
             return path(Path().M(-30, -42).C(-46, -26, -47, 20, -43, 38).Q(-40, 48, 0, 48).Q(40, 48, 43, 38).C(47, 20, 46, -26, 30, -42).Q(0, -30, -30, -42).Z(),
                         S(c)) +
                    path(Path().M(-12, -40).L(0, -28).L(12, -40), Ln(kWhite, 4)) + rect(-14, -6, 28, 6, 3, F(kWhite)) +
                    rect(-10, 4, 20, 6, 3, F(kWhite));
         }}},
        {"tailcoat", {Slot::Body, "#2C2833", [](const Look&, double, const std::string& c) {
             return jacket(c, "#FFFFFF", true) + path(Path().M(-40, 30).L(-48, 52).L(-30, 46).Z(), S(c)) +
                    path(Path().M(40, 30).L(48, 52).L(30, 46).Z(), S(c));
         }}},
        {"vest", {Slot::Body, "#8A5A44", [](const Look&, double, const std::string& c) { return jacket(c, "#FFF6E9", false); }}},
        {"dress", {Slot::Body, "#D94545", [](const Look&, double, const std::string& c) {
             return path(Path().M(-28, -40).Q(0, -32, 28, -40).L(34, 6).L(50, 46).Q(0, 54, -50, 46).L(-34, 6).Z(), S(c)) +
                    path(Path().M(-50, 44).Q(0, 54, 50, 44), Ln(kWhite, 6)) + path(Path().M(-28, -40).Q(0, -30, 28, -40), Ln(kWhite, 5));
         }}},
        {"overalls", {Slot::Body, "#5A8FD0", [](const Look&, double, const std::string& c) {
             return line(-20, -42, -16, -8, Ln(c, 5)) + line(20, -42, 16, -8, Ln(c, 5)) +
                    path(Path().M(-22, -10).L(22, -10).L(40, 30).Q(40, 48, 0, 48).Q(-40, 48, -40, 30).Z(), S(c)) +
                    circle(-15, -6, 2.5, F(kGold)) + circle(15, -6, 2.5, F(kGold));
         }}},
        {"sheet", {Slot::Body, "#FBFBFF", [](const Look&, double, const std::string& c) {
             return path(Path().M(-40, -42).Q(0, -50, 40, -42).L(50, 44).Q(40, 38, 30, 46).Q(20, 38, 10, 46).Q(0, 38, -10, 46).Q(-20, 38, -30, 46).Q(-40, 38, -50, 44).Z(),
                         Style::outlined(c, "#B8B8D0", 2.2));
         }}},
        {"sash", {Slot::Body, "#E0484E", [](const Look&, double, const std::string& c) {
             return path(Path().M(-30, -40).L(40, 26), Ln(c, 10)) + star(-2, -10, 6, kGold);
         }}},
        {"emblem", {Slot::Body, "#FFD23F", [](const Look&, double, const std::string& c) {
             return circle(0, -6, 14, S(c)) + star(0, -6, 9, "#E0484E");
         }}},
        // ---- on the back (torso units, behind the cat) ----
        {"cape", {Slot::Back, "#C2374B", [](const Look&, double, const std::string& c) {
             return path(Path().M(-30, -42).Q(0, -48, 30, -42).L(58, 46).Q(30, 38, 0, 48).Q(-30, 38, -58, 46).Z(), S(c));
         }}},
        {"wings", {Slot::Back, "#FFFFFF", [](const Look&, double, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 double k = s;
                 g += path(Path().M(20 * k, -30).Q(70 * k, -70, 92 * k, -40).Q(80 * k, -30, 86 * k, -20).Q(70 * k, -14, 74 * k, -4).Q(50 * k, 0, 24 * k, 0).Z(),
                           Style::outlined(c, "#C8C0D8", 2.2));
             }
             return g;
         }}},
        {"batwings", {Slot::Back, "#4A2A4A", [](const Look&, double, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 double k = s;
                 g += path(Path().M(20 * k, -30).L(86 * k, -60).L(80 * k, -30).Q(70 * k, -32, 66 * k, -16).Q(56 * k, -20, 50 * k, -4).Q(36 * k, -8, 24 * k, 0).Z(), S(c));
             }
             return g;
         }}},
    };
    return table;
}

using PropDraw = std::function<std::string(const Look&)>;

const std::map<std::string, PropDraw>& props() {
    static const std::map<std::string, PropDraw> table = {
        {"mug",
         [](const Look& l) {
             return rect(-12, -14, 24, 28, 6, S(l.kindTint)) +
                    path(Path().M(12, -8).Q(22, -6, 12, 6), Ln(shade(l.kindTint, 0.5), 3)) +
                    path(Path().M(-4, -20).Q(-8, -26, -4, -30), Ln("#C9C2BC", 2)) +
                    path(Path().M(4, -20).Q(0, -26, 4, -30), Ln("#C9C2BC", 2));
         }},
        {"laptop",
         [](const Look& l) {
             return rect(-22, -18, 44, 28, 4, S("#B8C2CF")) +
                    rect(-18, -14, 36, 20, 2, F("#7FC8F8")) +
                    rect(-26, 10, 52, 6, 3, S("#9AA6B4")) +
                    circle(0, -4, 3, F(l.kindColour).alpha(0.6));
         }},
        {"clipboard",
         [](const Look&) {
             return rect(-15, -20, 30, 40, 4, S("#C58B55")) +
                    rect(-11, -14, 22, 30, 2, F("#FFFFFF")) +
                    rect(-6, -23, 12, 6, 2, S("#9AA3AD")) + line(-7, -6, 7, -6, Ln("#9BB0C8", 2)) +
                    line(-7, 0, 7, 0, Ln("#9BB0C8", 2)) + line(-7, 6, 3, 6, Ln("#9BB0C8", 2)) +
                    path(Path().M(-8, 10).L(-5, 13).L(0, 7), Ln("#5FB36A", 2));
         }},
        {"tablet",
         [](const Look&) {
             return rect(-20, -15, 40, 30, 5, S("#4A4F5C")) +
                    rect(-16, -11, 32, 22, 2, F("#FFF4E0")) +
                    path(Path().M(-10, 4).Q(-2, -10, 8, 2), Ln("#E8574E", 2.5)) +
                    circle(6, -4, 3, F("#4FB3E8")) + line(14, 14, 26, -10, Ln("#FFD23F", 3.5));
         }},
        {"papers",
         [](const Look&) {
             return group(rect(-14, -18, 28, 36, 2, S("#FFFFFF")), "rotate(-8)") +
                    rect(-12, -16, 28, 36, 2, S("#FFFFFF")) +
                    line(-6, -8, 10, -8, Ln("#B8C2CF", 2)) +
                    line(-6, -2, 10, -2, Ln("#B8C2CF", 2)) + line(-6, 4, 6, 4, Ln("#B8C2CF", 2));
         }},
        {"phone",
         [](const Look&) {
             return rect(-9, -16, 18, 32, 4, S("#3A3F4C")) + rect(-6, -12, 12, 22, 2, F("#8FD3F5"));
         }},
        {"camera",
         [](const Look&) {
             return rect(-20, -12, 40, 26, 5, S("#3A3F4C")) +
                    rect(-8, -17, 12, 6, 2, S("#3A3F4C")) + circle(2, 1, 9, S("#9AA3AD")) +
                    circle(2, 1, 5, F("#2A4A7A")) + circle(14, -6, 2.5, F("#FF6B6B"));
         }},
        {"mic",
         [](const Look&) {
             return rect(-3, -2, 6, 24, 3, S("#3A3F4C")) + circle(0, -10, 10, S("#9AA3AD")) +
                    line(-7, -12, 7, -12, Ln("#6D7480", 1.5)) +
                    line(-7, -7, 7, -7, Ln("#6D7480", 1.5));
         }},
        {"magnifier",
         [](const Look&) {
             return line(6, 6, 18, 18, Ln("#8A5A44", 6)) +
                    circle(-4, -4, 13, Style::outlined("#DFF3FF", "#B07A3C", 4).alpha(0.95)) +
                    path(Path().M(-11, -8).Q(-8, -13, -3, -13), Ln("#FFFFFF", 2));
         }},
        {"wrench",
         [](const Look&) {
             return group(rect(-3.5, -8, 7, 30, 3, S("#9AA3AD")) + path(Path()
                                                                            .M(-10, -14)
                                                                            .Q(-12, -26, 0, -26)
                                                                            .L(-2, -18)
                                                                            .L(4, -14)
                                                                            .L(8, -22)
                                                                            .Q(12, -10, 2, -8)
                                                                            .L(-4, -8)
                                                                            .Z(),
                                                                        S("#9AA3AD")),
                          "rotate(25)");
         }},
        {"calculator",
         [](const Look&) {
             std::string g =
                 rect(-14, -18, 28, 36, 4, S("#5C6B80")) + rect(-10, -14, 20, 8, 2, F("#C8F0C8"));
             for (int r = 0; r < 3; ++r) {
                 for (int c = 0; c < 3; ++c) {
                     g += rect(-10 + c * 7, -2 + r * 6.5, 5, 4.5, 1.2,
                               F(r == 2 && c == 2 ? "#FF9A5A" : "#E9EDF2"));
                 }
             }
             return g;
         }},
        {"globe",
         [](const Look&) {
             return line(0, 14, 0, 20, Ln("#8A5A44", 4)) + rect(-10, 19, 20, 5, 2, S("#8A5A44")) +
                    circle(0, -4, 17, S("#7FC8F8")) +
                    path(Path().M(-10, -14).Q(-2, -10, -6, -2).Q(-12, 2, -8, 8), Ln("#6FB58E", 5)) +
                    path(Path().M(6, -16).Q(12, -6, 8, 4), Ln("#6FB58E", 5));
         }},
        {"cake",
         [](const Look&) {
             return rect(-18, -4, 36, 20, 4, S("#FFE3C2")) +
                    path(Path().M(-18, 0).Q(-9, 6, 0, 0).Q(9, 6, 18, 0).L(18, -6).L(-18, -6).Z(),
                         S("#FFFFFF", 1.6)) +
                    circle(0, -12, 5, S("#E84A6F")) + line(0, -17, 2, -22, Ln("#5E9E4A", 2));
         }},
        {"ricebowl",
         [](const Look&) {
             return path(Path().M(-18, -6).Q(-16, -22, 0, -22).Q(16, -22, 18, -6).Z(),
                         Style::outlined("#FFFFFF", "#C9C2BC", 1.6)) +
                    path(Path().M(-20, -6).L(20, -6).Q(18, 14, 0, 14).Q(-18, 14, -20, -6).Z(),
                         S("#6F9BD6")) +
                    line(10, -28, 24, -6, Ln("#B07A3C", 2.5)) +
                    line(14, -30, 26, -8, Ln("#B07A3C", 2.5));
         }},
        {"mop",
         [](const Look&) {
             return line(0, -30, 0, 14, Ln("#B07A3C", 4)) +
                    path(Path().M(-14, 12).L(14, 12).L(18, 26).L(-18, 26).Z(), S("#9FD8F0")) +
                    circle(14, -20, 6, Style::outlined("#BFE8FF", "#7FB9E0", 1.5).alpha(0.8));
         }},
        {"comb",
         [](const Look&) {
             std::string g = rect(-18, -6, 36, 8, 3, S("#FF9EB5"));
             for (int i = 0; i < 7; ++i) {
                 g += line(-15 + i * 5, 2, -15 + i * 5, 12, Ln("#E07A95", 2.5));
             }
             return g;
         }},
        {"trophy",
         [](const Look&) {
             return path(Path().M(-14, -20).L(14, -20).Q(14, 4, 0, 6).Q(-14, 4, -14, -20).Z(),
                         S("#FFD23F")) +
                    path(Path().M(-14, -14).Q(-24, -12, -14, -2), Ln("#E5B63B", 3)) +
                    path(Path().M(14, -14).Q(24, -12, 14, -2), Ln("#E5B63B", 3)) +
                    rect(-3, 6, 6, 8, 1, F("#E5B63B")) + rect(-11, 14, 22, 7, 2, S("#8A5A44")) +
                    star(0, -10, 5, "#FFF3B0");
         }},
        {"soccer",
         [](const Look&) {
             return circle(0, 0, 15, Style::outlined("#FFFFFF", "#5A5A5A", 2)) +
                    path(Path().M(0, -6).L(6, -2).L(4, 5).L(-4, 5).L(-6, -2).Z(), F("#3A3A3A")) +
                    line(0, -6, 0, -15, Ln("#5A5A5A", 1.5)) +
                    line(6, -2, 14, -5, Ln("#5A5A5A", 1.5)) +
                    line(-6, -2, -14, -5, Ln("#5A5A5A", 1.5));
         }},
        {"bread",
         [](const Look&) {
             return group(path(Path()
                                   .M(-24, 4)
                                   .Q(-26, -10, -10, -10)
                                   .L(14, -10)
                                   .Q(28, -10, 26, 4)
                                   .Q(0, 12, -24, 4)
                                   .Z(),
                               S("#E0A35A")) +
                              line(-12, -6, -6, 2, Ln("#B07A3C", 2)) +
                              line(0, -6, 6, 2, Ln("#B07A3C", 2)) +
                              line(12, -6, 18, 2, Ln("#B07A3C", 2)),
                          "rotate(-15)");
         }},
        {"teacup",
         [](const Look&) {
             return ellipse(0, 10, 18, 4, S("#FFFFFF", 1.5)) +
                    path(Path().M(-12, -8).L(12, -8).Q(12, 8, 0, 8).Q(-12, 8, -12, -8).Z(),
                         S("#F6D1D8")) +
                    path(Path().M(12, -4).Q(20, -2, 12, 4), Ln("#C99AA4", 2.5)) +
                    path(Path().M(0, -12).Q(-4, -18, 0, -24), Ln("#C9C2BC", 2));
         }},
        {"hourglass",
         [](const Look&) {
             return rect(-14, -22, 28, 5, 2, S("#B07A3C")) + rect(-14, 17, 28, 5, 2, S("#B07A3C")) +
                    path(Path().M(-10, -17).L(10, -17).L(2, 0).L(10, 17).L(-10, 17).L(-2, 0).Z(),
                         Style::outlined("#DFF3FF", "#9AA3AD", 1.6)) +
                    path(Path().M(-7, 15).L(7, 15).L(0, 7).Z(), F("#F2C46B")) +
                    path(Path().M(-6, -12).L(6, -12).L(0, -4).Z(), F("#F2C46B"));
         }},
        {"hotteok",
         [](const Look&) {
             return ellipse(0, 0, 20, 12, S("#E8A55A")) +
                    ellipse(-4, -3, 8, 4, F("#C97A3A").alpha(0.6)) +
                    ellipse(6, 3, 5, 2.5, F("#C97A3A").alpha(0.6));
         }},
        {"fish",
         [](const Look&) {
             return ellipse(-2, 0, 16, 9, S("#7FB9E0")) +
                    path(Path().M(12, 0).L(24, -9).L(24, 9).Z(), S("#7FB9E0")) +
                    circle(-10, -2, 2, F("#2A2A2A"));
         }},
        {"yarn",
         [](const Look& l) {
             std::string c = l.cat->kind == "premium" ? "#B79CFF" : "#FF8C9A";
             return circle(0, 0, 14, S(c)) +
                    path(Path().M(-10, -8).Q(0, 2, 10, -10), Ln(shade(c, 0.3), 1.6)) +
                    path(Path().M(-12, 2).Q(0, 10, 12, 0), Ln(shade(c, 0.3), 1.6)) +
                    path(Path().M(-8, 10).Q(-20, 18, -30, 12), Ln(shade(c, 0.3), 1.6));
         }},
        {"mouse",
         [](const Look&) {
             return ellipse(0, 4, 14, 9, S("#C9C2BC")) + circle(-8, -4, 5, S("#E9C2C8", 1.4)) +
                    circle(-12, 4, 1.6, F("#2A2A2A")) +
                    path(Path().M(14, 6).Q(24, 8, 26, -2), Ln("#E07A95", 2));
         }},
        {"ball",
         [](const Look&) {
             return circle(0, 0, 13, S("#FFB38A")) +
                    path(Path().M(-13, 0).Q(0, -8, 13, 0), Ln("#FFFFFF", 3)) +
                    path(Path().M(-13, 2).Q(0, 10, 13, 2), Ln("#FFFFFF", 3));
         }},
        {"feather",
         [](const Look&) {
             return line(20, 22, -4, -8, Ln("#B07A3C", 2.5)) +
                    path(Path().M(-4, -8).Q(-24, -20, -20, -34).Q(-4, -28, -4, -8).Z(),
                         S("#9ED9B8"));
         }},
        {"baton",
         [](const Look&) {
             return line(-14, 14, 16, -18, Ln("#FFFFFF", 3)) +
                    line(-14, 14, -8, 8, Ln("#3A3038", 5)) +
                    path(Path().M(10, -22).L(10, -10).M(10, -22).L(16, -20), Ln("#3A3038", 2)) +
                    circle(8, -10, 3, F("#3A3038"));
         }},
        {"guitar",
         [](const Look&) {
             return group(
                 ellipse(0, 8, 13, 11, S("#E8574E")) + ellipse(0, -6, 10, 9, S("#E8574E")) +
                     circle(0, 2, 3.5, F("#5A2A2A")) + rect(-2.5, -34, 5, 28, 2, S("#8A5A44")) +
                     rect(-4.5, -40, 9, 8, 2, S("#3A3038")),
                 "rotate(30)");
         }},
        {"barbell",
         [](const Look&) {
             return line(-30, 0, 30, 0, Ln("#6D7480", 4)) + rect(-30, -12, 8, 24, 3, S("#3A3F4C")) +
                    rect(22, -12, 8, 24, 3, S("#3A3F4C")) + rect(-38, -8, 7, 16, 2, S("#3A3F4C")) +
                    rect(31, -8, 7, 16, 2, S("#3A3F4C"));
         }},
        {"lollipop",
         [](const Look&) {
             return line(0, 4, 0, 26, Ln("#FFFFFF", 3.5)) + circle(0, -8, 14, S("#FF7FA8")) +
                    path(Path()
                             .M(0, -8)
                             .Q(8, -14, 4, -20)
                             .M(0, -8)
                             .Q(-10, -4, -8, 4)
                             .M(0, -8)
                             .Q(10, 0, 12, -4),
                         Ln("#FFFFFF", 3));
         }},
        {"sword",
         [](const Look&) {
             return group(
                 path(Path().M(-3, -40).L(0, -46).L(3, -40).L(3, 6).L(-3, 6).Z(), S("#E4EAF0")) +
                     rect(-11, 6, 22, 5, 2, S("#FFD23F")) + rect(-2.5, 11, 5, 12, 2, S("#8A5A44")),
                 "rotate(20)");
         }},
        {"spear",
         [](const Look&) {
             return line(0, 40, 0, -44, Ln("#8A5A44", 4)) +
                    path(Path().M(0, -66).Q(8, -52, 4, -44).L(-4, -44).Q(-8, -52, 0, -66).Z(),
                         S("#E4EAF0")) +
                    path(Path().M(-4, -42).Q(-10, -34, -6, -28), Ln("#D8383E", 3));
         }},
        {"guandao",
         [](const Look&) {
             return line(0, 40, 0, -40, Ln("#8A5A44", 4)) +
                    path(Path().M(-2, -40).Q(-4, -60, 10, -76).Q(16, -58, 4, -40).Z(),
                         S("#E4EAF0")) +
                    circle(0, -40, 4, F("#D8383E"));
         }},
        {"trident",
         [](const Look&) {
             return line(0, 40, 0, -40, Ln("#3A3038", 4)) +
                    path(Path().M(-14, -54).L(-14, -40).Q(0, -34, 14, -40).L(14, -54),
                         Ln("#D8383E", 4)) +
                    line(0, -40, 0, -60, Ln("#D8383E", 4));
         }},
        {"flag",
         [](const Look&) {
             return line(0, 40, 0, -50, Ln("#8A5A44", 4)) +
                    path(Path().M(0, -50).Q(18, -56, 36, -48).L(36, -24).Q(18, -32, 0, -26).Z(),
                         S("#F2F2F2")) +
                    path(Path().M(12, -44).L(16, -34).L(22, -42), Ln("#E5B63B", 3));
         }},
        {"flask",
         [](const Look&) {
             return path(Path()
                             .M(-5, -22)
                             .L(5, -22)
                             .L(5, -8)
                             .L(16, 14)
                             .Q(16, 18, 12, 18)
                             .L(-12, 18)
                             .Q(-16, 18, -16, 14)
                             .L(-5, -8)
                             .Z(),
                         Style::outlined("#E8F6FF", "#9AA3AD", 2)) +
                    path(Path().M(-11, 6).L(11, 6).L(14, 14).L(-14, 14).Z(), F("#8CE07A")) +
                    circle(4, -28, 3, F("#8CE07A").alpha(0.7)) +
                    circle(-2, -34, 2, F("#8CE07A").alpha(0.5));
         }},
        {"wand",
         [](const Look&) {
             return line(-12, 18, 8, -10, Ln("#5A3A2A", 3.5)) + star(10, -14, 9, "#FFD23F");
         }},
        {"tray",
         [](const Look&) {
             return ellipse(0, 4, 24, 5, S("#D7DEE6")) +
                    path(Path().M(-14, 2).Q(-14, -20, 0, -20).Q(14, -20, 14, 2).Z(), S("#E4EAF0")) +
                    circle(0, -22, 3, S("#D7DEE6"));
         }},
        {"present",
         [](const Look& l) {
             std::string c = l.cat->number == 36 ? "#E8574E" : "#5FB36A";
             return rect(-15, -10, 30, 26, 3, S(c)) + rect(-17, -16, 34, 8, 2, S(c)) +
                    rect(-3, -16, 6, 32, 1, F(kGold)) +
                    path(Path().M(0, -16).Q(-12, -28, -10, -16).M(0, -16).Q(12, -28, 10, -16),
                         Ln(kGold, 3));
         }},
        {"ricecake",
         [](const Look&) {
             return ellipse(-8, 4, 11, 8, S("#FFFFFF")) + ellipse(8, 2, 11, 8, S("#F7B8D0")) +
                    ellipse(0, -8, 11, 8, S("#B8E0A8"));
         }},
        {"pouch",
         [](const Look&) {
             return path(Path().M(-8, -12).Q(-18, 14, 0, 16).Q(18, 14, 8, -12).Z(), S("#E8574E")) +
                    path(Path().M(-10, -12).Q(0, -18, 10, -12), Ln("#FFD23F", 3)) +
                    circle(0, 4, 5, F("#FFD23F"));
         }},
        {"shuriken",
         [](const Look&) {
             return path(Path()
                             .M(0, -16)
                             .L(4, -4)
                             .L(16, 0)
                             .L(4, 4)
                             .L(0, 16)
                             .L(-4, 4)
                             .L(-16, 0)
                             .L(-4, -4)
                             .Z(),
                         S("#9AA3AD")) +
                    circle(0, 0, 3, F("#3A3038"));
         }},
        {"palette",
         [](const Look&) {
             return path(Path()
                             .M(-20, 0)
                             .Q(-20, -18, 0, -18)
                             .Q(20, -18, 20, -2)
                             .Q(20, 6, 10, 4)
                             .Q(4, 4, 6, 12)
                             .Q(4, 18, -4, 16)
                             .Q(-20, 14, -20, 0)
                             .Z(),
                         S("#F3D9B8")) +
                    circle(-10, -6, 3.5, F("#E8574E")) + circle(0, -10, 3.5, F("#4FB3E8")) +
                    circle(10, -8, 3.5, F("#FFD23F")) + circle(-10, 6, 3.5, F("#6FB58E")) +
                    line(8, 14, 24, -14, Ln("#8A5A44", 2.5));
         }},
        {"book",
         [](const Look&) {
             return rect(-16, -18, 32, 36, 3, S("#6F9BD6")) +
                    rect(-12, -18, 4, 36, 1, F(shade("#6F9BD6", 0.3))) +
                    rect(-4, -10, 16, 6, 2, F("#FFFFFF"));
         }},
        {"megaphone",
         [](const Look&) {
             return path(Path().M(-16, -6).L(12, -18).L(12, 18).L(-16, 6).Z(), S("#FF9A5A")) +
                    rect(-22, -7, 8, 14, 3, S("#E8574E")) +
                    path(Path().M(18, -10).Q(24, 0, 18, 10), Ln("#C9C2BC", 2));
         }},
        {"chart",
         [](const Look&) {
             return rect(-18, -18, 36, 36, 4, S("#FFFFFF")) + rect(-12, 2, 6, 10, 1, F("#4FB3E8")) +
                    rect(-3, -6, 6, 18, 1, F("#6FB58E")) + rect(6, -12, 6, 24, 1, F("#FF9A5A")) +
                    path(Path().M(-12, -4).L(-2, -12).L(8, -16), Ln("#E8574E", 2));
         }},
        {"database",
         [](const Look&) {
             return rect(-14, -14, 28, 28, 2, S("#7FA8D9")) + ellipse(0, -14, 14, 5, S("#A8C8F0")) +
                    path(Path().M(-14, 0).Q(0, 8, 14, 0), Ln(shade("#7FA8D9", 0.4), 2)) +
                    path(Path().M(-14, 14).Q(0, 20, 14, 14), Ln(shade("#7FA8D9", 0.4), 2));
         }},
        {"cloud",
         [](const Look&) {
             return path(Path()
                             .M(-18, 8)
                             .Q(-26, 8, -24, 0)
                             .Q(-24, -8, -14, -8)
                             .Q(-12, -20, 0, -18)
                             .Q(12, -20, 14, -8)
                             .Q(24, -8, 24, 0)
                             .Q(24, 8, 16, 8)
                             .Z(),
                         S("#DFF3FF")) +
                    line(-6, 8, -6, 16, Ln("#7FB9E0", 2)) + line(6, 8, 6, 16, Ln("#7FB9E0", 2));
         }},
        {"padlock",
         [](const Look&) {
             return path(Path().M(-9, -4).L(-9, -12).Q(-9, -22, 0, -22).Q(9, -22, 9, -12).L(9, -4),
                         Ln("#9AA3AD", 4)) +
                    rect(-14, -4, 28, 22, 4, S("#FFD23F")) + circle(0, 5, 3, F("#8A6A1A")) +
                    rect(-1.5, 6, 3, 6, 1, F("#8A6A1A"));
         }},
        {"bouquet",
         [](const Look&) {
             return path(Path().M(-8, 2).L(8, 2).L(2, 22).L(-2, 22).Z(), S("#9ED9B8")) +
                    circle(-8, -6, 7, S("#FF8FB0")) + circle(8, -6, 7, S("#FFD23F")) +
                    circle(0, -14, 7, S("#C9B6F2"));
         }},
        {"gamepad",
         [](const Look&) {
             return rect(-20, -10, 40, 20, 10, S("#6F6AA8")) +
                    line(-12, 0, -4, 0, Ln("#FFFFFF", 3)) + line(-8, -4, -8, 4, Ln("#FFFFFF", 3)) +
                    circle(8, -2, 2.5, F("#FF8C7A")) + circle(13, 3, 2.5, F("#9ED9B8"));
         }},
        {"bug",
         [](const Look&) {
             return ellipse(0, 2, 12, 14, S("#E8574E")) + line(0, -12, 0, 16, Ln("#3A3038", 2)) +
                    circle(0, -12, 6, S("#3A3038")) + circle(-5, -2, 2.5, F("#3A3038")) +
                    circle(5, 6, 2.5, F("#3A3038")) + circle(5, -4, 2, F("#3A3038"));
         }},
        {"headset",
         [](const Look&) {
             return path(Path().M(-14, 6).Q(-16, -16, 0, -16).Q(16, -16, 14, 6), Ln("#3A3F4C", 4)) +
                    rect(-18, 0, 8, 12, 3, S("#5B6BD6")) + rect(10, 0, 8, 12, 3, S("#5B6BD6")) +
                    path(Path().M(-14, 10).Q(-10, 20, 0, 18), Ln("#3A3F4C", 2));
         }},
        {"gavel",
         [](const Look&) {
             return group(
                 rect(-14, -22, 28, 12, 3, S("#A8744A")) + rect(-2.5, -10, 5, 30, 2, S("#8A5A44")),
                 "rotate(-30)");
         }},
        {"donut",
         [](const Look&) {
             return "<path d=\"M-16 0a16 14 0 1 0 32 0a16 14 0 1 0 -32 0ZM-5 0a5 4 0 1 0 10 0a5 4 "
                    "0 1 0 -10 0Z\" fill=\"#FFB3D1\" "
                    "fill-rule=\"evenodd\" stroke=\"#C97A95\" stroke-width=\"2\"/>" +
                    line(-8, -8, -5, -10, Ln("#FFD23F", 2)) +
                    line(8, -6, 10, -9, Ln("#4FB3E8", 2)) + line(10, 6, 12, 3, Ln("#6FB58E", 2));
         }},
        {"toast",
         [](const Look&) {
             return path(Path()
                             .M(-16, 16)
                             .L(-16, -6)
                             .Q(-22, -20, -8, -20)
                             .L(8, -20)
                             .Q(22, -20, 16, -6)
                             .L(16, 16)
                             .Z(),
                         S("#E8B070")) +
                    rect(-11, -12, 22, 24, 3, F("#FFE3B0"));
         }},
        {"star",
         [](const Look&) {
             return line(0, 26, 0, 4, Ln("#8A5A44", 3)) + star(0, -6, 16, kGold) +
                    circle(-4, -8, 2, F("#FFF3B0"));
         }},
        {"dumbbell",
         [](const Look&) {
             return line(-14, 0, 14, 0, Ln("#6D7480", 4)) + rect(-20, -9, 7, 18, 3, S("#3A3F4C")) +
                    rect(13, -9, 7, 18, 3, S("#3A3F4C"));
         }},
        {"candy",
         [](const Look&) {
             return path(Path().M(-4, 40).L(-4, -20).Q(-4, -36, 10, -36).Q(24, -36, 24, -22),
                         Ln("#FFFFFF", 7)) +
                    path(Path()
                             .M(-4, 30)
                             .L(-4, 20)
                             .M(-4, 8)
                             .L(-4, -2)
                             .M(-4, -14)
                             .L(-2, -24)
                             .M(6, -35)
                             .L(14, -35),
                         Ln("#E8413E", 7));
         }},
    };
    return table;
}

std::vector<Extra>& extras() {
    static std::vector<Extra> list;
    return list;
}

const Extra* findExtra(const std::string& id) {
    if (id.rfind("extra-", 0) != 0) {
        return nullptr;
    }
    std::string name = id.substr(6);
    for (const Extra& e : extras()) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

void splitItem(const std::string& entry, std::string& id, std::string& colour) {
    auto colon = entry.find(':');
    id = entry.substr(0, colon);
    colour = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
}

}  // namespace

std::string drawWear(const Look& look, Slot slot, double turn) {
    std::string g;
    for (const std::string& entry : look.cat->wear) {
        std::string id, colour;
        splitItem(entry, id, colour);
        if (const Extra* e = findExtra(id)) {
            if (e->slot == slot) {
                g += e->markup;
            }
            continue;
        }
        auto it = items().find(id);
        if (it == items().end() || it->second.slot != slot) {
            continue;
        }
        g += it->second.draw(look, turn, colour.empty() ? std::string(it->second.colour) : colour);
    }
    return g;
}

std::string drawProp(const std::string& id, const Look& look) {
    if (id.empty()) {
        return {};
    }
    auto it = props().find(id);
    return it == props().end() ? std::string() : it->second(look);
}

bool checkItems(const CatTraits& cat, std::string& error) {
    std::string where = cat.kind + " " + std::to_string(cat.number);
    for (const std::string& entry : cat.wear) {
        std::string id, colour;
        splitItem(entry, id, colour);
        Rgb c;
        if (!colour.empty() && !parseHex(colour, c)) {
            error = where + ": colour of " + id + " must be #RRGGBB";
            return false;
        }
        if (id.rfind("extra-", 0) == 0) {
            if (!findExtra(id)) {
                error = where + ": no hand-drawn extra " + id.substr(6) + ".svg";
                return false;
            }
        } else if (!items().count(id)) {
            error = where + ": unknown item " + id;
            return false;
        }
    }
    for (const std::string* p : {&cat.prop, &cat.toy}) {
        if (!p->empty() && !props().count(*p)) {
            error = where + ": unknown prop " + *p;
            return false;
        }
    }
    return true;
}

void setExtras(std::vector<Extra> list) {
    extras() = std::move(list);
}

}  // namespace catcorp::artgen
