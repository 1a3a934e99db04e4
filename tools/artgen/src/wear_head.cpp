/*
 * Draws what a cat wears on its face and head, as a table from item name to slot, default colour
 * and drawing function. Shapes are written in head units round (0, 0), and t slides parts
 * sideways: a larger factor moves a part further, so brims and lenses shift against the fixed
 * shell of a hat or strap and the head seems to turn. Functions that leave t unnamed draw their
 * item in one place. Markup is joined in painting order, so pieces that hide an edge or a joint
 * come last. The colour passed in usually goes to the main shape, while many details keep fixed
 * colours.
 */
#include "wear_items.h"

#include <cmath>

namespace catcorp::artgen::items {

const std::map<std::string, Item>& headItems() {
    // Built once on the first call, so callers may keep pointers to its entries. An item has one
    // slot, so a costume seen both in front of and behind the head needs two names in the wear
    // list, as with ghostcap and ghostsheet.
    static const std::map<std::string, Item> table = {
        // ---- on the face (head units) ----
        {"glasses", {Slot::Face, "#5A4636", [](const Look&, double t, const std::string& c) {
             std::string g;
             for (int s : {-1, 1}) {
                 // The lens is 26 wide, so subtracting 13 centres it on 20 * s + t * 12. With t =
                 // 0.5 the centres are -14 and 26. The inner lens edges lie 7 from the middle,
                 // which is why the bridge below runs from -7 to 7.
                 g += rect(20 * s + t * 12 - 13, -10, 26, 21, 7,
                           Style::outlined(kWhite, c, 2.6).alpha(0.9));
             }
             g += line(t * 12 - 7, -3, t * 12 + 7, -3, Ln(c, 2.6));
             return g;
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
             // The inner lens edges are 6 from the middle, so the bar's ends at 7 overlap them by
             // 1 and leave no gap.
             g += line(t * 12 - 7, -6, t * 12 + 7, -6, Ln(c, 3));
             return g;
         }}},
        {"monocle", {Slot::Face, "#E5B63B", [](const Look&, double t, const std::string& c) {
             double x = 20 + t * 12;
             // The chain starts at (x + 9, 10), about 13.5 from the lens centre and so right at
             // the rim of radius 13.
             return circle(x, 0, 13, Style::outlined(kWhite, c, 2.8).alpha(0.85)) +
                    path(Path().M(x + 9, 10).Q(x + 16, 30, x + 6, 42), Ln(c, 1.6));
         }}},
        {"eyepatch", {Slot::Face, "#2B2224", [](const Look&, double t, const std::string& c) {
             double x = -20 + t * 12;
             // The strap's ends stay at the sides of the head while the patch alone follows t.
             return line(-48, -20, 48, -30, Ln(c, 2.6)) +
                    path(Path().M(x - 13, -8).Q(x, -14, x + 13, -8).Q(x + 12, 12, x, 13).Q(x - 12, 12, x - 13, -8).Z(),
                         S(c, 1.6));
         }}},
        {"facemask", {Slot::Face, "#EEF4FA", [](const Look&, double t, const std::string& c) {
             double x = t * 14;
             // The ear loops join the moving mask to fixed points at x = -48 and 48. With t = 0.5
             // the left loop spans 27 and the right one 13. The mask is added afterwards and
             // covers the loops' inner ends, which lie 1 inside its edge.
             std::string g = line(x - 28, 12, -48, -2, Ln("#B9C6D3", 2)) +
                             line(x + 28, 12, 48, -2, Ln("#B9C6D3", 2));
             g += path(Path().M(x - 29, 9).Q(x, 2, x + 29, 9).L(x + 26, 29).Q(x, 40, x - 26, 29).Z(), S(c, 2));
             g += path(Path().M(x - 20, 18).Q(x, 14, x + 20, 18), Ln("#B9C6D3", 1.6));
             g += path(Path().M(x - 18, 26).Q(x, 23, x + 18, 26), Ln("#B9C6D3", 1.6));
             return g;
         }}},
        {"heromask", {Slot::Face, "#2E2A3A", [](const Look&, double t, const std::string& c) {
             // Shares maskBand() with raccoonmask; only the last number, 12 here and 10 there, and
             // the default colour set them apart.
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
             // The dots are mirrored pairs plus some in the middle at x = 0, so a new dot needs a
             // partner at -x to keep the chin even.
             const double pts[][2] = {{-14, 27}, {-8, 31}, {0, 32}, {8, 31}, {14, 27}, {-4, 35}, {4, 35},
                                      {-18, 22}, {18, 22}};
             for (const auto& p : pts) {
                 g += circle(p[0] + t * 14, p[1], 1.3, F(c));
             }
             return g;
         }}},
        {"moustache", {Slot::Face, "#3A2A24", [](const Look&, double t, const std::string& c) {
             // The factor 16, as for the red nose, is more than the 12 of the glasses, so these
             // parts lead the turn as the front of a face would.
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
             // Drawn flat round (0, 0) and then placed. SVG applies the rightmost transform first,
             // so the plaster turns by -25 degrees about its own centre and only then moves to
             // (-33, -16); swapping the two would swing it elsewhere.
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
                 // The cross stitches follow the slanted thread: it rises 6 over 28, or 1.5 for
                 // every 7 across, and 1.4 per step keeps each stitch centred closely on it.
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
                 // Multiplying by s mirrors the brow: at t = 0 the right one goes from x = 11 to
                 // 30 and the left one from -11 to -30, with the inner ends 4 lower than the outer
                 // ones.
                 g += path(Path().M(x - 9 * s, -13).Q(x, -20, x + 10 * s, -17), Ln(c, 5));
             }
             return g;
         }}},
        {"ninjamask", {Slot::Face, "#3B3550", [](const Look&, double t, const std::string& c) {
             double x = t * 12;
             // The sides stay at x = -49 and 49 and only the two middle control points follow t,
             // so the cloth bends without coming loose from the cheeks.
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
             // The loops meet at the origin and the knot covers the joint. Building round (0, 0)
             // lets the tilt turn the bow about its knot before it moves to the left of the head.
             return group(path(Path().M(0, 0).L(-14, -9).Q(-17, 0, -14, 9).Z(), S(c)) +
                              path(Path().M(0, 0).L(14, -9).Q(17, 0, 14, 9).Z(), S(c)) +
                              circle(0, 0, 4, S(shade(c, 0.15))),
                          "translate(-30 -38) rotate(-20)");
         }}},
        {"flower", {Slot::Head, "#FFB3C7", [](const Look&, double, const std::string& c) {
             std::string g;
             for (int i = 0; i < 5; ++i) {
                 // Each petal's ellipse ends at the origin, centre -7 with radius 7, so rotating
                 // by 0, 72, 144, 216 and 288 degrees fans five petals round one point. The outer
                 // group then moves the finished flower.
                 g += group(ellipse(0, -7, 5, 7, S(c, 1.4)), "rotate(" + num(i * 72) + ")");
             }
             g += circle(0, 0, 4, S(kGold, 1.2));
             return group(g, "translate(30 -38)");
         }}},
        {"leaf", {Slot::Head, "#7BC67B", [](const Look&, double t, const std::string& c) {
             // The stem's foot is at the origin, so the leaf tilts about the place where it grows.
             // The space before "rotate" keeps the two transforms apart in the joined string.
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
             // The brim slides by 18 per unit of t over a fixed crown. Control points at y = -58
             // lift the crown only to -49, a quarter of -22 plus three quarters of -58, and the
             // button at -50 sits on that top.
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
             // The three puffs come first so that the band, from y = -64 to -38, hides the lower
             // parts of the two side puffs, which reach down to -55.
             return circle(x - 18, -72, 17, st) + circle(x + 18, -72, 17, st) + circle(x, -84, 20, st) +
                    rect(x - 26, -64, 52, 26, 6, st);
         }}},
        {"headband", {Slot::Head, "#E8524A", [](const Look&, double, const std::string& c) {
             return path(Path().M(-47, -14).Q(0, -46, 47, -14), Ln(c, 8)) +
                    path(Path().M(44, -18).Q(58, -20, 64, -8), Ln(c, 5)) +
                    path(Path().M(44, -18).Q(58, -28, 66, -24), Ln(c, 5));
         }}},
        {"headphones", {Slot::Head, "#5B6BD6", [](const Look&, double t, const std::string& c) {
             // The cups come last and cover the ends of the arch. They move by just t * 4, so they
             // stay close to those ends at the sides of the head.
             return path(Path().M(-48, -6).C(-50, -76, 50, -76, 48, -6), Ln(c, 6)) +
                    ellipse(-48 + t * 4, 2, 9, 15, S(c)) + ellipse(48 + t * 4, 2, 9, 15, S(c));
         }}},
        {"tophat", {Slot::Head, "#2F2A36", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             // The brim is drawn first. The tube ends at y = -40, the brim's centre line, so it
             // hides part of the back half while the front half stays in view.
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
                 // The tines start on the main beam: its curve passes close to (23, -56) and (28,
                 // -68). If the beam's points change, these two starts have to move with it.
                 g += path(Path().M(23 * k, -56).Q(34 * k, -58, 40 * k, -62), Ln(c, 4));
                 g += path(Path().M(28 * k, -68).Q(22 * k, -76, 22 * k, -84), Ln(c, 4));
             }
             return g;
         }}},
        {"santahat", {Slot::Head, "#DE3F3F", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             // The trim hides the cap's lower edge at y = -30, and the bobble is centred 2 below
             // the tip at (x + 52, -52).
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
                 // The seams fan out downwards: i = 2 goes from x = 28 at the top to 32 at the
                 // bottom, while i = 0 is upright.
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
             // One closed path makes the shell and the face opening: it goes over the dome, then
             // back along the brow line, so the face below stays clear. Only the middle of the
             // brow line, the centre ridge and the plume follow t.
             return path(Path().M(-48, -4).C(-50, -64, 50, -64, 48, -4).L(40, -6).Q(36, -30, x, -32).Q(-36, -30, -40, -6).Z(),
                         S(c)) +
                    line(x, -58, x, -32, Ln(shade(c, 0.3), 3)) +
                    path(Path().M(x, -58).Q(x + 12, -84, x + 34, -76).Q(x + 18, -70, x + 8, -56).Z(), S("#E04E5A"));
         }}},
        {"generalhelmet", {Slot::Head, "#3A3346", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             // The gold rim covers the dome's lower edge, and the plume begins at y = -78, 2 below
             // the tip of the spike, so they join.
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
             // Centre x, centre y and radius of each curl. Later curls paint over earlier ones, so
             // the order decides which outline shows where two overlap.
             const double pts[][3] = {{-40, -30, 13}, {-24, -44, 14}, {0, -50, 15}, {24, -44, 14}, {40, -30, 13},
                                      {-52, -6, 11},  {52, -6, 11},  {-54, 14, 10}, {54, 14, 10}};
             for (const auto& p : pts) {
                 g += circle(p[0], p[1], p[2], Style::outlined(c, "#BDB5A8", 2));
             }
             return g;
         }}},
        {"turban", {Slot::Head, "#F2F2F2", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             // The wrapped cloth stays fixed while jewel and feather move with t. The feather's
             // foot at y = -44 lies on the jewel.
             return path(Path().M(-46, -20).C(-52, -80, 52, -80, 46, -20).Q(0, -32, -46, -20).Z(), S(c)) +
                    path(Path().M(-40, -36).Q(0, -64, 40, -36), Ln(shade(c, 0.2), 2)) +
                    circle(x, -40, 6, S("#3FB68E")) +
                    path(Path().M(x, -44).Q(x + 8, -70, x + 2, -84), Ln("#E56FA0", 4));
         }}},
        {"bokgeon", {Slot::Head, "#2F3D6E", [](const Look&, double t, const std::string& c) {
             double x = t * 8;
             // Just the control point at the top follows t, so the crown leans while the sides
             // stay on the head.
             return path(Path().M(-38, -26).L(-30, -62).Q(x, -70, 30, -62).L(38, -26).Q(0, -34, -38, -26).Z(), S(c)) +
                    path(Path().M(30, -58).Q(48, -52, 50, -36), Ln(c, 5));
         }}},
        {"sheephood", {Slot::Head, "#FFFDF8", [](const Look&, double, const std::string& c) {
             std::string g;
             Style st = Style::outlined(c, "#CFC4B8", 2);
             for (int i = 0; i < 9; ++i) {
                 // Spreads nine curls evenly over the top: the angle goes from 1.05 pi (i = 0) to
                 // 1.95 pi (i = 8), where the sine is negative and so points upwards. Curl 4 sits
                 // at 1.5 pi, about (0, -44), and curl 0 near (-45, -10).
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
             // Painted after the ears to cover their feet, and curved back along the brow so that
             // the face shows. The two spots then go on top.
             g += path(Path().M(-50, -6).C(-52, -56, 52, -56, 50, -6).Q(44, -34, 0, -36).Q(-44, -34, -50, -6).Z(), S(c));
             g += ellipse(-14, -38, 5, 3, F("#E3A65C"));
             g += ellipse(14, -38, 5, 3, F("#E3A65C"));
             return g;
         }}},
        {"ghostcap", {Slot::Head, "#FBFBFF", [](const Look&, double t, const std::string& c) {
             // The lower edge arches up to about y = -16 over the face, and its bend follows t
             // while the sides stay put.
             return path(Path().M(-54, -2).C(-56, -66, 56, -66, 54, -2).Q(t * 12, -30, -54, -2).Z(),
                         Style::outlined(c, "#B8B8D0", 2.2));
         }}},
        {"ghostsheet", {Slot::BehindHead, "#FBFBFF", [](const Look&, double, const std::string& c) {
             // Hangs behind the head, with the same default colour and outline as ghostcap so that
             // the two look like one cloth. A colour given to one in the wear list has to be given
             // to the other too.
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
             // The glass is filled at 0.3 alpha so that the head shows through. The fish's tail
             // ends about 71 from the bowl's centre at (0, -6), just inside the radius of 72, so
             // the fish can't move further out.
             return circle(0, -6, 72, Style::outlined(c, "#7FB9E0", 3).alpha(0.3)) +
                    path(Path().M(-50, -44).Q(-40, -62, -20, -70), Ln(kWhite, 5).alpha(0.8)) +
                    ellipse(38, -46, 9, 5, S("#FF9A3C", 1.4)) +
                    path(Path().M(46, -46).L(54, -52).L(54, -40).Z(), S("#FF9A3C", 1.4)) +
                    circle(30, -62, 2.5, Style::line(kWhite, 1.2)) + circle(26, -70, 1.8, Style::line(kWhite, 1.2));
         }}},
        {"bolts", {Slot::Head, "#3E5A44", [](const Look&, double, const std::string& c) {
             // The item colour goes to the jagged hair; the bolts, one on each side from 48 to 60
             // off the middle, stay grey.
             return path(Path().M(-44, -22).L(-42, -44).Q(0, -50, 42, -44).L(44, -22).L(30, -30).L(16, -24).L(0, -32).L(-16, -24).L(-30, -30).Z(),
                         S(c)) +
                    rect(-60, 4, 12, 8, 2, S("#9AA3AD")) + rect(48, 4, 12, 8, 2, S("#9AA3AD"));
         }}},
        {"pilotcap", {Slot::Head, "#2C3E66", [](const Look&, double t, const std::string& c) {
             // Three depths in one hat: the dome stays, the star moves by t * 8 and the peak by t
             // * 14.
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
             // (x + 74, -96) is both the hat's tip and the bobble's centre, so the two must be
             // changed together.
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
             // c colours the strap, which stays put; the lenses have fixed colours and slide along
             // it by t * 10.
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
             // Here c colours the pads, which cover the ends of the arch; the arch itself keeps a
             // fixed colour.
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
             // Tufts of the cat's own hair: they use the pattern colour from the Look and ignore
             // the colour argument, so a colour in the wear list has no effect here.
             return path(Path().M(x - 4, -40).Q(x - 12, -58, x + 2, -60).Q(x + 10, -58, x + 4, -50), Ln(l.coat2, 4)) +
                    path(Path().M(x + 4, -41).Q(x + 12, -54, x + 18, -50), Ln(l.coat2, 3.5));
         }}},
            };
    return table;
}

}  // namespace catcorp::artgen::items
