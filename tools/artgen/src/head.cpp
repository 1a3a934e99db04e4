/*
 * Builds the SVG markup for a cat's head by appending shapes to strings, so whatever is appended
 * later covers what came before. drawHead sets that order: wear behind the head, ears, fur fill,
 * pattern marks, folded ears, outline stroke, face, then the remaining wear. The helpers only read
 * the Look and keep no state between calls. Layers slide sideways by different multiples of the
 * turn: 8 for ears and blush, 12 for eyes and forehead marks, 16 for nose and mouth, which gives
 * the three-quarter view its depth.
 */
#include "head.h"

#include <cmath>

#include "color.h"
#include "svg.h"
#include "wear.h"

namespace catcorp::artgen {

namespace {

constexpr const char* kEyeDark = "#33232A";
constexpr const char* kWhite = "#FFFFFF";

// The half of the head on side s (-1 left, 1 right) of the line x = split.
std::string headHalf(int s, double split) {
    double k = s;
    // The side curve repeats the control points of headOutline, mirrored by k, so the two must
    // change together or the colour will miss the outline. The seam ends sit 0.2 inside the crown
    // and chin because the outline has already begun to curve away there. With s = -1 and split =
    // 6, the shape takes the whole left half plus a strip 6 wide beyond the centre.
    return Path()
        .M(split, -41.8)
        .L(0, -42)
        .C(28 * k, -42, 50 * k, -28, 50 * k, 2)
        .C(50 * k, 28, 30 * k, 40, 0, 40)
        .L(split, 39.8)
        .Z()
        .str();
}

// Draws one upright ear at its resting place for side s and then moves it with a group transform,
// so the coordinates below ignore the turn. A far ear also shrinks, by up to 22%: at turn 1 the
// left ear gets sc = 0.78 and dx = 8.
std::string oneEar(const Look& l, int s, double turn, bool far) {
    const std::string& kind = l.cat->ears;
    double k = s;
    double dx = turn * 8;
    double sc = far ? 1 - 0.22 * std::abs(turn) : 1;
    std::string outer = l.coat;
    // Points and panda colour both ears, while split colours only the left one, to match the left
    // half that pattern() fills through headHalf(-1, ...).
    if (patternIs(l, {"points", "panda"}) || (patternIs(l, {"split"}) && s < 0)) {
        outer = l.coat2;
    }
    Style st = Style::outlined(outer, l.line, l.stroke);
    Style in = Style::filled(l.earInner);
    std::string g;
    if (kind == "round") {
        g += path(Path().M(48 * k, -6).C(54 * k, -50, 40 * k, -62, 8 * k, -38).Z(), st);
        g += path(Path().M(38 * k, -18).C(42 * k, -44, 34 * k, -50, 18 * k, -36).Z(), in);
    } else if (kind == "folded") {
        // Folded ears lie forward on the head; drawn over it by drawHead.
        return {};
    } else {
        // The tip is a reference height rather than the drawn top: for -64 the sides end at -52
        // and -58 and the curve between them is pulled towards -66, which rounds the point. Any
        // kind without a branch of its own gets this plain pointed ear.
        double tip = kind == "big" ? -78 : -64;
        double w = kind == "big" ? 52 : 48;
        g += path(Path()
                      .M(w * k, -6)
                      .L(43 * k, tip + 12)
                      .Q(41 * k, tip - 2, 30 * k, tip + 6)
                      .L(8 * k, -38)
                      .Z(),
                  st);
        g += path(Path()
                      .M(40 * k, -20)
                      .L(38 * k, tip + 16)
                      .Q(37 * k, tip + 8, 31 * k, tip + 12)
                      .L(18 * k, -36)
                      .Z(),
                  in);
        // The tuft is an open stroke starting near the ear's rounded top, so it is appended after
        // both fills to stay visible.
        if (kind == "tufted") {
            g += path(Path().M(38 * k, tip + 2).Q(42 * k, tip - 8, 36 * k, tip - 14),
                      Style::line(l.line, l.stroke * 0.9));
        }
    }
    std::string tr = translate(dx, 0);
    // Scales about the point (30k, -20) near the ear's base instead of the head's centre, so a
    // shrunken ear stays attached. SVG applies the rightmost transform first: the base goes to the
    // origin, is scaled, comes back, and only then is shifted by dx.
    if (sc != 1) {
        tr += " translate(" + num(30 * k) + " -20) scale(" + num(sc) + ") translate(" +
              num(-30 * k) + " 20)";
    }
    return group(g, tr);
}

// Draws both folded ears at once, adding dx to each x coordinate instead of using a transform. The
// lower edge of each flap lies inside the head, so it shows only when painted after the fur.
std::string foldedEars(const Look& l, double turn) {
    std::string g;
    for (int s : {-1, 1}) {
        double k = s;
        double dx = turn * 8;
        Style st =
            Style::outlined(patternIs(l, {"points", "panda"}) ? l.coat2 : l.coat, l.line, l.stroke);
        g += path(Path()
                      .M(12 * k + dx, -38)
                      .Q(42 * k + dx, -56, 48 * k + dx, -24)
                      .Q(32 * k + dx, -30, 12 * k + dx, -38)
                      .Z(),
                  st);
    }
    return g;
}

// Returns the coat marks to lay between the fur fill and the outline stroke. Marks placed from fx
// follow the face, while those with fixed x stay put on the skull. Nothing is clipped to the head,
// so new coordinates have to keep within the outline themselves. A pattern without a branch here
// gives an empty string and leaves the coat plain.
std::string pattern(const Look& l, double t) {
    const std::string& p = l.cat->pattern;
    double fx = t * 12;  // the face's centre line
    Style c2 = Style::filled(l.coat2);
    std::string g;
    auto stripe = [&](double x1, double y1, double x2, double y2, double w) {
        g += line(x1, y1, x2, y2, Style::line(l.coat2, w));
    };
    // The three striped coats share one base of three forehead and four cheek stripes. Tiger adds
    // a pair for 9 in all, and mackerel adds a further pair for 11, in thinner lines.
    if (p == "tabby" || p == "tiger" || p == "mackerel") {
        double w = p == "tiger" ? 6 : (p == "mackerel" ? 3.2 : 4.5);
        stripe(fx - 12, -38, fx - 9, -27, w);
        stripe(fx, -40, fx, -25, w);
        stripe(fx + 12, -38, fx + 9, -27, w);
        stripe(-49, -4, -37, -2, w);
        stripe(-48, 7, -38, 8, w);
        stripe(49, -4, 37, -2, w);
        stripe(48, 7, 38, 8, w);
        if (p != "tabby") {
            stripe(-40, -24, -30, -18, w);
            stripe(40, -24, 30, -18, w);
        }
        if (p == "mackerel") {
            stripe(-46, 17, -36, 16, w);
            stripe(46, 17, 36, 16, w);
        }
    } else if (p == "tuxedo" || p == "cap") {
        // A white blaze down the forehead into a white muzzle.
        if (p == "cap") {
            // The cap's lower edge rises to a point at (fx, -22) between the eyes. Only that point
            // follows the turn, as the sides are fixed at x = -47 and 47.
            g += path(Path()
                          .M(-47, -12)
                          .C(-44, -32, -26, -42, 0, -42)
                          .C(26, -42, 44, -32, 47, -12)
                          .Q(22, -4, fx, -22)
                          .Q(-22, -4, -47, -12)
                          .Z(),
                      c2);
        } else {
            g += path(Path().M(fx - 5, -41).Q(fx, -43, fx + 5, -41).L(fx + 12, 4).L(fx - 12, 4).Z(),
                      Style::filled(l.belly));
            // This ellipse serves as the whole muzzle, which is why face() leaves out its own
            // cheeks for a tuxedo.
            g += ellipse(fx, 20, 25, 17, Style::filled(l.belly));
        }
    } else if (p == "calico") {
        g += path(Path()
                      .M(-44, -8)
                      .C(-46, -28, -30, -40, -14, -38)
                      .C(-8, -30, -14, -14, -26, -10)
                      .Q(-36, -4, -44, -8)
                      .Z(),
                  c2);
        g += path(Path()
                      .M(18, -39)
                      .C(34, -38, 46, -26, 46, -14)
                      .Q(34, -16, 26, -26)
                      .Q(20, -30, 18, -39)
                      .Z(),
                  Style::filled(l.coat3));
    } else if (p == "spots" || p == "ink") {
        bool ink = p == "ink";
        g += ellipse(-30, -22, ink ? 9 : 7, ink ? 7 : 7, c2);
        g += circle(22, -30, ink ? 6 : 5, c2);
        g += circle(36, 18, ink ? 4 : 5, c2);
        g += circle(fx - 4, -33, 4, c2);
        if (ink) {
            g += circle(-38, 20, 3, c2);
            g += circle(-22, -14, 2.5, c2);
        }
    } else if (p == "points") {
        // A dense patch under a wider, fainter one softens the edge of the dark muzzle without a
        // gradient. As with the tuxedo, face() then adds no cheeks.
        g += ellipse(fx, 16, 22, 18, Style::filled(l.coat2).alpha(0.85));
        g += ellipse(fx, 9, 30, 14, Style::filled(l.coat2).alpha(0.35));
    } else if (p == "split") {
        // The seam moves half as far as the eyes: at turn 1 fx is 12 and the seam stands at x = 6.
        g += path(headHalf(-1, fx * 0.5), c2);
    } else if (p == "panda") {
        // The patches use the same centres as eye(), 20 to each side plus t * 12, so that an eye
        // stays inside its patch at any turn. Change both places together.
        g += ellipse(-20 + fx, 1, 14, 15, c2);
        g += ellipse(20 + fx, 1, 14, 15, c2);
    } else if (p == "speckle") {
        const double pts[][2] = {{-30, -26}, {-12, -34}, {8, -30},  {28, -24}, {-38, 12},
                                 {38, 14},   {-20, -20}, {20, -16}, {0, -20}};
        for (const auto& q : pts) {
            g += circle(q[0], q[1], 1.8, c2);
        }
    } else if (p == "wave") {
        for (int i = 0; i < 2; ++i) {
            double y = -34 + i * 9;
            g += path(Path()
                          .M(-34, y)
                          .Q(-26, y - 6, -18, y)
                          .Q(-10, y + 6, -2, y)
                          .Q(6, y - 6, 14, y)
                          .Q(22, y + 6, 30, y),
                      Style::line(l.coat2, 3.5));
        }
    } else if (p == "heart") {
        g += path(Path()
                      .M(fx, -18)
                      .C(fx - 16, -28, fx - 12, -42, fx, -34)
                      .C(fx + 12, -42, fx + 16, -28, fx, -18)
                      .Z(),
                  c2);
    } else if (p == "bars") {
        stripe(fx - 7, -40, fx - 6, -24, 6);
        stripe(fx + 7, -40, fx + 6, -24, 6);
    } else if (p == "hourglass") {
        g += path(Path()
                      .M(fx - 12, -40)
                      .L(fx + 12, -40)
                      .L(fx + 2, -28)
                      .L(fx + 10, -16)
                      .L(fx - 10, -16)
                      .L(fx - 2, -28)
                      .Z(),
                  c2);
    } else if (p == "mask") {
        // The outer corners stay at x = -48 and 48 while the middle follows fx, so the mask
        // stretches on one side and tightens on the other as the head turns.
        g += path(Path()
                      .M(-48, -4)
                      .Q(-30, -16, fx, -10)
                      .Q(30, -16, 48, -4)
                      .Q(40, 10, 28, 10)
                      .Q(10, 8, fx, 4)
                      .Q(-10, 8, -28, 10)
                      .Q(-40, 10, -48, -4)
                      .Z(),
                  c2);
    } else if (p == "swirl") {
        g += path(Path()
                      .M(fx - 14, -36)
                      .Q(fx, -44, fx + 8, -34)
                      .Q(fx + 12, -24, fx, -26)
                      .Q(fx - 6, -28, fx - 2, -33),
                  Style::line(l.coat2, 3.5));
    }
    return g;
}

// Draws the eye on side s. At t = 1 the left eye is centred at x = -8 with kx = 0.72 and the right
// one at x = 32 at full width; only widths and sideways offsets shrink, never heights.
std::string eye(const Look& l, int s, double t, bool blink) {
    // A blink replaces the shape before a wink is resolved, so both eyes close whatever the cat's
    // own shape. The conditional yields a temporary string, which this const reference keeps alive
    // until the function ends.
    const std::string& shape = blink ? std::string("sleepy") : l.cat->eyeShape;
    double k = s;
    double ex = 20 * k + t * 12;
    double ey = 0;
    bool far = (s > 0 && t < 0) || (s < 0 && t > 0);
    double kx = far ? 1 - 0.28 * std::abs(t) : 1;
    const std::string& iris = s < 0 ? l.eyeL : l.eyeR;
    Style dark = Style::line(kEyeDark, 3);
    std::string g;
    // Layers iris, pupil and highlights in that order. The main highlight sits up and to the left
    // on both eyes, not mirrored by k, so the light seems to come from one side.
    auto roundEye = [&](double rx, double ry, bool star) {
        g += ellipse(ex, ey, rx * kx, ry, Style::outlined(iris, kEyeDark, 1.8));
        g += ellipse(ex, ey + 1.5, rx * 0.58 * kx, ry * 0.7, Style::filled(kEyeDark));
        if (star) {
            double hx = ex - 2.8 * kx, hy = ey - 4.2;
            g += path(Path()
                          .M(hx, hy - 4.5)
                          .Q(hx + 0.8, hy - 0.8, hx + 4.5, hy)
                          .Q(hx + 0.8, hy + 0.8, hx, hy + 4.5)
                          .Q(hx - 0.8, hy + 0.8, hx - 4.5, hy)
                          .Q(hx - 0.8, hy - 0.8, hx, hy - 4.5)
                          .Z(),
                      Style::filled(kWhite));
        } else {
            g += circle(ex - 2.8 * kx, ey - 4.2, 3.3, Style::filled(kWhite));
        }
        g += circle(ex + 2.8 * kx, ey + 4, 1.5, Style::filled(kWhite));
    };
    std::string use = shape;
    if (shape == "wink") {
        // A wink is an open left eye and a closed, smiling right one. The name "round" has no
        // branch below and reaches the final else, as does any unknown shape.
        use = s < 0 ? "round" : "happy";
    }
    if (use == "sparkle") {
        roundEye(10, 12, true);
    } else if (use == "sleepy") {
        g += path(Path().M(ex - 8 * kx, ey + 1).Q(ex, ey + 7, ex + 8 * kx, ey + 1), dark);
    } else if (use == "happy") {
        g += path(Path().M(ex - 8 * kx, ey + 3).Q(ex, ey - 7, ex + 8 * kx, ey + 3), dark);
    } else if (use == "cool" || use == "fierce") {
        // Here in is the corner nearer the nose and out the one nearer the ear; k swaps them
        // between sides. For the right eye at t = 0 they are 11 and 29, for the left -11 and -29.
        // A fierce lid drops from -5 outside to 1 inside, while a cool lid is level at -1.
        double in = ex - k * 9 * kx, out = ex + k * 9 * kx;
        double yin = use == "fierce" ? ey + 1 : ey - 1;
        double yout = use == "fierce" ? ey - 5 : ey - 1;
        g += path(
            Path().M(in, yin).L(out, yout).Q(out, ey + 10, ex, ey + 10).Q(in, ey + 10, in, yin).Z(),
            Style::outlined(iris, kEyeDark, 1.8));
        g += ellipse(ex, ey + 4.5, 3.8 * kx, 4.8, Style::filled(kEyeDark));
        g += circle(ex - 2 * kx, ey + 2.5, 1.7, Style::filled(kWhite));
        // The lid goes on last so that its heavier stroke covers the top edge of the iris and
        // pupil.
        g += line(in, yin, out, yout, Style::line(kEyeDark, 2.8));
    } else if (use == "dot") {
        g += ellipse(ex, ey + 1, 4.2 * kx, 5.2, Style::filled(kEyeDark));
        g += circle(ex - 1.3, ey - 0.8, 1.4, Style::filled(kWhite));
    } else {
        roundEye(9, 11, false);
    }
    return g;
}

// Draws the features that sit on top of coat and outline. The muzzle parts hang from nx, so they
// slide further than the eyes: at t = 0.5 the nose is at x = 8 and the eyes have moved by 6.
std::string face(const Look& l, double t, bool blink) {
    std::string g;
    double nx = t * 16;
    // Soft cheeks round the muzzle.
    if (!patternIs(l, {"tuxedo", "points"})) {
        g += ellipse(nx - 7.5, 18, 9, 7, Style::filled(l.belly).alpha(0.9));
        g += ellipse(nx + 7.5, 18, 9, 7, Style::filled(l.belly).alpha(0.9));
    }
    for (int s : {-1, 1}) {
        g += eye(l, s, t, blink);
    }
    // Blush, rosier on a rice-cake cat.
    double blush = l.cat->build == "mochi" ? 0.62 : 0.45;
    g += ellipse(-31 + t * 8, 15, 8.5, 5, Style::filled(std::string(kBlush)).alpha(blush));
    g += ellipse(31 + t * 8, 15, 8.5, 5, Style::filled(std::string(kBlush)).alpha(blush));
    // Nose and mouth.
    g += path(Path()
                  .M(nx - 4.5, 11)
                  .Q(nx, 9, nx + 4.5, 11)
                  .Q(nx + 1.6, 16, nx, 16.5)
                  .Q(nx - 1.6, 16, nx - 4.5, 11)
                  .Z(),
              Style::outlined(std::string(kNosePink), shade(kNosePink, 0.45), 1.2));
    // A blinking frame of a happy cat takes the closed mouth below, along with the closed eyes
    // that eye() draws.
    if (l.cat->eyeShape == "happy" && !blink) {
        // A happy cat smiles with its mouth open, a little tongue showing.
        g += path(Path()
                      .M(nx - 6, 19)
                      .Q(nx, 21, nx + 6, 19)
                      .Q(nx + 5, 28, nx, 28)
                      .Q(nx - 5, 28, nx - 6, 19)
                      .Z(),
                  Style::outlined("#E0707E", l.line, 1.8));
        g += path(Path().M(nx - 3.5, 25.5).Q(nx, 23, nx + 3.5, 25.5).Q(nx, 28, nx - 3.5, 25.5).Z(),
                  Style::filled("#FFA6B3"));
    } else {
        g += path(Path().M(nx - 7, 19).Q(nx - 3.5, 24, nx, 18.5).Q(nx + 3.5, 24, nx + 7, 19),
                  Style::line(l.line, 2.2));
    }
    // Whiskers, faint.
    Style wh = Style::line(l.line, 1.4).alpha(0.55);
    for (int s : {-1, 1}) {
        double k = s;
        // Whiskers start 24 from the muzzle's centre and run outwards, so k mirrors both the start
        // and the direction.
        double x0 = nx + 24 * k;
        g += line(x0, 16, x0 + 16 * k, 13, wh);
        g += line(x0, 20, x0 + 15 * k, 21, wh);
    }
    return g;
}

}  // namespace

// Returns bare path data, not an element, so that a caller can fill and stroke it separately or
// give it other colours. It runs from the left side over the crown, down the right and back under
// the chin, spanning x -50 to 50 and y -42 to 40.
std::string headOutline() {
    return Path()
        .M(-50, 2)
        .C(-50, -28, -28, -42, 0, -42)
        .C(28, -42, 50, -28, 50, 2)
        .C(50, 28, 30, 40, 0, 40)
        .C(-30, 40, -50, 28, -50, 2)
        .Z()
        .str();
}

std::string drawEars(const Look& look, double turn) {
    if (look.cat->ears == "folded") {
        return foldedEars(look, turn);
    }
    std::string g;
    for (int s : {-1, 1}) {
        // With turn 0 neither ear is far and both keep full size; otherwise it is the ear on the
        // side opposite to the turn.
        bool far = (s > 0 && turn < 0) || (s < 0 && turn > 0);
        g += oneEar(look, s, turn, far);
    }
    return g;
}

std::string drawHead(const Look& look, const HeadView& view) {
    std::string g;
    double t = view.turn;
    if (view.wear) {
        g += drawWear(look, Slot::BehindHead, t);
    }
    if (view.ears) {
        g += drawEars(look, t);
    }
    std::string outline = headOutline();
    g += path(outline, Style::filled(look.coat));
    g += pattern(look, t);
    // Folded ears need to follow the fur and pattern, or the fill would hide them, and to precede
    // the outline stroke, which then runs across them.
    if (look.cat->ears == "folded" && view.ears) {
        g += foldedEars(look, t);
    }
    // The outline is stroked apart from its fill so that it covers the ragged edges of the pattern
    // marks.
    g += path(outline, Style::line(look.line, look.stroke));
    g += face(look, t, view.blink);
    if (view.wear) {
        g += drawWear(look, Slot::Face, t);
        g += drawWear(look, Slot::Head, t);
    }
    // A rice-cake cat is a little wider and flatter all over.
    return look.cat->build == "mochi" ? group(g, "scale(1.1 0.94)") : g;
}

}  // namespace catcorp::artgen
