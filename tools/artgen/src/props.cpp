/*
 * Builds a table from prop name to a function that returns the prop's picture as SVG markup. Each
 * function joins shape strings with +, and SVG paints in document order, so a later term covers an
 * earlier one. Coordinates are local to the prop, with y growing downwards, and placing the result
 * is left to the caller. Four entries (mug, laptop, yarn, present) read the Look they are given;
 * the rest ignore it and draw the same picture each time.
 */
#include "wear_items.h"

namespace catcorp::artgen::items {

// The table is a function-local static, built on the first call and kept until the program ends,
// so callers may hold the reference. Being a const map it has no operator[]; look names up with
// find or at. If two entries shared a key, the map would keep the first and drop the second
// without a word.
const std::map<std::string, PropDraw>& props() {
    static const std::map<std::string, PropDraw> table = {
        {"mug",
         [](const Look& l) {
             // The body covers x -12 to 12. The handle starts and ends on its right wall at x 12;
             // the control point at x 22 pulls the curve out to x 17, halfway between wall and
             // control point. The two wisps start at y -20, clear of the rim at y -14.
             return rect(-12, -14, 24, 28, 6, S(l.kindTint)) +
                    path(Path().M(12, -8).Q(22, -6, 12, 6), Ln(shade(l.kindTint, 0.5), 3)) +
                    path(Path().M(-4, -20).Q(-8, -26, -4, -30), Ln("#C9C2BC", 2)) +
                    path(Path().M(4, -20).Q(0, -26, 4, -30), Ln("#C9C2BC", 2));
         }},
        {"laptop",
         [](const Look& l) {
             // The lid ends at y 10 (-18 + 28), exactly where the base begins, so move both
             // together. The base is 52 wide against 44 and sticks out 4 units on each side. The
             // dot on the screen takes the kind's colour, partly see-through.
             return rect(-22, -18, 44, 28, 4, S("#B8C2CF")) +
                    rect(-18, -14, 36, 20, 2, F("#7FC8F8")) +
                    rect(-26, 10, 52, 6, 3, S("#9AA6B4")) +
                    circle(0, -4, 3, F(l.kindColour).alpha(0.6));
         }},
        {"clipboard",
         [](const Look&) {
             // Paper goes over board and clip over paper. The clip spans y -23 to -17, so it
             // straddles the board's top edge at -20. The last text line is cut short at x 3, and
             // the tick sits below it.
             return rect(-15, -20, 30, 40, 4, S("#C58B55")) +
                    rect(-11, -14, 22, 30, 2, F("#FFFFFF")) +
                    rect(-6, -23, 12, 6, 2, S("#9AA3AD")) + line(-7, -6, 7, -6, Ln("#9BB0C8", 2)) +
                    line(-7, 0, 7, 0, Ln("#9BB0C8", 2)) + line(-7, 6, 3, 6, Ln("#9BB0C8", 2)) +
                    path(Path().M(-8, 10).L(-5, 13).L(0, 7), Ln("#5FB36A", 2));
         }},
        {"tablet",
         [](const Look&) {
             // The pen comes last because it crosses the right edge of the body at x 20.
             return rect(-20, -15, 40, 30, 5, S("#4A4F5C")) +
                    rect(-16, -11, 32, 22, 2, F("#FFF4E0")) +
                    path(Path().M(-10, 4).Q(-2, -10, 8, 2), Ln("#E8574E", 2.5)) +
                    circle(6, -4, 3, F("#4FB3E8")) + line(14, 14, 26, -10, Ln("#FFD23F", 3.5));
         }},
        {"papers",
         [](const Look&) {
             // Only the back sheet is inside the group, so it alone is tilted, 8 degrees
             // anticlockwise about the origin. The upright front sheet is painted over it, shifted
             // by 2 units both ways, and leaves just the tilted corners showing.
             return group(rect(-14, -18, 28, 36, 2, S("#FFFFFF")), "rotate(-8)") +
                    rect(-12, -16, 28, 36, 2, S("#FFFFFF")) +
                    line(-6, -8, 10, -8, Ln("#B8C2CF", 2)) +
                    line(-6, -2, 10, -2, Ln("#B8C2CF", 2)) + line(-6, 4, 6, 4, Ln("#B8C2CF", 2));
         }},
        {"phone",
         [](const Look&) {
             // The screen is inset 3 units at the sides and 4 at the top but 6 at the bottom,
             // which leaves the wider chin.
             return rect(-9, -16, 18, 32, 4, S("#3A3F4C")) + rect(-6, -12, 12, 22, 2, F("#8FD3F5"));
         }},
        {"camera",
         [](const Look&) {
             // The hump reaches y -11, one unit into the body that starts at -12, so no gap opens
             // between them. The two lens circles share the centre (2, 1) and have to be moved
             // together.
             return rect(-20, -12, 40, 26, 5, S("#3A3F4C")) +
                    rect(-8, -17, 12, 6, 2, S("#3A3F4C")) + circle(2, 1, 9, S("#9AA3AD")) +
                    circle(2, 1, 5, F("#2A4A7A")) + circle(14, -6, 2.5, F("#FF6B6B"));
         }},
        {"mic",
         [](const Look&) {
             // The head spans y -20 to 0 and hides the top of the handle, which starts at -2. The
             // grille lines reach 7 units either side, inside the circle's half width of about 9.5
             // at y -7.
             return rect(-3, -2, 6, 24, 3, S("#3A3F4C")) + circle(0, -10, 10, S("#9AA3AD")) +
                    line(-7, -12, 7, -12, Ln("#6D7480", 1.5)) +
                    line(-7, -7, 7, -7, Ln("#6D7480", 1.5));
         }},
        {"magnifier",
         [](const Look&) {
             // The handle is drawn first so that the ring covers its end: it starts about 14.1
             // units from the lens centre, and the ring, radius 13 with a 4 wide stroke, reaches
             // 15. alpha changes the temporary Style and returns a reference to it, which lasts
             // until the end of this full expression; do not keep that reference in a variable.
             return line(6, 6, 18, 18, Ln("#8A5A44", 6)) +
                    circle(-4, -4, 13, Style::outlined("#DFF3FF", "#B07A3C", 4).alpha(0.95)) +
                    path(Path().M(-11, -8).Q(-8, -13, -3, -13), Ln("#FFFFFF", 2));
         }},
        {"wrench",
         [](const Look&) {
             // Handle and head share one group so that both turn 25 degrees about the same origin.
             // They meet at y -8 before the turn, so edit them in the unrotated coordinates. The
             // points between (0, -26) and (8, -22) cut the open jaw.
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
             // Nine keys on a grid with steps of 7 across and 6.5 down. Columns start at x -10, -3
             // and 4, rows at y -2, 4.5 and 11. The last key ends at (9, 15.5), inside the body's
             // corner at (14, 18); a further row would start at 17.5 and run out of the body.
             for (int r = 0; r < 3; ++r) {
                 for (int c = 0; c < 3; ++c) {
                     // Only the bottom right key, r 2 and c 2, gets the accent colour.
                     g += rect(-10 + c * 7, -2 + r * 6.5, 5, 4.5, 1.2,
                               F(r == 2 && c == 2 ? "#FF9A5A" : "#E9EDF2"));
                 }
             }
             return g;
         }},
        {"globe",
         [](const Look&) {
             // The stand comes first so that the sphere, which reaches down to y 13, lies over the
             // top of the post. The land is two thick strokes rather than filled shapes, so half
             // their width of 5 counts too: the point (-10, -14) is about 14.1 from the centre,
             // and 14.1 + 2.5 still fits in the radius of 17.
             return line(0, 14, 0, 20, Ln("#8A5A44", 4)) + rect(-10, 19, 20, 5, 2, S("#8A5A44")) +
                    circle(0, -4, 17, S("#7FC8F8")) +
                    path(Path().M(-10, -14).Q(-2, -10, -6, -2).Q(-12, 2, -8, 8), Ln("#6FB58E", 5)) +
                    path(Path().M(6, -16).Q(12, -6, 8, 4), Ln("#6FB58E", 5));
         }},
        {"cake",
         [](const Look&) {
             // The icing's lower edge is two scallops meeting at x 0. Their control points lie at
             // y 6, but a quadratic curve goes only halfway there, so the drips end at y 3. Its
             // top at y -6 is above the cake's edge at -4, which hides that edge.
             return rect(-18, -4, 36, 20, 4, S("#FFE3C2")) +
                    path(Path().M(-18, 0).Q(-9, 6, 0, 0).Q(9, 6, 18, 0).L(18, -6).L(-18, -6).Z(),
                         S("#FFFFFF", 1.6)) +
                    circle(0, -12, 5, S("#E84A6F")) + line(0, -17, 2, -22, Ln("#5E9E4A", 2));
         }},
        {"bamboo",
         [](const Look&) {
             // A stalk of three joints with two leaves: what a cat that is definitely not a
             // panda would never eat.
             std::string g = rect(-5, -34, 10, 68, 5, S("#7CC46A", 1.8));
             // The stalk runs from y -34 to 34; joints at -12 and 10 split it into parts of 22, 22
             // and 24 units.
             for (double y : {-12.0, 10.0}) {
                 g += line(-5, y, 5, y, Ln("#4E8F45", 2.2));
             }
             // The leaf starts and closes at x 4, inside the stalk's half width of 5, so it looks
             // attached. The second leaf does the same at x -4 on the other side, lower down.
             g += path(Path().M(4, -20).Q(20, -30, 26, -20).Q(16, -14, 4, -20).Z(),
                       S("#9ED98A", 1.6));
             g += path(Path().M(-4, 2).Q(-22, -6, -28, 4).Q(-16, 10, -4, 2).Z(), S("#9ED98A", 1.6));
             return g;
         }},
        {"ricebowl",
         [](const Look&) {
             // The rice is closed flat at y -6, the height of the bowl's rim. The bowl is painted
             // second and is 2 units wider on each side, so it covers that seam.
             return path(Path().M(-18, -6).Q(-16, -22, 0, -22).Q(16, -22, 18, -6).Z(),
                         Style::outlined("#FFFFFF", "#C9C2BC", 1.6)) +
                    path(Path().M(-20, -6).L(20, -6).Q(18, 14, 0, 14).Q(-18, 14, -20, -6).Z(),
                         S("#6F9BD6")) +
                    line(10, -28, 24, -6, Ln("#B07A3C", 2.5)) +
                    line(14, -30, 26, -8, Ln("#B07A3C", 2.5));
         }},
        {"mop",
         [](const Look&) {
             // The handle runs to y 14, 2 units into the head that starts at 12, and the head
             // painted over it hides the end.
             return line(0, -30, 0, 14, Ln("#B07A3C", 4)) +
                    path(Path().M(-14, 12).L(14, 12).L(18, 26).L(-18, 26).Z(), S("#9FD8F0")) +
                    circle(14, -20, 6, Style::outlined("#BFE8FF", "#7FB9E0", 1.5).alpha(0.8));
         }},
        {"comb",
         [](const Look&) {
             std::string g = rect(-18, -6, 36, 8, 3, S("#FF9EB5"));
             // Seven teeth, 5 units apart, from x -15 to 15 (-15 + 6 * 5), within the back's -18
             // to 18. They start at y 2, the back's lower edge. If the count changes, change the
             // step as well to keep the teeth centred.
             for (int i = 0; i < 7; ++i) {
                 g += line(-15 + i * 5, 2, -15 + i * 5, 12, Ln("#E07A95", 2.5));
             }
             return g;
         }},
        {"trophy",
         [](const Look&) {
             // The handles mirror each other: every x changes sign and every y stays. Cup, stem
             // and foot are stacked without gaps, the cup ending at y 6, the stem at 14, where the
             // foot starts.
             return path(Path().M(-14, -20).L(14, -20).Q(14, 4, 0, 6).Q(-14, 4, -14, -20).Z(),
                         S("#FFD23F")) +
                    path(Path().M(-14, -14).Q(-24, -12, -14, -2), Ln("#E5B63B", 3)) +
                    path(Path().M(14, -14).Q(24, -12, 14, -2), Ln("#E5B63B", 3)) +
                    rect(-3, 6, 6, 8, 1, F("#E5B63B")) + rect(-11, 14, 22, 7, 2, S("#8A5A44")) +
                    star(0, -10, 5, "#FFF3B0");
         }},
        {"soccer",
         [](const Look&) {
             // Three seams run outwards from corners of the middle patch. Their ends stay within
             // the radius of 15; (14, -5) is about 14.9 from the centre.
             return circle(0, 0, 15, Style::outlined("#FFFFFF", "#5A5A5A", 2)) +
                    path(Path().M(0, -6).L(6, -2).L(4, 5).L(-4, 5).L(-6, -2).Z(), F("#3A3A3A")) +
                    line(0, -6, 0, -15, Ln("#5A5A5A", 1.5)) +
                    line(6, -2, 14, -5, Ln("#5A5A5A", 1.5)) +
                    line(-6, -2, -14, -5, Ln("#5A5A5A", 1.5));
         }},
        {"bread",
         [](const Look&) {
             // The three cuts are in the same group as the loaf, so they stay on it when it turns
             // 15 degrees anticlockwise.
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
             // The saucer is painted first. It spans y 6 to 14 and the cup's foot reaches 8, so
             // the cup stands on the saucer instead of behind it.
             return ellipse(0, 10, 18, 4, S("#FFFFFF", 1.5)) +
                    path(Path().M(-12, -8).L(12, -8).Q(12, 8, 0, 8).Q(-12, 8, -12, -8).Z(),
                         S("#F6D1D8")) +
                    path(Path().M(12, -4).Q(20, -2, 12, 4), Ln("#C99AA4", 2.5)) +
                    path(Path().M(0, -12).Q(-4, -18, 0, -24), Ln("#C9C2BC", 2));
         }},
        {"hourglass",
         [](const Look&) {
             // The glass is a filled shape, so the sand has to come after it or it would be
             // covered. Both walls narrow to x -2 and 2 at y 0. The upper sand is 6 wide to each
             // side at y -12, where the glass has about 7.6, so it does not poke through.
             return rect(-14, -22, 28, 5, 2, S("#B07A3C")) + rect(-14, 17, 28, 5, 2, S("#B07A3C")) +
                    path(Path().M(-10, -17).L(10, -17).L(2, 0).L(10, 17).L(-10, 17).L(-2, 0).Z(),
                         Style::outlined("#DFF3FF", "#9AA3AD", 1.6)) +
                    path(Path().M(-7, 15).L(7, 15).L(0, 7).Z(), F("#F2C46B")) +
                    path(Path().M(-6, -12).L(6, -12).L(0, -4).Z(), F("#F2C46B"));
         }},
        {"hotteok",
         [](const Look&) {
             // The browned patches are see-through, so the dough's colour tints them and they need
             // the dough below them.
             return ellipse(0, 0, 20, 12, S("#E8A55A")) +
                    ellipse(-4, -3, 8, 4, F("#C97A3A").alpha(0.6)) +
                    ellipse(6, 3, 5, 2.5, F("#C97A3A").alpha(0.6));
         }},
        {"fish",
         [](const Look&) {
             // The fish looks left. Its body ends at x 14 and the tail starts at 12, so the two
             // overlap by 2 units.
             return ellipse(-2, 0, 16, 9, S("#7FB9E0")) +
                    path(Path().M(12, 0).L(24, -9).L(24, 9).Z(), S("#7FB9E0")) +
                    circle(-10, -2, 2, F("#2A2A2A"));
         }},
        {"yarn",
         [](const Look& l) {
             // Needs l.cat to point at a cat. Only the kind "premium" gets the violet yarn; every
             // other kind gets the pink one. The strands take their shade from the same variable,
             // so a new colour needs changing only here.
             std::string c = l.cat->kind == "premium" ? "#B79CFF" : "#FF8C9A";
             // The last strand starts inside the ball and runs out to x -30, well past the radius
             // of 14: it is the loose end, and makes this prop reach further left than right.
             return circle(0, 0, 14, S(c)) +
                    path(Path().M(-10, -8).Q(0, 2, 10, -10), Ln(shade(c, 0.3), 1.6)) +
                    path(Path().M(-12, 2).Q(0, 10, 12, 0), Ln(shade(c, 0.3), 1.6)) +
                    path(Path().M(-8, 10).Q(-20, 18, -30, 12), Ln(shade(c, 0.3), 1.6));
         }},
        {"mouse",
         [](const Look&) {
             // The tail starts at x 14, the right-hand end of the body, since the mouse faces
             // left.
             return ellipse(0, 4, 14, 9, S("#C9C2BC")) + circle(-8, -4, 5, S("#E9C2C8", 1.4)) +
                    circle(-12, 4, 1.6, F("#2A2A2A")) +
                    path(Path().M(14, 6).Q(24, 8, 26, -2), Ln("#E07A95", 2));
         }},
        {"ball",
         [](const Look&) {
             // The two bands begin and end near the rim and bow apart: the upper one rises to y -4
             // in the middle, the lower one sinks to 6.
             return circle(0, 0, 13, S("#FFB38A")) +
                    path(Path().M(-13, 0).Q(0, -8, 13, 0), Ln("#FFFFFF", 3)) +
                    path(Path().M(-13, 2).Q(0, 10, 13, 2), Ln("#FFFFFF", 3));
         }},
        {"feather",
         [](const Look&) {
             // The stick ends at (-4, -8), the point where the vane starts and closes, so both
             // must move together.
             return line(20, 22, -4, -8, Ln("#B07A3C", 2.5)) +
                    path(Path().M(-4, -8).Q(-24, -20, -20, -34).Q(-4, -28, -4, -8).Z(),
                         S("#9ED9B8"));
         }},
        {"baton",
         [](const Look&) {
             // The dark grip retraces the first part of the white stick with a thicker stroke, so
             // it has to come second.
             return line(-14, 14, 16, -18, Ln("#FFFFFF", 3)) +
                    line(-14, 14, -8, 8, Ln("#3A3038", 5)) +
                    path(Path().M(10, -22).L(10, -10).M(10, -22).L(16, -20), Ln("#3A3038", 2)) +
                    circle(8, -10, 3, F("#3A3038"));
         }},
        {"guitar",
         [](const Look&) {
             // Two overlapping ellipses make the body; the neck is painted over them, then the
             // head over the last 2 units of the neck. The group turns about the origin, which
             // lies inside the body, so the neck swings to the right by 30 degrees while the body
             // stays in place.
             return group(
                 ellipse(0, 8, 13, 11, S("#E8574E")) + ellipse(0, -6, 10, 9, S("#E8574E")) +
                     circle(0, 2, 3.5, F("#5A2A2A")) + rect(-2.5, -34, 5, 28, 2, S("#8A5A44")) +
                     rect(-4.5, -40, 9, 8, 2, S("#3A3038")),
                 "rotate(30)");
         }},
        {"barbell",
         [](const Look&) {
             // A rectangle's x is its left edge, so a mirrored plate is not just a changed sign:
             // the plate at -30 with width 8 is matched at 30 - 8 = 22, and the one at -38 with
             // width 7 at 38 - 7 = 31.
             return line(-30, 0, 30, 0, Ln("#6D7480", 4)) + rect(-30, -12, 8, 24, 3, S("#3A3F4C")) +
                    rect(22, -12, 8, 24, 3, S("#3A3F4C")) + rect(-38, -8, 7, 16, 2, S("#3A3F4C")) +
                    rect(31, -8, 7, 16, 2, S("#3A3F4C"));
         }},
        {"lollipop",
         [](const Look&) {
             // The stick starts at y 4, under the disc that reaches 6. Each M(0, -8) goes back to
             // the disc's centre, so one path holds three separate swirls with a common style.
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
             // Blade, guard and grip join at y 6 and y 11; a longer blade should grow upwards from
             // the guard to keep those joints. The whole sword then leans 20 degrees clockwise.
             return group(
                 path(Path().M(-3, -40).L(0, -46).L(3, -40).L(3, 6).L(-3, 6).Z(), S("#E4EAF0")) +
                     rect(-11, 6, 22, 5, 2, S("#FFD23F")) + rect(-2.5, 11, 5, 12, 2, S("#8A5A44")),
                 "rotate(20)");
         }},
        {"spear",
         [](const Look&) {
             // Spear, guandao, trident and flag all have their foot at y 40, so under the same
             // transform they stand on the same level. They differ only in how far they reach up;
             // the spear's tip is at -66.
             return line(0, 40, 0, -44, Ln("#8A5A44", 4)) +
                    path(Path().M(0, -66).Q(8, -52, 4, -44).L(-4, -44).Q(-8, -52, 0, -66).Z(),
                         S("#E4EAF0")) +
                    path(Path().M(-4, -42).Q(-10, -34, -6, -28), Ln("#D8383E", 3));
         }},
        {"guandao",
         [](const Look&) {
             // Shaft and blade both end at y -40, and the round collar is painted last to cover
             // that joint. The tip lies at x 10, off the shaft's axis, and at y -76 is the highest
             // point of the long weapons here.
             return line(0, 40, 0, -40, Ln("#8A5A44", 4)) +
                    path(Path().M(-2, -40).Q(-4, -60, 10, -76).Q(16, -58, 4, -40).Z(),
                         S("#E4EAF0")) +
                    circle(0, -40, 4, F("#D8383E"));
         }},
        {"trident",
         [](const Look&) {
             // The outer prongs are one open path. Closing it with Z would draw a bar across the
             // tips at y -54. The middle prong is a line of its own that carries on from the
             // shaft's end.
             return line(0, 40, 0, -40, Ln("#3A3038", 4)) +
                    path(Path().M(-14, -54).L(-14, -40).Q(0, -34, 14, -40).L(14, -54),
                         Ln("#D8383E", 4)) +
                    line(0, -40, 0, -60, Ln("#D8383E", 4));
         }},
        {"flag",
         [](const Look&) {
             // The control points of the upper and lower edges both lie above their ends, so both
             // edges bow upwards and the cloth seems to wave. Its left side runs along the pole at
             // x 0.
             return line(0, 40, 0, -50, Ln("#8A5A44", 4)) +
                    path(Path().M(0, -50).Q(18, -56, 36, -48).L(36, -24).Q(18, -32, 0, -26).Z(),
                         S("#F2F2F2")) +
                    path(Path().M(12, -44).L(16, -34).L(22, -42), Ln("#E5B63B", 3));
         }},
        {"flask",
         [](const Look&) {
             // The liquid is painted over the glass, so its corners have to stay inside the
             // slanting walls. At y 6 the wall is at x 12 (5 + 11 * 14 / 22) and the liquid stops
             // at 11. A higher level needs a narrower top edge: at y -2 the wall is already at x
             // 8.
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
             // The dome's foot at y 2 lies within the plate, which spans y -1 to 9, and the knob
             // overlaps the top of the dome by one unit.
             return ellipse(0, 4, 24, 5, S("#D7DEE6")) +
                    path(Path().M(-14, 2).Q(-14, -20, 0, -20).Q(14, -20, 14, 2).Z(), S("#E4EAF0")) +
                    circle(0, -22, 3, S("#D7DEE6"));
         }},
        {"present",
         [](const Look& l) {
             // Needs l.cat to point at a cat. Only the number is compared, not the kind, so number
             // 36 of any kind gets the red box and all others the green one.
             std::string c = l.cat->number == 36 ? "#E8574E" : "#5FB36A";
             // The lid overlaps the box by 2 units. The ribbon runs from the lid's top at y -16 to
             // the box's bottom at 16, so its height of 32 depends on both. The bow is two loops,
             // each started with M at the ribbon's top.
             return rect(-15, -10, 30, 26, 3, S(c)) + rect(-17, -16, 34, 8, 2, S(c)) +
                    rect(-3, -16, 6, 32, 1, F(kGold)) +
                    path(Path().M(0, -16).Q(-12, -28, -10, -16).M(0, -16).Q(12, -28, 10, -16),
                         Ln(kGold, 3));
         }},
        {"ricecake",
         [](const Look&) {
             // The green cake comes last, so it rests on the other two.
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
             // Eight points go round clockwise, tips 16 units from the centre alternating with
             // notches at 4 and 4. Keep that alternation, or the outline crosses itself.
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
             // The two short curves from (20, -2) to (6, 12) bite the notch out of the lower right
             // edge. Paint blobs added later should keep clear of it. The brush is last because it
             // crosses the rim.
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
             // The cover's colour is written twice, for the cover and as the base of the spine's
             // shade, so a recolour has to change both.
             return rect(-16, -18, 32, 36, 3, S("#6F9BD6")) +
                    rect(-12, -18, 4, 36, 1, F(shade("#6F9BD6", 0.3))) +
                    rect(-4, -10, 16, 6, 2, F("#FFFFFF"));
         }},
        {"megaphone",
         [](const Look&) {
             // The mouthpiece ends at x -14, 2 units inside the horn's narrow end at -16.
             return path(Path().M(-16, -6).L(12, -18).L(12, 18).L(-16, 6).Z(), S("#FF9A5A")) +
                    rect(-22, -7, 8, 14, 3, S("#E8574E")) +
                    path(Path().M(18, -10).Q(24, 0, 18, 10), Ln("#C9C2BC", 2));
         }},
        {"chart",
         [](const Look&) {
             // A bar's y is its top, so y and height must add up to the common baseline of 12: 2 +
             // 10, -6 + 18 and -12 + 24. Change both numbers when a bar grows.
             return rect(-18, -18, 36, 36, 4, S("#FFFFFF")) + rect(-12, 2, 6, 10, 1, F("#4FB3E8")) +
                    rect(-3, -6, 6, 18, 1, F("#6FB58E")) + rect(6, -12, 6, 24, 1, F("#FF9A5A")) +
                    path(Path().M(-12, -4).L(-2, -12).L(8, -16), Ln("#E8574E", 2));
         }},
        {"database",
         [](const Look&) {
             // The lid's radius of 14 is half the body's width, so it covers the top edge from
             // corner to corner. The bands start on the side walls and dip 4 and 3 units to
             // suggest a round body.
             return rect(-14, -14, 28, 28, 2, S("#7FA8D9")) + ellipse(0, -14, 14, 5, S("#A8C8F0")) +
                    path(Path().M(-14, 0).Q(0, 8, 14, 0), Ln(shade("#7FA8D9", 0.4), 2)) +
                    path(Path().M(-14, 14).Q(0, 20, 14, 14), Ln(shade("#7FA8D9", 0.4), 2));
         }},
        {"cloud",
         [](const Look&) {
             // The outline ends at (16, 8) and Z draws the straight way back to (-18, 8). That is
             // the flat underside from which the two lines hang.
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
             // The shackle is open at the bottom, and its ends stop at y -4, the body's top edge.
             // The body painted after it hides them.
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
             // The corner radius of 10 is half the height of 20, which makes both ends full half
             // circles. Change them together.
             return rect(-20, -10, 40, 20, 10, S("#6F6AA8")) +
                    line(-12, 0, -4, 0, Ln("#FFFFFF", 3)) + line(-8, -4, -8, 4, Ln("#FFFFFF", 3)) +
                    circle(8, -2, 2.5, F("#FF8C7A")) + circle(13, 3, 2.5, F("#9ED9B8"));
         }},
        {"bug",
         [](const Look&) {
             // The head is painted after the line down the back and covers its upper end.
             return ellipse(0, 2, 12, 14, S("#E8574E")) + line(0, -12, 0, 16, Ln("#3A3038", 2)) +
                    circle(0, -12, 6, S("#3A3038")) + circle(-5, -2, 2.5, F("#3A3038")) +
                    circle(5, 6, 2.5, F("#3A3038")) + circle(5, -4, 2, F("#3A3038"));
         }},
        {"headset",
         [](const Look&) {
             // The band ends at (-14, 6) and (14, 6), which are the centres of the two ear cups,
             // so the cups hide the ends. The microphone arm starts inside the left cup.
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
             // Written by hand because the shape helpers cannot set a fill rule. Ring and hole run
             // in the same direction, so the default rule would fill the hole; evenodd leaves it
             // open. The literal can be joined with + because line returns a std::string.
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
             // The stick reaches up to y 4 and the star is painted over its end.
             return line(0, 26, 0, 4, Ln("#8A5A44", 3)) + star(0, -6, 16, kGold) +
                    circle(-4, -8, 2, F("#FFF3B0"));
         }},
        {"dumbbell",
         [](const Look&) {
             // The bar runs to x 14 either side and the weights start at 13, so its ends are
             // tucked under them.
             return line(-14, 0, 14, 0, Ln("#6D7480", 4)) + rect(-20, -9, 7, 18, 3, S("#3A3F4C")) +
                    rect(13, -9, 7, 18, 3, S("#3A3F4C"));
         }},
        {"candy",
         [](const Look&) {
             // The red stripes retrace parts of the white cane, so they come second and keep its
             // width of 7. Each M and L pair is one stripe. The round caps that styleAttrs writes
             // add 3.5 at both ends: the stripes from y 30 to 20 and 8 to -2 leave 5 units of
             // white between them, not 12. Around the bend, straight pieces stand in for the
             // curve.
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

}  // namespace catcorp::artgen::items
