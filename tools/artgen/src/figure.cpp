/*
 * Draws a cat in one of five poses as a list of parts, each with its markup, bounding box and
 * pivot. drawFigure picks the function for the pose, which builds limbs, tail, torso, head and
 * props in design units and appends them from back to front, so the order of the list decides what
 * covers what. Side poses are drawn looking left and turned afterwards for a right-facing cat. The
 * front desk pose is raised as a last step.
 */
#include "figure.h"

#include "color.h"
#include "head.h"
#include "svg.h"
#include "wear.h"

namespace catcorp::artgen {

namespace {

std::string pawColour(const Look& l) {
    return patternIs(l, {"points", "panda"}) ? l.coat2
                                             : (patternIs(l, {"tuxedo"}) ? l.belly : l.coat);
}

// A rounded limb: an outline stroke under a fur stroke, with a paw at its end.
std::string limb(const Look& l, double x1, double y1, double x2, double y2, double w, bool paw) {
    std::string fur = patternIs(l, {"panda"}) ? l.coat2 : l.coat;
    // The outline is the same line drawn wider: with w 15 and stroke 2 it is 18.2 wide, which
    // leaves 1.6 showing on each side of the fur.
    std::string g = line(x1, y1, x2, y2, Style::line(l.line, w + l.stroke * 1.6));
    g += line(x1, y1, x2, y2, Style::line(fur, w));
    if (paw) {
        // The paw's radius of 0.62 w is more than half the limb's width, so it stands out at the
        // end: 9.3 against 7.5 for a limb 15 wide.
        g += circle(x2, y2, w * 0.62, Style::outlined(pawColour(l), l.line, l.stroke * 0.8));
    }
    return g;
}

// The tail is one quadratic curve from (x0, y0) to (x1, y1), pulled towards (cx, cy) without
// reaching it. It is drawn twice, as limb does, to get an outline.
std::string tail(const Look& l, double x0, double y0, double cx, double cy, double x1, double y1) {
    Path p;
    p.M(x0, y0).Q(cx, cy, x1, y1);
    std::string g = path(p, Style::line(l.line, 13 + l.stroke * 1.6));
    g += path(p, Style::line(patternIs(l, {"points"}) ? l.coat2 : l.coat, 13));
    if (patternIs(l, {"tabby", "tiger", "mackerel", "wave"})) {
        // Rings along the tail.
        for (double t : {0.45, 0.7, 0.9}) {
            // The same quadratic curve worked out at t, so the rings sit on the tail's middle
            // line. For the idle tail, t = 0.7 gives x = 0.09 * 36 + 0.42 * 100 + 0.49 * 88 =
            // 88.36. The radius of 5.5 stays inside the 6.5 half width of the fur.
            double x = (1 - t) * (1 - t) * x0 + 2 * (1 - t) * t * cx + t * t * x1;
            double y = (1 - t) * (1 - t) * y0 + 2 * (1 - t) * t * cy + t * t * y1;
            g += circle(x, y, 5.5, Style::filled(l.coat2));
        }
    } else if (patternIs(l, {"tuxedo", "cap", "calico", "spots"})) {
        g += circle(x1, y1, 6.5, Style::filled(patternIs(l, {"calico"}) ? l.coat3 : l.belly));
    }
    return g;
}

// The outline is symmetric about x = 0 and reaches down to y = 48. Callers that place it at y =
// -50 therefore get its lower edge at -2, just above the floor.
std::string torsoOutline() {
    return Path()
        .M(-30, -42)
        .C(-44, -30, -48, 20, -44, 38)
        .Q(-40, 48, 0, 48)
        .Q(40, 48, 44, 38)
        .C(48, 20, 44, -30, 30, -42)
        .Q(0, -52, -30, -42)
        .Z()
        .str();
}

// Returns the coat marks in torso units, or nothing for a pattern without body marks, such as
// "tuxedo". Nothing clips them, so they have to fit inside the torso; the side poses squeeze the
// same marks into their own body shapes with a transform.
std::string bodyPattern(const Look& l) {
    std::string g;
    Style c2 = Style::filled(l.coat2);
    const std::string& p = l.cat->pattern;
    if (p == "tabby" || p == "tiger" || p == "mackerel" || p == "wave") {
        double w = p == "tiger" ? 6 : 4.5;
        // One pass for each flank: k mirrors the three stripes, so 44 * k runs from the left edge
        // at -44 to the right edge at 44.
        for (int s : {-1, 1}) {
            double k = s;
            g += line(44 * k, -18, 32 * k, -14, Style::line(l.coat2, w));
            g += line(46 * k, 0, 34 * k, 2, Style::line(l.coat2, w));
            g += line(45 * k, 18, 34 * k, 18, Style::line(l.coat2, w));
        }
    } else if (p == "calico") {
        g += ellipse(-26, -14, 13, 16, c2);
        g += ellipse(28, 20, 12, 14, Style::filled(l.coat3));
    } else if (p == "spots" || p == "ink" || p == "speckle") {
        double r = p == "speckle" ? 2 : 5;
        g += circle(-30, -10, r, c2);
        g += circle(32, 6, r, c2);
        g += circle(-26, 28, r * 0.9, c2);
        g += circle(28, -24, r * 0.8, c2);
    } else if (p == "split") {
        // The left edge repeats the curve of torsoOutline, so a change to the torso's shape has to
        // be made here too.
        g += path(Path()
                      .M(0, -46)
                      .Q(-15, -47, -30, -42)
                      .C(-44, -30, -48, 20, -44, 38)
                      .Q(-40, 48, 0, 48)
                      .Z(),
                  c2);
    } else if (p == "panda") {
        g += path(Path().M(-40, -26).Q(0, -6, 40, -26).L(34, -38).Q(0, -48, -34, -38).Z(), c2);
    } else if (p == "cap" || p == "mask") {
        g += path(Path()
                      .M(-34, -38)
                      .Q(0, -50, 34, -38)
                      .L(44, 0)
                      .Q(30, -20, 0, -22)
                      .Q(-30, -20, -44, 0)
                      .Z(),
                  c2);
    }
    return g;
}

std::string aura(const Look& l) {
    if (l.cat->aura.empty()) {
        return {};
    }
    // A soft glow (see auraDefs) inside a faint ring.
    std::string g = circle(0, -120, 124, Style::filled("url(#aura-glow)"));
    g += circle(0, -120, 112, Style::line(tint(l.cat->aura, 0.3), 2.5).alpha(0.35));
    return g;
}

// The gradient uses design units, and its centre (0, -120) and radius 124 match the circle in
// aura(), so the glow fades to nothing exactly at the circle's edge. The id has to match the one
// used there.
std::string auraDefs(const Look& l) {
    const std::string& c = l.cat->aura;
    return "<radialGradient id=\"aura-glow\" gradientUnits=\"userSpaceOnUse\" cx=\"0\" "
           "cy=\"-120\" r=\"124\"><stop offset=\"0%\" stop-color=\"" +
           c + "\" stop-opacity=\"0.6\"/><stop offset=\"55%\" stop-color=\"" + c +
           "\" stop-opacity=\"0.28\"/><stop offset=\"100%\" stop-color=\"" + c +
           "\" stop-opacity=\"0\"/></radialGradient>";
}

std::string sparkles(const Look& l, double cx, double cy, double r) {
    if (l.cat->aura.empty()) {
        return {};
    }
    std::string g;
    // Each row is an x and y offset as a fraction of r, then a size. With r = 110 the first
    // sparkle lies 99 left of the centre and 55 above it.
    const double pts[][3] = {{-0.9, -0.5, 9}, {0.85, -0.75, 7}, {0.95, 0.3, 5}, {-0.75, 0.55, 6}};
    for (const auto& p : pts) {
        double x = cx + p[0] * r, y = cy + p[1] * r, s = p[2];
        g += sparkle(x, y, s, tint(l.cat->aura, 0.5), 0.18);
    }
    return g;
}

// defs and blink start empty; the callers fill them in afterwards for the aura and the head.
FigurePart part(std::string name, std::string motion, Box box, double px, double py,
                std::string markup) {
    return FigurePart{std::move(name), std::move(motion), box, px, py, std::move(markup), {}, {}};
}

// The glow sits at the same place in each pose; pivotY and sparkleY move just the point it pulses
// around and the sparkles. The box holds the glow's full reach, x from -124 to 124 and y from -244
// to 4.
FigurePart auraPart(const Look& l, double pivotY, double sparkleY) {
    FigurePart p = part("Aura", "pulse", {-125, -250, 250, 260}, 0, pivotY,
                        aura(l) + sparkles(l, 0, sparkleY, 110));
    p.defs = auraDefs(l);
    return p;
}

// The scale applies to the markup around its own origin before the move, so (x, y) is where that
// origin ends up at any scale.
std::string at(double x, double y, std::string_view markup, double scale = 1) {
    std::string tr = translate(x, y);
    if (scale != 1) {
        tr += " scale(" + num(scale) + ")";
    }
    return group(markup, tr);
}

// The tail comes first, to lie behind the body, and the arms last, to lie over the prop and the
// body.
std::vector<FigurePart> frontWork(const Look& l) {
    std::vector<FigurePart> parts;
    if (!l.cat->aura.empty()) {
        parts.push_back(auraPart(l, -120, -120));
    }
    parts.push_back(
        part("Tail", "wag", {10, -100, 90, 100}, 30, -12, tail(l, 30, -12, 78, -14, 68, -68)));
    std::string body = at(0, -50, drawTorso(l, true));
    for (int s : {-1, 1}) {
        body += ellipse(16 * s, -4, 13, 7, Style::outlined(pawColour(l), l.line, l.stroke));
    }
    parts.push_back(part("Body", "breathe", {-110, -110, 220, 120}, 0, 0, body));
    parts.push_back(
        part("Head", "nod", {-90, -245, 180, 215}, 0, -92, at(0, -128, drawHead(l, {}))));
    // Has to follow the push of the head directly, since it fills the last part. The offset is the
    // same as for the open-eyed head, so a blink does not shift it.
    parts.back().blink = at(0, -128, drawHead(l, {.blink = true}));
    if (!l.cat->prop.empty()) {
        parts.push_back(part("Prop", "", {30, -150, 75, 75}, 64, -112,
                             at(64, -112, drawProp(l.cat->prop, l), 0.9)));
    }
    parts.push_back(part("Arm_L", "type", {-55, -100, 50, 65}, -30, -82,
                         limb(l, -30, -82, -22, -46, 15, true)));
    parts.push_back(
        part("Arm_R", "type", {5, -100, 50, 65}, 30, -82, limb(l, 30, -82, 22, -46, 15, true)));
    return parts;
}

std::string sideBody(const Look& l) {
    std::string g;
    std::string o = Path()
                        .M(-26, -94)
                        .C(-46, -80, -44, -30, -38, -8)
                        .Q(-34, 0, -16, 0)
                        .L(40, 0)
                        .Q(60, 0, 58, -22)
                        .C(56, -50, 24, -72, 4, -96)
                        .Q(-12, -104, -26, -94)
                        .Z()
                        .str();
    // Back wear goes first so that the body covers its inner part. The transform fits torso units
    // to the narrower side view.
    g += group(drawWear(l, Slot::Back, 0), "translate(8 -50) scale(0.8 1)");
    // The haunch: drawn under the body and filled again over it, so its outline only shows
    // where it bulges out; a thigh line marks the leg.
    g += ellipse(32, -26, 26, 25, Style::outlined(l.coat, l.line, l.stroke));
    g += path(o, Style::outlined(l.coat, l.line, l.stroke));
    // This ellipse is 1.6 smaller than the haunch each way. It hides the body's outline where that
    // crosses the thigh but leaves the haunch's own outline standing.
    g += ellipse(32, -26, 24.4, 23.4, Style::filled(l.coat));
    g += path(Path().M(18, -46).Q(2, -28, 12, -3), Style::line(l.line, l.stroke * 0.8).alpha(0.8));
    g += group(bodyPattern(l), "translate(14 -44) scale(0.8 0.9)");
    g += ellipse(-26, -48, 12, 30, Style::filled(l.belly));
    // Drawn after the coat marks and the belly, so that clothes and neckwear cover them.
    g += group(drawWear(l, Slot::Body, 0) + drawWear(l, Slot::Neck, 0),
               "translate(-4 -50) scale(0.78 1)");
    g += ellipse(-30, -3, 13, 6, Style::outlined(pawColour(l), l.line, l.stroke));
    return g;
}

std::vector<FigurePart> sideWork(const Look& l) {
    std::vector<FigurePart> parts;
    if (!l.cat->aura.empty()) {
        parts.push_back(auraPart(l, -120, -120));
    }
    parts.push_back(
        part("Tail", "wag", {30, -115, 95, 115}, 50, -10, tail(l, 50, -10, 100, -20, 88, -74)));
    // The body is a single part, so clothes, haunch and front paw breathe together; the typing arm
    // is separate and drawn over the head.
    parts.push_back(part("Body", "breathe", {-100, -120, 200, 130}, 10, 0, sideBody(l)));
    parts.push_back(part("Head", "nod", {-110, -245, 190, 215}, -12, -96,
                         at(-14, -132, drawHead(l, {.turn = -0.55}))));
    parts.back().blink = at(-14, -132, drawHead(l, {.turn = -0.55, .blink = true}));
    if (!l.cat->prop.empty()) {
        parts.push_back(part("Prop", "", {-125, -110, 70, 75}, -92, -76,
                             at(-92, -76, drawProp(l.cat->prop, l), 0.85)));
    }
    parts.push_back(
        part("Arm", "type", {-85, -100, 75, 55}, -24, -80, limb(l, -24, -80, -62, -62, 15, true)));
    return parts;
}

std::vector<FigurePart> sidePlaying(const Look& l) {
    std::vector<FigurePart> parts;
    if (!l.cat->aura.empty()) {
        parts.push_back(auraPart(l, -100, -110));
    }
    parts.push_back(
        part("Tail", "wag", {50, -140, 75, 120}, 70, -44, tail(l, 70, -44, 116, -58, 100, -114)));
    parts.push_back(
        part("Leg_B", "", {15, -50, 75, 58}, 50, -30,
             ellipse(54, -22, 24, 20, Style::outlined(l.coat, l.line, l.stroke)) +
                 ellipse(40, -4, 13, 6, Style::outlined(pawColour(l), l.line, l.stroke))));
    std::string body = ellipse(22, -40, 56, 32, Style::outlined(l.coat, l.line, l.stroke));
    body += group(bodyPattern(l), "translate(24 -40) scale(1.1 0.6)");
    body += ellipse(14, -16, 38, 9, Style::filled(l.belly));
    // The chest has no outline, so it blends into the body ellipse instead of showing a seam.
    body += circle(-22, -50, 26, Style::filled(l.coat));
    body += ellipse(-26, -46, 13, 20, Style::filled(l.belly));
    body += group(drawWear(l, Slot::Neck, 0), "translate(-22 -44) scale(0.72)");
    parts.push_back(part("Body", "breathe", {-60, -90, 170, 95}, 20, -8, body));
    parts.push_back(
        part("Leg_F", "", {-45, -50, 45, 55}, -16, -34, limb(l, -18, -32, -30, -7, 15, true)));
    // The ears are a part of their own here so that they can twitch. The head is drawn with ears =
    // false for that reason, in its blink version too; otherwise they would appear twice.
    FigurePart ear =
        part("Ear", "twitch", {-105, -200, 150, 80}, -30, -150, at(-30, -112, drawEars(l, -0.6)));
    FigurePart head = part("Head", "nod", {-125, -245, 200, 205}, -22, -76,
                           at(-30, -112, drawHead(l, {.turn = -0.6, .ears = false})));
    head.blink = at(-30, -112, drawHead(l, {.turn = -0.6, .ears = false, .blink = true}));
    // Folded ears lie on the head, so they are drawn over it; upright ears stand behind it.
    if (l.cat->ears == "folded") {
        parts.push_back(std::move(head));
        parts.push_back(std::move(ear));
    } else {
        parts.push_back(std::move(ear));
        parts.push_back(std::move(head));
    }
    std::string arm = limb(l, -22, -60, -76, -80, 14, true);
    // A cat without a toy of its own bats at yarn. The toy belongs to the same part as the arm, so
    // both swing around the shoulder at (-22, -60).
    arm += at(-100, -70, drawProp(l.cat->toy.empty() ? "yarn" : l.cat->toy, l), 0.9);
    parts.push_back(part("ArmObj", "bat", {-125, -115, 115, 75}, -22, -60, arm));
    return parts;
}

// Sitting up on the floor (y = 0), facing the viewer: hind paws in front, front legs straight
// down between them, the tail curled round on the right. A rare cat's work prop stands on the
// floor at its left ("Obj"); the book moves it to where that cat holds it.
std::vector<FigurePart> idle(const Look& l) {
    std::vector<FigurePart> parts;
    if (!l.cat->aura.empty()) {
        parts.push_back(auraPart(l, -120, -130));
    }
    parts.push_back(
        part("Tail", "wag", {20, -90, 105, 95}, 36, -8, tail(l, 36, -8, 100, -4, 88, -70)));
    std::string body;
    // The haunches come before the torso, so its edge overlaps them; the loop after it puts the
    // hind paws and front legs on top.
    for (int s : {-1, 1}) {
        body += ellipse(34 * s, -22, 24, 26, Style::outlined(l.coat, l.line, l.stroke));
    }
    body += at(0, -50, drawTorso(l, true));
    for (int s : {-1, 1}) {
        body += ellipse(40 * s, -5, 15, 8, Style::outlined(pawColour(l), l.line, l.stroke));
        body += limb(l, 15 * s, -78, 14 * s, -12, 15, true);
    }
    parts.push_back(part("Body", "breathe", {-75, -112, 150, 118}, 0, 0, body));
    parts.push_back(
        part("Head", "nod", {-90, -245, 180, 215}, 0, -92, at(0, -128, drawHead(l, {}))));
    parts.back().blink = at(0, -128, drawHead(l, {.blink = true}));
    // Both conditions are needed: a cat of another kind gets no "Obj" here even if it has a work
    // prop.
    if (l.cat->kind == "rare" && !l.cat->prop.empty()) {
        parts.push_back(part("Obj", "", {-112, -78, 80, 80}, -72, -38,
                             at(-72, -38, drawProp(l.cat->prop, l), 0.95)));
    }
    return parts;
}

// Up on its hind legs with both paws in the air, holding its special prop over its head.
std::vector<FigurePart> special(const Look& l) {
    std::vector<FigurePart> parts;
    if (!l.cat->aura.empty()) {
        parts.push_back(auraPart(l, -140, -150));
    }
    parts.push_back(
        part("Tail", "wag", {15, -120, 105, 95}, 30, -40, tail(l, 30, -40, 96, -46, 84, -108)));
    for (int s : {-1, 1}) {
        // The legs start at y = -50, inside the torso, whose lower edge is at -86 + 48 * 0.92 =
        // -41.84. The body is drawn after them and hides the joint.
        parts.push_back(part(s < 0 ? "Leg_L" : "Leg_R", "", {s < 0 ? -50.0 : 0.0, -60, 50, 66},
                             20 * s, -50, limb(l, 20 * s, -50, 26 * s, -8, 18, true)));
    }
    parts.push_back(part("Body", "breathe", {-60, -142, 120, 110}, 0, -40,
                         at(0, -86, drawTorso(l, true), 0.92)));
    parts.push_back(
        part("Arm_L", "", {-90, -200, 70, 85}, -28, -122, limb(l, -28, -122, -62, -178, 15, true)));
    parts.push_back(
        part("Head", "nod", {-90, -270, 180, 160}, 0, -140, at(0, -168, drawHead(l, {}), 0.86)));
    // The scale of 0.86 is repeated from the open-eyed head; without it the head would change size
    // at each blink.
    parts.back().blink = at(0, -168, drawHead(l, {.blink = true}), 0.86);
    // The raised paw goes over the head, so the prop it holds is never hidden.
    std::string arm = limb(l, 28, -122, 64, -184, 15, true);
    arm += at(76, -222, drawProp(l.cat->special, l), 1.1);
    parts.push_back(part("ArmObj", "", {20, -272, 100, 155}, 28, -122, arm));
    return parts;
}

// Turns side parts drawn looking left into a drawing of the cat looking right. The fur,
// wear and props flip; the head is drawn again looking right, so that marks on one side of the
// face (an eye patch, odd eyes, a two-tone face) stay on the cat's own side.
std::vector<FigurePart> facingRight(const Look& l, std::vector<FigurePart> parts, Pose pose) {
    for (FigurePart& p : parts) {
        // A mirrored box starts at its old right edge, negated: the working tail's box from 30 to
        // 125 becomes -125 to -30, and its pivot moves from 50 to -50.
        p.box.x = -(p.box.x + p.box.w);
        p.pivotX = -p.pivotX;
        if (p.name == "Head") {
            if (pose == Pose::SideWork) {
                // These offsets and turns are those of sideWork with the sign of x changed, and
                // the other branch does the same for sidePlaying. A change to the head's place
                // there has to be repeated here.
                p.markup = at(14, -132, drawHead(l, {.turn = 0.55}));
                p.blink = at(14, -132, drawHead(l, {.turn = 0.55, .blink = true}));
            } else {
                p.markup = at(30, -112, drawHead(l, {.turn = 0.6, .ears = false}));
                p.blink = at(30, -112, drawHead(l, {.turn = 0.6, .ears = false, .blink = true}));
            }
        } else if (p.name == "Ear") {
            p.markup = at(30, -112, drawEars(l, 0.6));
        } else {
            // The aura is flipped too, but its gradient is centred on x = 0, so the glow looks the
            // same and defs can stay as they are.
            p.markup = group(p.markup, "scale(-1 1)");
        }
    }
    return parts;
}

}  // namespace

// Builds from the back outwards: back wear, coat, marks, belly, outline, clothes, neckwear. The
// outline is stroked separately after the marks so that they cannot paint over it.
std::string drawTorso(const Look& l, bool back) {
    std::string g;
    if (back) {
        g += drawWear(l, Slot::Back, 0);
    }
    std::string o = torsoOutline();
    g += path(o, Style::filled(l.coat));
    g += bodyPattern(l);
    g += ellipse(0, 12, 24, 30, Style::filled(l.belly));
    g += path(o, Style::line(l.line, l.stroke));
    g += drawWear(l, Slot::Body, 0);
    g += drawWear(l, Slot::Neck, 0);
    // The whole torso is widened, wear included, so clothes still fit a "mochi" cat.
    return l.cat->build == "mochi" ? group(g, "scale(1.12 1)") : g;
}

std::vector<FigurePart> drawFigure(const Look& look, Pose pose, int facing) {
    switch (pose) {
        case Pose::FrontWork: {
            std::vector<FigurePart> parts = frontWork(look);
            for (FigurePart& p : parts) {
                // Box, pivot and both drawings have to move by the same amount, or the part would
                // turn around the wrong point: the head's pivot goes from -92 to -122. defs needs
                // no change, because the gradient follows the moved group that uses it.
                p.box.y -= kFrontLift;
                p.pivotY -= kFrontLift;
                p.markup = group(p.markup, translate(0, -kFrontLift));
                if (!p.blink.empty()) {
                    p.blink = group(p.blink, translate(0, -kFrontLift));
                }
            }
            return parts;
        }
        case Pose::SideWork:
            // Any facing of 0 or less gives the drawing that looks left. Idle and Special ignore
            // facing, as the front pose does.
            return facing > 0 ? facingRight(look, sideWork(look), pose) : sideWork(look);
        case Pose::SidePlaying:
            return facing > 0 ? facingRight(look, sidePlaying(look), pose) : sidePlaying(look);
        case Pose::Idle:
            return idle(look);
        case Pose::Special:
            return special(look);
    }
    // Reached only for a value that is none of the named poses; the result is then a figure
    // without parts.
    return {};
}

}  // namespace catcorp::artgen
