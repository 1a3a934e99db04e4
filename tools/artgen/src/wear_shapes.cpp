/*
 * Turns coordinates and colours into SVG markup for shared clothing shapes. The functions keep no
 * state, and whatever is appended later to a string paints over what came before.
 */
#include "wear_items.h"

namespace catcorp::artgen::items {

// An even-odd path: a band with two eye holes, for masks.
std::string maskBand(double t, const std::string& c, double top, double bottom) {
    // The band's middle and both holes slide 12 units per unit of t while the ends stay put: t =
    // 0.5 centres the holes at -14 and 26.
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
        // Two half arcs close an ellipse round (ex, 0), 10 units up and down. It must lie inside
        // the band, as even-odd would paint any part sticking out.
        d += "M" + num(ex - 9) + " 0a9 10 0 1 0 18 0a9 10 0 1 0 -18 0Z";
    }
    return "<path d=\"" + d + "\" fill=\"" + c + "\" fill-rule=\"evenodd\" stroke=\"" +
           shade(c, 0.5) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>";
}

std::string star(double x, double y, double r, const std::string& c) {
    return sparkle(x, y, r, c);
}

std::string cone(double bx, double by, double w, double tipx, double tipy, const std::string& c) {
    // The base is 2 * w wide with its middle at (bx, by), where it sags by 3 units.
    return path(Path()
                    .M(bx - w, by)
                    .Q(bx - w * 0.4, by - (by - tipy) * 0.5, tipx, tipy)
                    .Q(bx + w * 0.5, by - (by - tipy) * 0.4, bx + w, by)
                    .Q(bx, by + 6, bx - w, by)
                    .Z(),
                S(c));
}

std::string looseTop(const std::string& c, double shoulderY) {
    return path(Path()
                    .M(-30, shoulderY)
                    .C(-46, -26, -47, 20, -43, 38)
                    .Q(-40, 48, 0, 48)
                    .Q(40, 48, 43, 38)
                    .C(47, 20, 46, -26, 30, shoulderY)
                    .Q(0, -30, -30, shoulderY)
                    .Z(),
                S(c));
}

// Torso jacket panels leaving a V open at the front.
std::string jacket(const std::string& c, const std::string& shirt, bool lapels) {
    std::string g;
    // The shirt goes first so that the panels cover its slanted edges.
    g += path(Path().M(-8, -42).L(8, -42).L(0, -4).Z(), F(shirt));
    for (int s : {-1, 1}) {
        double k = s;
        // The inner edges stop at x = -1 and 1; the outlines, 2.2 wide, close the gap between
        // them.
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

}  // namespace catcorp::artgen::items
