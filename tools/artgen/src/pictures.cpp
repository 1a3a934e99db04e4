/*
 * Composes the pictures of each cat in memory, as paths and texts, and touches no disk.
 * generateAll resolves a Look per cat, makes the face, portrait and avatar, then draws every pose
 * both as separate part sprites and as one whole figure. Alongside, it collects the placing of the
 * parts into a JSON manifest, which comes last. Part sprites and manifest agree because both take
 * their boxes through toSvg.
 */
#include "pictures.h"

#include <nlohmann/json.hpp>

#include "color.h"
#include "figure.h"
#include "head.h"
#include "look.h"
#include "svg.h"
#include "wear.h"

namespace catcorp::artgen {

namespace {

// A soft round glow, in user-space units so the renderer draws it as a gradient.
std::string glowDef(const std::string& id, const std::string& colour, double cx, double cy,
                    double r) {
    // Opacity falls from 0.75 at the centre to 0.3 at 60% of the radius and to nothing at the rim,
    // so the circle filled with it shows no edge.
    return "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) +
           "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"><stop offset=\"0%\" stop-color=\"" +
           colour + "\" stop-opacity=\"0.75\"/><stop offset=\"60%\" stop-color=\"" + colour +
           "\" stop-opacity=\"0.3\"/><stop offset=\"100%\" stop-color=\"" + colour +
           "\" stop-opacity=\"0\"/></radialGradient>";
}

// The premium glow behind a head centred at (cx, cy).
void premiumGlow(const Look& l, double cx, double cy, double r, std::string& defs,
                 std::string& body) {
    // A cat without an aura leaves defs and body untouched, so callers need no check of their own.
    if (l.cat->aura.empty()) {
        return;
    }
    // The id is fixed, so a document can hold one such glow; a second would repeat the id that
    // url(#glow) refers to.
    defs += glowDef("glow", l.cat->aura, cx, cy, r);
    body += circle(cx, cy, r, Style::filled("url(#glow)"));
    std::string c = tint(l.cat->aura, 0.45);
    body += sparkle(cx - r * 0.78, cy - r * 0.55, 8, c, 0.18) +
            sparkle(cx + r * 0.8, cy - r * 0.62, 6, c, 0.18) +
            sparkle(cx + r * 0.86, cy + r * 0.2, 4.5, c, 0.18);
}

std::string faceDoc(const Look& l) {
    std::string defs, body;
    premiumGlow(l, 0, -12, 84, defs, body);
    // A soft shadow under the chin.
    body += ellipse(0, 44, 40, 6, Style::filled(std::string(kInk)).alpha(0.12));
    body += drawHead(l, {});
    return document(-85, -115, 170, 170, 300, 300, defs, body);
}

std::string portraitDoc(const Look& l) {
    std::string defs, body;
    // The glow is centred at y = -20, the same shift the head gets below. Torso, head and prop
    // follow in that order, so the head overlaps the neck and the prop lies in front.
    premiumGlow(l, 0, -20, 90, defs, body);
    body += group(drawTorso(l, true), "translate(0 66)");
    body += group(drawHead(l, {}), "translate(0 -20)");
    if (!l.cat->prop.empty()) {
        body += group(drawProp(l.cat->prop, l), "translate(60 62) scale(0.85)");
    }
    return document(-90, -120, 180, 200, 234, 260, defs, body);
}

std::string avatarDoc(const Look& l) {
    std::string defs, body;
    // The disc takes a pale form of the aura where there is one and otherwise the light colour of
    // the cat's kind. Its radius of 78 plus half the stroke of 4 reaches 80, inside the 82 the
    // view box allows.
    std::string bg = l.cat->aura.empty() ? l.kindTint : tint(l.cat->aura, 0.6);
    body += circle(0, 0, 78, Style::outlined(bg, tint(l.kindColour, 0.35), 4));
    body += group(drawHead(l, {}), "translate(0 18) scale(0.78)");
    return document(-82, -82, 164, 164, 160, 160, defs, body);
}

std::string emptyFaceDoc() {
    const std::string grey = "#D8D1CB";
    const std::string edge = "#B5ACA5";
    std::string body;
    for (int s : {-1, 1}) {
        double k = s;
        // These are the numbers of the plain pointed ear in head.cpp with its tip at -64, so the
        // placeholder matches a real cat's silhouette. The head is painted afterwards and hides
        // the ears' open bases.
        body +=
            path(Path().M(48 * k, -6).L(43 * k, -52).Q(41 * k, -66, 30 * k, -58).L(8 * k, -38).Z(),
                 Style::outlined(grey, edge, 3));
    }
    body += path(headOutline(), Style::outlined(grey, edge, 3));
    // A question mark drawn as a stroke (pictures carry no text).
    body +=
        path(Path().M(-10, -14).Q(-10, -26, 0, -26).Q(12, -26, 12, -15).Q(12, -6, 0, -2).L(0, 8),
             Style::line("#FFFFFF", 7));
    body += circle(0, 20, 4.5, Style::filled("#FFFFFF"));
    return document(-85, -115, 170, 170, 300, 300, {}, body);
}

// Converts a box from design units to figure units, with y = 0 at the seat. The transform in
// figureDoc does the same to the markup, moving by -kSeatY first and scaling second, so the two
// must stay in step or drawings slip out of their view boxes.
Box toSvg(const Box& b) {
    return Box{b.x * kFigureScale, (b.y - kSeatY) * kFigureScale, b.w * kFigureScale,
               b.h * kFigureScale};
}

std::string figureDoc(const Box& designBox, std::string_view markup, std::string_view defs) {
    Box b = toSvg(designBox);
    std::string content =
        group(markup, "scale(" + num(kFigureScale) + ") translate(0 " + num(-kSeatY) + ")");
    return document(b.x, b.y, b.w, b.h, b.w, b.h, defs, content);
}

struct PoseDrawing {
    std::string name;
    Pose pose;
    int facing;
};

// Single source of a cat's poses, for both poseNames and generateAll. Without its own sides a cat
// gets only left-facing side views; with idle that makes 4 drawings, or 6 with its own sides, and
// a special prop adds one.
std::vector<PoseDrawing> poseDrawings(const CatTraits& c) {
    std::vector<PoseDrawing> drawings;
    if (c.ownSides) {
        drawings = {{"front_work", Pose::FrontWork, 0},
                    {"side_work_L", Pose::SideWork, -1},
                    {"side_work_R", Pose::SideWork, 1},
                    {"side_playing_L", Pose::SidePlaying, -1},
                    {"side_playing_R", Pose::SidePlaying, 1}};
    } else {
        drawings = {{"front_work", Pose::FrontWork, 0},
                    {"side_work", Pose::SideWork, -1},
                    {"side_playing", Pose::SidePlaying, -1}};
    }
    // The collection book's figures.
    drawings.push_back({"idle", Pose::Idle, 0});
    if (!c.special.empty()) {
        drawings.push_back({"special", Pose::Special, 0});
    }
    return drawings;
}

// Rounds to two decimals, so 12.3456 is stored as 12.35 and the manifest stays short.
nlohmann::json pair(double a, double b) {
    return nlohmann::json::array({std::round(a * 100) / 100, std::round(b * 100) / 100});
}

}  // namespace

std::string animationRoute(const std::string& kind, int number) {
    // Numbers below 1 count as 1, so 0 gives the route ending in "01".
    return "Animation/" + kind + "/0" + std::to_string(number < 1 ? 1 : number);
}

std::vector<std::string> poseNames(const CatTraits& cat) {
    std::vector<std::string> names;
    for (const PoseDrawing& p : poseDrawings(cat)) {
        names.push_back(p.name);
    }
    return names;
}

bool generateAll(const TraitSheet& sheet, std::vector<GeneratedFile>& out, std::string& error) {
    out.clear();
    nlohmann::json figures = nlohmann::json::object();
    for (const CatTraits& cat : sheet.cats) {
        // Stops at the first cat with a bad item. By then out may hold the pictures of earlier
        // cats but no manifest, so a caller should use out only when the result is true.
        if (!checkItems(cat, error)) {
            return false;
        }
        Look look = makeLook(cat);
        out.push_back({"Cat/face/" + cat.face + ".svg", faceDoc(look)});
        out.push_back({"Cat/portrait/" + cat.portrait + ".svg", portraitDoc(look)});
        out.push_back(
            {"Cat/avatar/" + cat.kind + std::to_string(cat.number) + ".svg", avatarDoc(look)});
        std::string route = animationRoute(cat.kind, cat.number);
        for (const PoseDrawing& pd : poseDrawings(cat)) {
            std::vector<FigurePart> parts = drawFigure(look, pd.pose, pd.facing);
            std::string whole, wholeDefs;
            nlohmann::json list = nlohmann::json::array();
            for (const FigurePart& p : parts) {
                // Parts are joined in the order drawFigure returns them, which is therefore the
                // paint order of the whole figure and also the order of the manifest's list.
                whole += p.markup;
                wholeDefs += p.defs;
                std::string sprite = route + "/" + pd.name + "/" + p.name;
                out.push_back({sprite + ".svg", figureDoc(p.box, p.markup, p.defs)});
                Box b = toSvg(p.box);
                nlohmann::json entry = {
                    {"name", p.name},
                    {"sprite", sprite},
                    {"center", pair(b.x + b.w / 2, b.y + b.h / 2)},
                    {"size", pair(b.w, b.h)},
                    {"pivot", pair(p.pivotX * kFigureScale, (p.pivotY - kSeatY) * kFigureScale)},
                    {"motion", p.motion}};
                // The blink sprite shares the part's box and defs, so it can take the part's place
                // without being moved.
                if (!p.blink.empty()) {
                    // Shown instead of the head for a moment now and then.
                    out.push_back({sprite + "_blink.svg", figureDoc(p.box, p.blink, p.defs)});
                    entry["blink"] = sprite + "_blink";
                }
                list.push_back(std::move(entry));
            }
            out.push_back(
                {route + "/" + pd.name + ".svg", figureDoc(kFigureBox, whole, wholeDefs)});
            Box fb = toSvg(kFigureBox);
            // Keyed by route and pose, so two cats with the same kind and number would overwrite
            // each other's entry.
            figures[route + "/" + pd.name] = {{"size", pair(fb.w, fb.h)}, {"parts", list}};
        }
    }
    out.push_back({"Cat/face/cat-face-empty.svg", emptyFaceDoc()});
    // The same placeholder is written under a second path, at the top of the sprites folder.
    out.push_back({"cat-face-empty.svg", emptyFaceDoc()});
    nlohmann::json manifest = {
        {"about",
         "Cat figures: each part is a sprite placed by its centre, in SVG units of the figure "
         "(100 = one world unit, y down, (0, 0) = the seat point); rotate about pivot."},
        {"unitsPerWorldUnit", 100},
        {"figures", figures}};
    // Added after the loop, once figures holds every cat; dump() without an indent writes it all
    // on one line.
    out.push_back({"Animation/figures.json", manifest.dump() + "\n"});
    return true;
}

}  // namespace catcorp::artgen
