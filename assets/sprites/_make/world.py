"""The world: five office buildings (exterior, map, window fronts, floor interiors with desks),
the level-up poster and the construction site.

One world unit is 100 SVG units. Floor k of building b is a 300 x 111 box centred at
(Fb, Yk) = (Xb - 0.1, -7.50 + 1.11 k); a world point maps into it with
sx = (x - Fb) * 100 + 150 and sy = 55.5 - (y - Yk) * 100.
"""
import math
import random

from svg import *  # noqa: F401,F403
from seats import SEATS

BUILDINGS = ["main", "jungle", "sea", "forest", "space"]
XB = {"main": 0.0, "jungle": 29.7, "sea": 59.7, "forest": 89.7, "space": 119.7}
FLOOR_W, FLOOR_H = 300, 111
WALK = 100  # the walking floor inside a floor box

THEMES = {
    "main": dict(wall="#FFF1DC", wall2="#FBE4C6", trim="#E8B98C", boards="#DDA878", boards2="#C98F5E",
                 slab="#B97F55", facade="#FFE3C2", facade2="#F6CFA3", roof=CORAL, roof2=CORAL_LIP,
                 glass="#FFF3C4", frame="#FFFBF4", plush=PEACH, accent=CORAL, view="plain"),
    "jungle": dict(wall="#E6F2D6", wall2="#D0E7BA", trim="#9CC47E", boards="#C2925E", boards2="#A27547",
                   slab="#7E5A39", facade="#D5A773", facade2="#BE8D58", roof=SAGE, roof2="#4F9570",
                   glass="#FFF1BD", frame="#F4E3C4", plush=BUTTER, accent="#F08A5D", view="jungle"),
    "sea": dict(wall="#E0F3F8", wall2="#C8E8F1", trim="#7DBEE3", boards="#F2DCAE", boards2="#E2C38A",
                slab="#5C9FCB", facade="#F7FBFC", facade2="#D6ECF6", roof=OCEAN, roof2="#3F7FB0",
                glass="#FFF6CF", frame="#FFFFFF", plush="#FFB3B3", accent="#FF8C7A", view="sea"),
    "forest": dict(wall="#E5ECE6", wall2="#D3DED6", trim="#93A897", boards="#A9835F", boards2="#8B6847",
                   slab="#6B5038", facade="#B58C63", facade2="#9A7450", roof="#557E66", roof2="#3F6250",
                   glass="#FFEBB0", frame="#EFE4D2", plush="#C9B6F2", accent="#E9A15B", view="forest"),
    "space": dict(wall="#48427E", wall2="#5A53A0", trim="#9A90E0", boards="#6D67A8", boards2="#5B5594",
                  slab="#302B5E", facade="#E2DEF4", facade2="#C4BDE8", roof="#A98BF5", roof2="#7F62D8",
                  glass="#D9F4FF", frame="#F3F0FF", plush="#7FD6E8", accent="#FF9EC7", view="space"),
}


def floor_centre(b, k):
    return XB[b] - 0.1, -7.50 + 1.11 * k


def to_svg(b, k, x, y):
    fx, fy = floor_centre(b, k)
    return (x - fx) * 100 + 150, 55.5 - (y - fy) * 100


# ---------------------------------------------------------------- desks

def chair(t, side, fy):
    """An office chair under a seated cat; side is 0 for a front desk, else the chair back's
    side (1: back on the right, -1: on the left)."""
    c = t["accent"]
    out = []
    if side == 0:
        out.append(rect(-17, -18, 34, 34, 12, fill=c, stroke=shade(c, -0.25), stroke_width=2))
        out.append(rect(-12, -13, 24, 8, 4, fill=PAPER, fill_opacity=0.35))
    else:
        bx = 16 if side > 0 else -24
        out.append(rect(bx, -6, 8, 40, 4, fill=c, stroke=shade(c, -0.25), stroke_width=2))
    out += [
        rect(-3, 36, 6, fy - 44, 2, fill="#8C8C96"),
        path(f"M-16,{f(fy - 6)} L0,{f(fy - 10)} L16,{f(fy - 6)}", fill="none", stroke="#8C8C96", stroke_width=4,
             stroke_linecap="round"),
        circle(-16, fy - 3, 3, fill="#5E5E68"), circle(16, fy - 3, 3, fill="#5E5E68"),
        rect(-21, 30, 42, 9, 4.5, fill=c, stroke=shade(c, -0.25), stroke_width=2),
    ]
    return out


DESK_WOOD = "#DDAE7E"


def desk_top_and_panel(t, bottom):
    wood = DESK_WOOD
    return [
        rect(-27, 19, 54, bottom - 19, 3, fill=shade(wood, -0.08), stroke=shade(wood, -0.35), stroke_width=1.5),
        rect(-22, 24, 44, 10, 2, fill=shade(wood, -0.16)),
        circle(0, 29, 1.8, fill=shade(wood, 0.4)),
        rect(-32, 13, 64, 7, 3, fill=shade(wood, 0.18), stroke=shade(wood, -0.35), stroke_width=1.5),
        # laptop seen from behind, with a paw on its lid
        rect(-15, 0, 30, 14, 3, fill="#D9DDE6", stroke="#9AA0AE", stroke_width=1.5),
        ellipse(0, 8, 3.2, 2.6, fill="#B6BCCB"), circle(-3.4, 4.6, 1.2, fill="#B6BCCB"),
        circle(0, 3.6, 1.2, fill="#B6BCCB"), circle(3.4, 4.6, 1.2, fill="#B6BCCB"),
        # a mug
        rect(19, 5, 8, 8, 2, fill=PAPER, stroke=shade(t["accent"], -0.2), stroke_width=1.5),
        path("M27,7 q4,2 0,5", fill="none", stroke=shade(t["accent"], -0.2), stroke_width=1.5),
    ]


def front_desk(t, fy):
    """Pose 1: the cat sits behind the desk, facing us. Drawn around the seat point (0, 0);
    fy is how far below the seat the walking floor is."""
    return chair(t, 0, fy) + desk_top_and_panel(t, fy)


def side_desk(t, fy):
    """Pose 2: the cat faces left, working at a desk on its left. Pose 4 is this, mirrored."""
    wood = DESK_WOOD
    out = chair(t, 1, fy)
    out += [
        rect(-60, 14, 4, fy - 14, 1.5, fill=shade(wood, -0.25)),
        rect(-24, 14, 4, fy - 14, 1.5, fill=shade(wood, -0.25)),
        rect(-64, 9, 50, 6, 3, fill=shade(wood, 0.18), stroke=shade(wood, -0.35), stroke_width=1.5),
        # monitor in three-quarter view, glowing towards the cat
        rect(-47, 2, 8, 8, 1, fill="#8C8C96"),
        rect(-58, -26, 22, 28, 4, fill="#5E5E68"),
        rect(-54, -23, 17, 22, 3, fill="#CDEBFA"),
        line(-51, -17, -42, -17, stroke=OCEAN, stroke_width=2), line(-51, -12, -44, -12, stroke=OCEAN, stroke_width=2),
        line(-51, -7, -46, -7, stroke=t["accent"], stroke_width=2),
        # keyboard and a small plant
        rect(-34, 6, 16, 4, 1.5, fill="#E6E8EE", stroke="#9AA0AE", stroke_width=1),
        rect(-63, 1, 6, 8, 1.5, fill=t["accent"]),
        ellipse(-62, -1, 4, 3, fill=SAGE), ellipse(-58, -3, 3, 3, fill=MINT),
    ]
    return out


def play_corner(t, fy):
    """Pose 3: the cat plays facing left on a cat tower; pose 5 is this, mirrored."""
    p = t["plush"]
    out = [
        # scratching post wrapped in rope
        rect(-7, 38, 14, fy - 42, 3, fill="#E9D2A6", stroke="#C9A978", stroke_width=1.5),
    ]
    for yy in range(42, int(fy) - 6, 7):
        out.append(line(-6, yy, 6, yy + 3, stroke="#C9A978", stroke_width=1.5))
    out += [
        ellipse(0, fy - 3, 30, 5, fill=shade(p, -0.2)),
        rect(-28, fy - 9, 56, 8, 4, fill=p, stroke=shade(p, -0.3), stroke_width=1.5),
        # the plush platform the cat sits on
        rect(-32, 32, 64, 11, 5.5, fill=p, stroke=shade(p, -0.3), stroke_width=1.5),
        rect(-26, 34, 30, 3, 1.5, fill=PAPER, fill_opacity=0.45),
        # a dangling toy on the left, the side the cat faces
        line(-29, 43, -33, fy - 30, stroke=INK, stroke_width=1, stroke_opacity=0.6),
        circle(-33, fy - 27, 4, fill=t["accent"]),
        path(f"M-35,{f(fy - 30)} l-3,-3 M-31,{f(fy - 30)} l3,-3", stroke=t["accent"], stroke_width=1.5, fill="none"),
        # yarn ball on the floor
        circle(-46, fy - 8, 8, fill=CORAL if t["accent"] != CORAL else LILAC),
        path(f"M-52,{f(fy - 12)} Q-46,{f(fy - 4)} -40,{f(fy - 12)} M-53,{f(fy - 7)} Q-46,{f(fy - 14)} -39,{f(fy - 5)}",
             fill="none", stroke=PAPER, stroke_width=1.5, stroke_opacity=0.7),
        path(f"M-38,{f(fy - 5)} q8,4 16,2", fill="none", stroke=CORAL if t["accent"] != CORAL else LILAC, stroke_width=1.5),
    ]
    return out


def desk_for(t, pose, fy):
    if pose == 1:
        return front_desk(t, fy), False
    if pose == 2:
        return side_desk(t, fy), False
    if pose == 4:
        return side_desk(t, fy), True
    if pose == 3:
        return play_corner(t, fy), False
    return play_corner(t, fy), True


def place(sx, sy, parts, mirror):
    s = f"translate({f(sx)},{f(sy)})" + (" scale(-1,1)" if mirror else "")
    return f'<g transform="{s}">' + "".join(parts) + "</g>"


# ---------------------------------------------------------------- room pieces

# The colour of each view's sky (the glass around a round window's view).
VIEW_SKY = {"plain": "#BFE6F7", "jungle": "#CDEFD9", "sea": "#9FD8F2", "forest": "#DCE6E4"}


def view_scene(view, x, y, w, h, rnd):
    """What a room window shows of the building's surroundings."""
    out = []
    # Everything stays inside the glass (x, y, w, h): the renderer has no clipping, so the
    # bushes are hills and corner leaves whose curves bend inside the pane.
    def hill(x0, x1, top, fill):
        return path(f"M{f(x + w * x0)},{f(y + h)} Q{f(x + w * (x0 + x1) / 2)},{f(y + h * top)} "
                    f"{f(x + w * x1)},{f(y + h)} Z", fill=fill)

    if view == "plain":
        out += [rect(x, y, w, h, 0, fill="#BFE6F7"),
                ellipse(x + w * 0.3, y + h * 0.35, w * 0.18, h * 0.1, fill=PAPER),
                ellipse(x + w * 0.42, y + h * 0.3, w * 0.14, h * 0.12, fill=PAPER),
                hill(0.0, 0.75, 0.3, MINT),
                hill(0.4, 1.0, 0.35, SAGE)]
    elif view == "jungle":
        out += [rect(x, y, w, h, 0, fill="#CDEFD9"),
                path(f"M{f(x)},{f(y)} L{f(x + w * 0.4)},{f(y)} Q{f(x + w * 0.3)},{f(y + h * 0.4)} "
                     f"{f(x)},{f(y + h * 0.45)} Z", fill=SAGE),
                path(f"M{f(x + w)},{f(y + h * 0.35)} Q{f(x + w * 0.6)},{f(y + h * 0.7)} {f(x + w)},{f(y + h)} Z",
                     fill="#4F9570"),
                hill(0.05, 0.75, 0.5, "#7CC39A"),
                line(x + w * 0.6, y, x + w * 0.62, y + h * 0.55, stroke="#4F9570", stroke_width=1.5),
                ellipse(x + w * 0.62, y + h * 0.6, 2.5, 4, fill="#4F9570")]
    elif view == "sea":
        out += [rect(x, y, w, h, 0, fill="#9FD8F2"), rect(x, y + h * 0.55, w, h * 0.45, 0, fill=OCEAN),
                path(f"M{f(x)},{f(y + h * 0.55)} q{f(w / 8)},{f(-3)} {f(w / 4)},0 t{f(w / 4)},0 t{f(w / 4)},0 t{f(w / 4)},0",
                     fill="none", stroke=PAPER, stroke_width=1.5),
                circle(x + w * 0.3, y + h * 0.78, 2, fill=PAPER, fill_opacity=0.7),
                circle(x + w * 0.36, y + h * 0.66, 1.4, fill=PAPER, fill_opacity=0.7),
                path(f"M{f(x + w * 0.6)},{f(y + h * 0.8)} q6,-5 12,0 q-6,5 -12,0 z", fill=BUTTER)]
    elif view == "forest":
        out += [rect(x, y, w, h, 0, fill="#DCE6E4")]
        for i, (px, hh, c) in enumerate([(0.15, 0.8, "#A9BDB4"), (0.5, 0.95, "#8FA89C"), (0.85, 0.75, "#A9BDB4")]):
            cx = x + w * px
            out.append(poly([(cx, y + h * (1 - hh)), (cx - w * 0.2, y + h), (cx + w * 0.2, y + h)], fill=c))
        out.append(rect(x, y + h * 0.6, w, h * 0.18, 0, fill=PAPER, fill_opacity=0.55))
    else:
        out += [rect(x, y, w, h, 0, fill="#231F4F")]
        for _ in range(6):
            out.append(circle(x + rnd.uniform(2, w - 2), y + rnd.uniform(2, h - 2), rnd.uniform(0.6, 1.4), fill=PAPER))
        out.append(circle(x + w * 0.7, y + h * 0.62, min(w, h) * 0.2, fill="#FFB38A"))
        out.append(ellipse(x + w * 0.7, y + h * 0.62, min(w, h) * 0.34, min(w, h) * 0.07, fill="none", stroke="#FFE3C2",
                           stroke_width=1.2))
    return out


def room_window(t, x, y, w, h, rnd, round_=False):
    out = []
    if round_:
        r = min(w, h) / 2
        cx, cy = x + w / 2, y + h / 2
        out.append(circle(cx, cy, r + 3, fill=t["trim"]))
        out.append(circle(cx, cy, r, fill=VIEW_SKY.get(t["view"], "#231F4F")))
        # the view in the square inside the glass: a view drawn in the square around it would
        # show its corners outside the round frame
        s = r * 2 ** 0.5
        out += [g(*view_scene(t["view"], cx - s / 2, cy - s / 2, s, s, rnd))]
        out.append(circle(cx, cy, r, fill="none", stroke=t["frame"], stroke_width=2.5))
        out.append(path(f"M{f(cx - r * 0.55)},{f(cy - r * 0.2)} A{f(r * 0.6)},{f(r * 0.6)} 0 0 1 {f(cx - r * 0.1)},{f(cy - r * 0.6)}",
                        fill="none", stroke=PAPER, stroke_width=2, stroke_linecap="round", stroke_opacity=0.8))
        return out
    out.append(rect(x - 3, y - 3, w + 6, h + 6, 4, fill=t["trim"]))
    out += view_scene(t["view"], x, y, w, h, rnd)
    out.append(rect(x, y, w, h, 2, fill="none", stroke=t["frame"], stroke_width=2.5))
    out.append(line(x + w / 2, y, x + w / 2, y + h, stroke=t["frame"], stroke_width=2))
    out.append(line(x + 4, y + h * 0.35, x + w * 0.3, y + 4, stroke=PAPER, stroke_width=1.5, stroke_opacity=0.7))
    # curtains tied to the sides
    out.append(path(f"M{f(x - 2)},{f(y - 3)} Q{f(x + 8)},{f(y + h * 0.5)} {f(x - 2)},{f(y + h)} Z", fill=t["accent"], fill_opacity=0.85))
    out.append(path(f"M{f(x + w + 2)},{f(y - 3)} Q{f(x + w - 8)},{f(y + h * 0.5)} {f(x + w + 2)},{f(y + h)} Z", fill=t["accent"],
                    fill_opacity=0.85))
    out.append(rect(x - 5, y + h + 1, w + 10, 4, 2, fill=t["frame"]))
    return out


def wall_pattern(t, b):
    out = []
    if b == "main":
        for x in range(10, 300, 22):
            out.append(rect(x, 6, 8, WALK - 22, 4, fill=t["wall2"]))
    elif b == "jungle":
        for i, x in enumerate(range(14, 300, 34)):
            for y in (22, 58):
                yy = y + (i % 2) * 16
                out.append(tr(x, yy, path("M0,6 Q-5,0 0,-7 Q5,0 0,6 Z", fill=t["wall2"]), rot=25 if i % 2 else -25))
    elif b == "sea":
        for y in (20, 48, 76):
            out.append(path("M0," + f(y) + "".join(f" q7.5,-5 15,0 t15,0" for _ in range(20)), fill="none", stroke=t["wall2"],
                            stroke_width=3))
    elif b == "forest":
        for x in range(0, 300, 30):
            out.append(line(x, 6, x, WALK - 14, stroke=t["wall2"], stroke_width=2))
    else:
        rnd = random.Random(7)
        for _ in range(26):
            out.append(star(rnd.uniform(8, 292), rnd.uniform(10, 80), 2.6, 1.1, fill=t["wall2"]))
    return out


def wall_deco(t, b, k, seats_sx, rnd):
    """Pictures, clocks, shelves and lamps, kept away from the desks where cats sit."""
    out = []
    # candidate spots along the wall; skip those in front of which a cat sits
    spots = [x for x in range(26, 280, 8) if all(abs(x - s) > 34 for s in seats_sx)]
    choices = []
    for x in spots:
        if all(abs(x - c) > 40 for c in choices):
            choices.append(x)
    kinds = ["window", "clock", "frame", "shelf", "window", "plant", "themed", "themed"]
    rnd.shuffle(kinds)
    round_win = b in ("sea", "space")
    for i, x in enumerate(choices[:3]):
        kind = kinds[i]
        if kind == "window":
            if round_win:
                out += room_window(t, x - 15, 14, 30, 30, rnd, round_=True)
            else:
                out += room_window(t, x - 16, 13, 32, 30, rnd)
        elif kind == "clock":
            out += [circle(x, 24, 11, fill=PAPER, stroke=t["trim"], stroke_width=3),
                    line(x, 24, x, 17, stroke=INK, stroke_width=1.8), line(x, 24, x + 5, 26, stroke=INK, stroke_width=1.8),
                    path(f"M{f(x - 7)},{f(15)} l-3,-4 l5,1 z M{f(x + 7)},{f(15)} l3,-4 l-5,1 z", fill=t["trim"])]
        elif kind == "frame":
            out += [rect(x - 13, 12, 26, 22, 3, fill=t["trim"]), rect(x - 10, 15, 20, 16, 2, fill=PAPER)]
            out += [ellipse(x, 26, 5, 3.6, fill=t["accent"]), circle(x - 5, 21.5, 1.8, fill=t["accent"]),
                    circle(x - 1.8, 19.5, 1.8, fill=t["accent"]), circle(x + 1.8, 19.5, 1.8, fill=t["accent"]),
                    circle(x + 5, 21.5, 1.8, fill=t["accent"])]
        elif kind == "themed":
            out += themed_deco(b, t, x)
        elif kind == "shelf":
            out += [rect(x - 18, 30, 36, 4, 2, fill=shade(t["boards"], -0.1))]
            bx = x - 15
            for j, c in enumerate([CORAL, MINT, BUTTER, OCEAN, LILAC]):
                hh = 12 + (j * 7) % 5
                out.append(rect(bx, 30 - hh, 5, hh, 1, fill=c))
                bx += 6
        else:
            out += [rect(x - 6, 80, 12, 14, 3, fill=t["accent"]), rect(x - 7, 78, 14, 4, 2, fill=shade(t["accent"], -0.15)),
                    ellipse(x - 5, 70, 6, 10, fill=SAGE, transform=f"rotate(-20,{f(x - 5)},70)"),
                    ellipse(x + 5, 70, 6, 10, fill=MINT, transform=f"rotate(20,{f(x + 5)},70)"),
                    ellipse(x, 66, 5, 11, fill=SAGE)]
    # ceiling lamps between the desks
    for x in choices[3:5]:
        out += [line(x, 6, x, 14, stroke=INK, stroke_opacity=0.5, stroke_width=1),
                path(f"M{f(x - 8)},{f(20)} Q{f(x)},{f(8)} {f(x + 8)},{f(20)} Z", fill=t["accent"]),
                ellipse(x, 21, 3, 1.6, fill=BUTTER)]
    return out


def themed_deco(b, t, x):
    """One wall piece that belongs to the building's surroundings."""
    if b == "main":  # a cork board with notes
        return [rect(x - 16, 12, 32, 24, 3, fill="#D9B07A", stroke="#B98A5E", stroke_width=2),
                rect(x - 12, 15, 10, 9, 1, fill=BUTTER), rect(x + 1, 17, 11, 8, 1, fill=BLUSH), rect(x - 6, 26, 12, 7, 1, fill=SKY),
                circle(x - 7, 16, 1.5, fill=CORAL), circle(x + 6, 18, 1.5, fill=OCEAN)]
    if b == "jungle":  # a hanging plant from the ceiling
        return [line(x, 6, x, 16, stroke="#A27547", stroke_width=1.2),
                path(f"M{f(x - 8)},{f(16)} L{f(x + 8)},{f(16)} L{f(x + 6)},{f(26)} L{f(x - 6)},{f(26)} Z", fill="#E9A15B"),
                path(f"M{f(x - 6)},{f(24)} Q{f(x - 14)},{f(34)} {f(x - 10)},{f(46)}", fill="none", stroke=SAGE, stroke_width=2),
                path(f"M{f(x + 6)},{f(24)} Q{f(x + 12)},{f(36)} {f(x + 8)},{f(50)}", fill="none", stroke=SAGE, stroke_width=2),
                ellipse(x - 11, 36, 4, 2.4, fill=MINT), ellipse(x + 10, 40, 4, 2.4, fill=MINT), ellipse(x - 9, 46, 3.5, 2, fill=SAGE),
                ellipse(x + 8, 49, 3.5, 2, fill=SAGE), ellipse(x, 14, 9, 4, fill=SAGE)]
    if b == "sea":  # a little aquarium on the wall
        return [rect(x - 17, 12, 34, 24, 4, fill="#BFE6F7", stroke=t["trim"], stroke_width=2.5),
                rect(x - 15, 30, 30, 4, 1, fill="#F2DCAE"),
                path(f"M{f(x - 8)},{f(22)} q5,-4 10,0 q-5,4 -10,0 Z", fill=CORAL), poly([(x + 1, 22), (x + 5, 19), (x + 5, 25)], fill=CORAL),
                path(f"M{f(x + 6)},{f(28)} q3,-3 6,0 q-3,3 -6,0 Z", fill=BUTTER),
                circle(x - 10, 17, 1.3, fill=PAPER), circle(x - 12, 14.5, 1, fill=PAPER),
                path(f"M{f(x + 12)},{f(30)} q-2,-6 1,-10", fill="none", stroke=SAGE, stroke_width=1.5)]
    if b == "forest":  # a birdhouse
        return [poly([(x - 14, 20), (x, 9), (x + 14, 20)], fill=t["roof"] if "roof" in t else SAGE, stroke=shade(SAGE, -0.3), stroke_width=1.5,
                     stroke_linejoin="round"),
                rect(x - 10, 19, 20, 18, 2, fill="#C98E5F"), circle(x, 27, 3.5, fill="#5E4A38"), rect(x - 5, 33, 10, 2, 1, fill="#8A5A44"),
                circle(x + 9, 16, 3, fill=BUTTER), poly([(x + 12, 16), (x + 15, 17), (x + 12, 18)], fill=HONEY)]
    # space: a framed planet poster
    return [rect(x - 13, 11, 26, 26, 3, fill="#231F4F", stroke=t["trim"], stroke_width=2),
            circle(x, 24, 7, fill="#FFB38A"), ellipse(x, 24, 12, 3, fill="none", stroke="#FFE3A0", stroke_width=1.5),
            circle(x - 8, 15, 0.9, fill=PAPER), circle(x + 9, 31, 0.9, fill=PAPER), circle(x + 7, 14, 0.7, fill=PAPER)]


def interior(b, k):
    t = THEMES[b]
    floor_no = 6 * BUILDINGS.index(b) + k + 1
    rnd = random.Random(floor_no * 31)
    seats = [(to_svg(b, k, x, y), pose) for x, y, pose in SEATS[floor_no]]
    out = [
        rect(0, 0, FLOOR_W, FLOOR_H, 0, fill=t["wall"]),
    ]
    out += wall_pattern(t, b)
    # ceiling and side pillars
    out += [rect(0, 0, FLOOR_W, 6, 0, fill=t["trim"]), rect(0, 6, FLOOR_W, 2, 0, fill=shade(t["trim"], -0.15), fill_opacity=0.6)]
    out += wall_deco(t, b, k, [s[0][0] for s in seats], rnd)
    # skirting, floor boards and the slab
    out += [
        rect(0, WALK - 14, FLOOR_W, 4, 0, fill=shade(t["wall"], -0.08)),
        rect(0, WALK - 10, FLOOR_W, 10, 0, fill=t["boards"]),
    ]
    for x in range(18, 300, 36):
        out.append(line(x + (k % 2) * 12, WALK - 10, x + (k % 2) * 12, WALK, stroke=t["boards2"], stroke_width=1.2))
    out += [
        ellipse(150, WALK - 5, 110, 3.5, fill=t["accent"], fill_opacity=0.25),
        rect(0, WALK, FLOOR_W, FLOOR_H - WALK, 0, fill=t["slab"]),
        rect(0, WALK, FLOOR_W, 2, 0, fill=shade(t["slab"], -0.25)),
        rect(0, 0, 5, FLOOR_H, 0, fill=shade(t["trim"], -0.1)),
        rect(FLOOR_W - 5, 0, 5, FLOOR_H, 0, fill=shade(t["trim"], -0.1)),
    ]
    # the three desks, each at its seat
    for (sx, sy), pose in seats:
        parts, mirror = desk_for(t, pose, WALK - sy)
        out.append(place(sx, sy, parts, mirror))
    return out


def desk_front_overlay():
    """The front part of a pose-1 desk, for drawing above the seated cat: 70 x 50 around
    (seat x, seat y - 0.2)."""
    t = THEMES["main"]
    return [place(35, 5, desk_top_and_panel(t, 45), False)]


# ---------------------------------------------------------------- window fronts and poster

def window_front(b, k):
    t = THEMES[b]
    rnd = random.Random(100 + k * 7 + BUILDINGS.index(b))
    out = [rect(0, 0, FLOOR_W, FLOOR_H, 0, fill=t["facade"])]
    # facade texture
    if b == "main":
        for row, y in enumerate(range(8, 98, 14)):
            for x in range(-20 + (row % 2) * 18, 300, 36):
                out.append(rect(x + 2, y, 32, 11, 3, fill=t["facade2"], fill_opacity=0.55))
    elif b in ("jungle", "forest"):
        for y in range(0, 100, 16):
            out.append(rect(0, y + 13, FLOOR_W, 3, 1.5, fill=t["facade2"]))
            out.append(circle(8, y + 8, 2, fill=t["facade2"]))
            out.append(circle(292, y + 8, 2, fill=t["facade2"]))
    elif b == "sea":
        out.append(rect(0, 84, FLOOR_W, 8, 0, fill=t["facade2"]))
        out.append(rect(0, 4, FLOOR_W, 5, 0, fill=t["facade2"]))
    else:
        for x in range(0, 300, 50):
            out.append(rect(x + 1, 2, 48, 96, 6, fill="none", stroke=t["facade2"], stroke_width=2))
            for y in (8, 92):
                out.append(circle(x + 6, y, 1.6, fill=t["facade2"]))
                out.append(circle(x + 44, y, 1.6, fill=t["facade2"]))
    centres = [55, 145, 235]
    for i, cx in enumerate(centres):
        lit = rnd.random() < 0.8
        glass = t["glass"] if lit else shade(t["glass"], -0.18)
        if b in ("sea", "space"):
            r = 30
            cy = 50
            out += [circle(cx, cy + 3, r + 6, fill=INK, fill_opacity=0.12),
                    circle(cx, cy, r + 6, fill=t["frame"], stroke=t["roof2"], stroke_width=3),
                    circle(cx, cy, r, fill=glass)]
            if lit and rnd.random() < 0.6:
                out += cat_silhouette(cx + rnd.uniform(-8, 8), cy + r - 2, t)
            out += [path(f"M{cx - 18},{cy - 8} A20,20 0 0 1 {cx - 6},{cy - 20}", fill="none", stroke=PAPER, stroke_width=4,
                         stroke_linecap="round", stroke_opacity=0.9),
                    circle(cx, cy, r, fill="none", stroke=t["roof2"], stroke_width=2)]
            if b == "space":
                out += [circle(cx, cy - r - 3, 2.5, fill=t["accent"])]
            continue
        x, y, w, h = cx - 34, 16, 68, 64
        out += [rect(x - 2, y + 4, w + 4, h, 8, fill=INK, fill_opacity=0.12),
                rect(x - 4, y - 4, w + 8, h + 8, 9, fill=t["frame"]),
                rect(x, y, w, h, 6, fill=glass)]
        if lit and rnd.random() < 0.6:
            out += cat_silhouette(cx + rnd.uniform(-14, 14), y + h, t)
        # curtains
        out += [path(f"M{x},{y} L{x + 18},{y} Q{x + 10},{y + 30} {x + 14},{y + h} L{x},{y + h} Z", fill=t["accent"], fill_opacity=0.8),
                path(f"M{x + w},{y} L{x + w - 18},{y} Q{x + w - 10},{y + 30} {x + w - 14},{y + h} L{x + w},{y + h} Z", fill=t["accent"],
                     fill_opacity=0.8),
                rect(x - 2, y - 2, w + 4, 8, 3, fill=t["roof"]),
                line(x + 22, y + 14, x + 36, y + 6, stroke=PAPER, stroke_width=3.5, stroke_opacity=0.8),
                line(x + 26, y + 22, x + 44, y + 10, stroke=PAPER, stroke_width=2.5, stroke_opacity=0.6)]
        # sill: a flower box (main), leaves (jungle) or a plank (forest)
        if b == "main":
            out += [rect(x - 6, y + h + 4, w + 12, 10, 4, fill=t["roof"])]
            for j in range(5):
                fx = x + 4 + j * 15
                out += [circle(fx, y + h + 2, 4.5, fill=[BUTTER, PAPER, BLUSH, BUTTER, PAPER][j]), circle(fx, y + h + 2, 1.8, fill=HONEY)]
        elif b == "jungle":
            out += [rect(x - 6, y + h + 4, w + 12, 7, 3, fill="#A27547")]
            for j in range(4):
                out.append(ellipse(x + 6 + j * 19, y + h + 2, 8, 4, fill=SAGE if j % 2 else MINT,
                                   transform=f"rotate({-20 + j * 13},{x + 6 + j * 19},{y + h + 2})"))
        else:
            out += [rect(x - 6, y + h + 4, w + 12, 7, 3, fill=shade(t["facade2"], -0.2))]
    out += [rect(0, WALK, FLOOR_W, FLOOR_H - WALK, 0, fill=t["slab"]), rect(0, WALK, FLOOR_W, 3, 0, fill=shade(t["slab"], 0.2))]
    # hanging vines on the jungle facade
    if b == "jungle":
        for vx in (100, 190, 280):
            vl = 20 + (k * 13 + vx) % 40
            out.append(path(f"M{vx},0 Q{vx + 6},{vl / 2} {vx},{vl}", fill="none", stroke="#4F9570", stroke_width=2.5))
            for j in range(3):
                yy = vl * (j + 1) / 4
                out.append(ellipse(vx + 4, yy, 5, 2.5, fill=SAGE, transform=f"rotate(30,{vx + 4},{f(yy)})"))
    return out


def cat_silhouette(cx, bottom, t):
    """A cat sitting behind the glass, seen as a soft shadow with ears."""
    c = shade(t["glass"], -0.35)
    return [ellipse(cx, bottom - 12, 14, 13, fill=c),
            circle(cx, bottom - 30, 11, fill=c),
            poly([(cx - 10, bottom - 36), (cx - 9, bottom - 47), (cx - 2, bottom - 39)], fill=c, stroke=c, stroke_width=2,
                 stroke_linejoin="round"),
            poly([(cx + 10, bottom - 36), (cx + 9, bottom - 47), (cx + 2, bottom - 39)], fill=c, stroke=c, stroke_width=2,
                 stroke_linejoin="round"),
            path(f"M{f(cx + 12)},{f(bottom - 4)} Q{f(cx + 26)},{f(bottom - 6)} {f(cx + 22)},{f(bottom - 20)}", fill="none", stroke=c,
                 stroke_width=4, stroke_linecap="round")]


def poster():
    """The level-up poster on the window above the top floor: tap it to grow the company."""
    _, uw = word("UP", 0, 0, 14, PAPER, sw=4.2)
    return [
        rect(10, 12, 72, 74, 6, fill=INK, fill_opacity=0.18),
        rect(8, 6, 74, 76, 6, fill=PAPER, stroke=HONEY, stroke_width=3, transform="rotate(-3,45,44)"),
        g(
            rect(16, 14, 58, 60, 4, fill=BUTTER),
            path("M45,18 L62,36 L52,36 L52,50 L38,50 L38,36 L28,36 Z", fill=CORAL, stroke=CORAL_LIP, stroke_width=2.5,
                 stroke_linejoin="round"),
            tr(45 - uw / 2, 54, word("UP", 0, 0, 14, CORAL_LIP, sw=4.2)[0]),
            star(22, 22, 6, 2.6, fill=PAPER), star(68, 24, 4.5, 2, fill=PAPER),
            transform="rotate(-3,45,44)",
        ),
        rect(34, 2, 22, 9, 2, fill="#E9DCD2", fill_opacity=0.9, transform="rotate(-8,45,6)"),
        # the twinkle that invites a tap
        sparkle(80, 14, 8, fill=BUTTER, stroke=HONEY, stroke_width=1.2),
        sparkle(10, 76, 5, fill=BUTTER, stroke=HONEY, stroke_width=1),
    ]


# ---------------------------------------------------------------- exteriors

EXT_W, EXT_H = 360, 820
FLOOR_TOP = 94.5     # sy of the top floor's top edge
FLOOR_BOTTOM = 760.5  # sy of floor 1's bottom edge
GROUND = 765          # sy of the ground line (world y = -8.1)


def exterior(b):
    t = THEMES[b]
    out = []
    L, R = 30, 330
    # a plain facade behind the floors; the window fronts are drawn over it, so a floor that
    # shows no window still reads as wall
    out += [rect(L - 2, FLOOR_TOP, R - L + 4, FLOOR_BOTTOM - FLOOR_TOP, 0, fill=t["facade"])]
    for k in range(6):
        y = FLOOR_BOTTOM - 111 * k
        out += [rect(L - 2, y - 11, R - L + 4, 11, 0, fill=t["slab"]), rect(L - 2, y - 11, R - L + 4, 3, 0, fill=shade(t["slab"], 0.2))]
        for cx in (55, 145, 235):
            out.append(rect(L + cx - 30, y - 90, 60, 60, 8, fill=t["facade2"], fill_opacity=0.6))
    # side pillars
    out += [rect(14, FLOOR_TOP - 4, 18, FLOOR_BOTTOM - FLOOR_TOP + 10, 5, fill=t["facade2"]),
            rect(328, FLOOR_TOP - 4, 18, FLOOR_BOTTOM - FLOOR_TOP + 10, 5, fill=t["facade2"]),
            rect(14, FLOOR_TOP - 4, 6, FLOOR_BOTTOM - FLOOR_TOP + 10, 3, fill=PAPER, fill_opacity=0.3)]
    # foundation and steps
    out += [ellipse(180, GROUND + 14, 190, 16, fill=INK, fill_opacity=0.14),
            rect(8, FLOOR_BOTTOM - 1, 344, 22, 6, fill=shade(t["slab"], -0.1)),
            rect(130, FLOOR_BOTTOM + 14, 100, 10, 3, fill="#D8CFC6"), rect(120, FLOOR_BOTTOM + 22, 120, 10, 3, fill="#C9C0B6")]
    top = FLOOR_TOP
    if b == "main":
        out += [rect(4, top - 22, 352, 24, 8, fill=t["roof2"]),
                rect(4, top - 26, 352, 20, 8, fill=t["roof"]),
                path(f"M40,{top - 24} L180,{top - 90} L320,{top - 24} Z", fill=t["roof"], stroke=t["roof2"], stroke_width=5,
                     stroke_linejoin="round"),
                circle(180, top - 52, 18, fill=PAPER, stroke=t["roof2"], stroke_width=4)]
        out += cat_face_logo(180, top - 52, 12, INK)
        for x in range(24, 340, 22):
            out.append(circle(x, top - 6, 8, fill=t["roof"]))
        out += [rect(268, top - 80, 18, 40, 3, fill="#C98E5F"), rect(264, top - 84, 26, 8, 3, fill="#B97F55")]
    elif b == "jungle":
        out += [path(f"M-2,{top} Q90,{top - 40} 180,{top - 86} Q270,{top - 40} 362,{top} Z", fill=t["roof2"]),
                path(f"M10,{top - 4} Q90,{top - 40} 180,{top - 78} Q270,{top - 40} 350,{top - 4} Z", fill=t["roof"])]
        for i in range(9):
            x = 20 + i * 40
            out.append(ellipse(x, top - 8 - (40 - abs(x - 180) * 0.4) * 0.9, 26, 12, fill=[SAGE, MINT, "#4F9570"][i % 3],
                               transform=f"rotate({-25 + i * 6},{x},{f(top - 8)})"))
        out += [circle(180, top - 48, 16, fill=PAPER, stroke="#A27547", stroke_width=4)] + cat_face_logo(180, top - 48, 10, INK)
        for vx, vl in ((24, 220), (336, 300)):
            out.append(path(f"M{vx},{top} Q{vx + 14},{top + vl / 2} {vx},{top + vl}", fill="none", stroke="#4F9570", stroke_width=4))
            for j in range(7):
                yy = top + vl * (j + 1) / 8
                out.append(ellipse(vx + 6, yy, 9, 4.5, fill=SAGE if j % 2 else MINT, transform=f"rotate({30 if j % 2 else -30},{vx + 6},{f(yy)})"))
    elif b == "sea":
        out += [rect(4, top - 16, 352, 18, 6, fill=t["roof2"]),
                path(f"M20,{top - 14} L60,{top - 64} L300,{top - 64} L340,{top - 14} Z", fill=t["roof"]),
                rect(60, top - 72, 240, 12, 6, fill=t["roof2"]),
                rect(150, top - 110, 60, 42, 8, fill=PAPER, stroke=t["roof2"], stroke_width=4),
                path(f"M144,{top - 108} L180,{top - 134} L216,{top - 108} Z", fill=CORAL, stroke=CORAL_LIP, stroke_width=3,
                     stroke_linejoin="round"),
                rect(160, top - 100, 40, 22, 4, fill=BUTTER)]
        for x in range(40, 330, 30):
            out.append(rect(x, top - 58, 14, 36, 2, fill=PAPER, fill_opacity=0.35))
        # a lifebuoy on the side pillar
        out += [circle(337, 420, 16, fill=CORAL), circle(337, 420, 8, fill=t["facade"])]
        for a in (45, 135, 225, 315):
            out.append(tr(337, 420, rect(8, -3.5, 8, 7, 1, fill=PAPER), rot=a))
    elif b == "forest":
        out += [path(f"M-6,{top + 2} L180,{top - 110} L366,{top + 2} Z", fill=t["roof2"]),
                path(f"M10,{top - 4} L180,{top - 100} L350,{top - 4} Z", fill=t["roof"])]
        for y in range(int(top - 80), int(top - 4), 16):
            w = (y - (top - 100)) / 96 * 170
            out.append(line(180 - w, y, 180 + w, y, stroke=t["roof2"], stroke_width=2, stroke_opacity=0.7))
        out += [circle(180, top - 40, 15, fill="#FFEBB0", stroke=t["roof2"], stroke_width=4)] + cat_face_logo(180, top - 40, 9, INK)
        out += [rect(262, top - 96, 20, 40, 3, fill="#8B6847"),
                ellipse(276, top - 108, 12, 8, fill=PAPER, fill_opacity=0.7), ellipse(290, top - 122, 16, 10, fill=PAPER, fill_opacity=0.5)]
        for mx, my, c in ((26, FLOOR_BOTTOM + 4, CORAL), (338, FLOOR_BOTTOM + 6, "#E9A15B")):
            out += [rect(mx - 4, my - 14, 8, 14, 3, fill=PAPER), ellipse(mx, my - 14, 13, 9, fill=c),
                    circle(mx - 4, my - 17, 2, fill=PAPER), circle(mx + 4, my - 15, 2, fill=PAPER)]
    else:
        out += [rect(4, top - 14, 352, 16, 6, fill=t["roof2"]),
                path(f"M30,{top - 12} A150,110 0 0 1 330,{top - 12} Z", fill=t["roof"]),
                path(f"M60,{top - 12} A120,86 0 0 1 300,{top - 12}", fill="none", stroke="#D9CCFF", stroke_width=3),
                path(f"M100,{top - 60} A90,60 0 0 1 200,{top - 96}", fill="none", stroke=PAPER, stroke_width=6,
                     stroke_linecap="round", stroke_opacity=0.6),
                line(180, top - 122, 180, top - 160, stroke="#9A90E0", stroke_width=4),
                circle(180, top - 164, 7, fill=t["accent"])]
        out.append(ellipse(180, top - 52, 200, 22, fill="none", stroke="#FFD66B", stroke_width=6, stroke_opacity=0.9))
        for x in range(30, 340, 40):
            out.append(circle(x, top - 5, 4, fill="#7FD6E8"))
    return out


def cat_face_logo(cx, cy, r, colour):
    """The company's emblem: a round cat face."""
    return [poly([(cx - r * 0.85, cy - r * 0.2), (cx - r * 0.75, cy - r * 1.05), (cx - r * 0.2, cy - r * 0.7)], fill=colour),
            poly([(cx + r * 0.85, cy - r * 0.2), (cx + r * 0.75, cy - r * 1.05), (cx + r * 0.2, cy - r * 0.7)], fill=colour),
            ellipse(cx, cy + r * 0.05, r * 0.9, r * 0.75, fill=colour),
            circle(cx - r * 0.35, cy, r * 0.13, fill=PAPER), circle(cx + r * 0.35, cy, r * 0.13, fill=PAPER),
            path(f"M{f(cx - r * 0.15)},{f(cy + r * 0.3)} q{f(r * 0.15)},{f(r * 0.12)} {f(r * 0.15)},0 q0,{f(r * 0.12)} {f(r * 0.15)},0",
                 fill="none", stroke=PAPER, stroke_width=r * 0.08, stroke_linecap="round")]


# ---------------------------------------------------------------- maps

MAP_W, MAP_H = 1600, 2500
MAP_GROUND = 2060  # world y = -8.1
# The sky goes on above the drawing and the ground below it by this much, so that a 21:9 phone,
# which shows more of the world above and below, never sees past the map's edge.
MAP_BLEED = 250
MAP_LOW = MAP_H + MAP_BLEED


def sky_bleed(colour):
    """The band of plain sky above the drawing (the colour at the top of its sky)."""
    return rect(0, -MAP_BLEED, MAP_W, MAP_BLEED + 2, 0, fill=colour)


def hot_air_balloon(cx, cy, s, c1, c2):
    """A balloon drifting by with a cat in its basket."""
    import cards
    out = [ellipse(cx, cy, 90 * s, 104 * s, fill=c1)]
    for dx in (-52, 0, 52):
        out.append(ellipse(cx + dx * s, cy, 20 * s, 102 * s, fill=c2))
    out += [ellipse(cx - 40 * s, cy - 50 * s, 16 * s, 28 * s, fill=PAPER, fill_opacity=0.35),
            line(cx - 50 * s, cy + 84 * s, cx - 26 * s, cy + 150 * s, stroke=COCOA, stroke_width=3 * s),
            line(cx + 50 * s, cy + 84 * s, cx + 26 * s, cy + 150 * s, stroke=COCOA, stroke_width=3 * s)]
    out += cards.cat_head(cx, cy + 140 * s, 24 * s, fur=BUTTER)
    out += [rect(cx - 32 * s, cy + 150 * s, 64 * s, 40 * s, 8 * s, fill="#C98E5F", stroke="#8A5A44", stroke_width=3 * s)]
    return out


def rainbow(cx, cy, r, op=0.55):
    out = []
    for i, c in enumerate(["#FF9E9E", "#FFC98A", "#FFE89A", "#B8E6B0", "#A8D8F0", "#C9B6F2"]):
        out.append(path(f"M{f(cx - r + i * 22)},{f(cy)} A{f(r - i * 22)},{f(r - i * 22)} 0 0 1 {f(cx + r - i * 22)},{f(cy)}", fill="none",
                        stroke=c, stroke_width=24, stroke_opacity=op))
    return out


def cloud(cx, cy, s, op=0.95):
    return [ellipse(cx, cy + 10 * s, 70 * s, 22 * s, fill=PAPER, fill_opacity=op),
            circle(cx - 30 * s, cy, 28 * s, fill=PAPER, fill_opacity=op),
            circle(cx + 8 * s, cy - 12 * s, 38 * s, fill=PAPER, fill_opacity=op),
            circle(cx + 42 * s, cy + 2 * s, 26 * s, fill=PAPER, fill_opacity=op)]


def round_tree(x, base, h, c1, c2):
    return [rect(x - 8, base - h * 0.45, 16, h * 0.45, 6, fill="#B98A5E"),
            circle(x, base - h * 0.62, h * 0.32, fill=c2), circle(x - h * 0.12, base - h * 0.7, h * 0.26, fill=c1),
            circle(x - h * 0.16, base - h * 0.78, h * 0.07, fill=PAPER, fill_opacity=0.35)]


def pine(x, base, h, c, c2=None):
    c2 = c2 or shade(c, -0.12)
    w = h * 0.36
    return [rect(x - h * 0.04, base - h * 0.14, h * 0.08, h * 0.14, 3, fill="#6B5038"),
            poly([(x, base - h), (x - w * 0.6, base - h * 0.55), (x + w * 0.6, base - h * 0.55)], fill=c, stroke=c, stroke_width=8,
                 stroke_linejoin="round"),
            poly([(x, base - h * 0.78), (x - w * 0.8, base - h * 0.33), (x + w * 0.8, base - h * 0.33)], fill=c, stroke=c, stroke_width=8,
                 stroke_linejoin="round"),
            poly([(x, base - h * 0.55), (x - w, base - h * 0.12), (x + w, base - h * 0.12)], fill=c2, stroke=c2, stroke_width=8,
                 stroke_linejoin="round")]


def grass_tuft(x, y, c, s=1.0):
    """Three soft blades of grass."""
    return [path(f"M{f(x)},{f(y)} q{f(-2 * s)},{f(-6 * s)} {f(-5 * s)},{f(-9 * s)} M{f(x + 3 * s)},{f(y)} q0,{f(-7 * s)} {f(1 * s)},{f(-12 * s)} "
                 f"M{f(x + 6 * s)},{f(y)} q{f(2 * s)},{f(-5 * s)} {f(6 * s)},{f(-8 * s)}", fill="none", stroke=c, stroke_width=2.2 * s,
                 stroke_linecap="round", stroke_opacity=0.8)]


def flower(x, y, c, s=1.0):
    out = [line(x, y, x, y + 18 * s, stroke=SAGE, stroke_width=3 * s)]
    for a in range(0, 360, 72):
        rad = math.radians(a)
        out.append(circle(x + math.cos(rad) * 6 * s, y + math.sin(rad) * 6 * s, 5 * s, fill=c))
    out.append(circle(x, y, 4 * s, fill=BUTTER))
    return out


def map_main(d):
    sky = d.linear([("0%", "#9ED8F2"), ("65%", "#D7F0F7"), ("100%", "#FFF1DC")])
    out = [sky_bleed("#9ED8F2"), rect(0, 0, MAP_W, MAP_H, 0, fill=sky)]
    out += [circle(1260, 420, 90, fill="#FFE9A0"), circle(1260, 420, 70, fill=BUTTER)]
    out += rainbow(420, 1500, 520)
    for cx, cy, s in ((300, 380, 1.6), (1000, 250, 1.2), (620, 700, 1.0), (1350, 820, 1.4), (200, 1000, 1.1), (1100, 1150, 0.9),
                      (-20, 1480, 1.3), (880, 1480, 1.1)):
        out += cloud(cx, cy, s)
    out += hot_air_balloon(1180, 1000, 1.0, CORAL, BUTTER)
    # a kite on a long string
    out += [poly([(330, 560), (380, 500), (430, 560), (380, 640)], fill="#A8D8F0", stroke=OCEAN, stroke_width=4, stroke_linejoin="round"),
            path("M380,640 Q360,720 400,780 Q430,830 400,900", fill="none", stroke=COCOA, stroke_width=3),
            circle(372, 700, 8, fill=CORAL), circle(404, 780, 8, fill=BUTTER)]
    out += [ellipse(250, 2000, 600, 260, fill="#BFE6C9"), ellipse(1400, 2010, 560, 240, fill="#BFE6C9"),
            ellipse(-50, 2060, 500, 200, fill=MINT), ellipse(1650, 2060, 520, 210, fill=MINT)]
    for x, h in ((240, 300), (400, 240), (1180, 280), (1360, 320)):
        out += round_tree(x, MAP_GROUND + 6, h, "#8FD0A8", SAGE)
    out += [rect(0, MAP_GROUND, MAP_W, MAP_LOW - MAP_GROUND, 0, fill="#A6DB94"),
            rect(0, MAP_GROUND, MAP_W, 18, 0, fill="#8CCB7A"),
            path(f"M700,{MAP_GROUND} L880,{MAP_GROUND} L1000,{MAP_LOW} L580,{MAP_LOW} Z", fill="#F3D9B8"),
            path(f"M700,{MAP_GROUND} L880,{MAP_GROUND} L1000,{MAP_LOW} L580,{MAP_LOW} Z", fill="none", stroke="#E2C39A", stroke_width=6)]
    for px, py, r in ((700, MAP_GROUND + 60, 9), (900, MAP_GROUND + 140, 7), (660, MAP_GROUND + 260, 11), (950, MAP_GROUND + 330, 8)):
        out += [ellipse(px, py, r * 1.4, r, fill="#D8CFC6"), ellipse(px - r * 0.3, py - r * 0.3, r * 0.5, r * 0.3, fill=PAPER, fill_opacity=0.6)]
    # a white picket fence either side of the path
    for side in (-1, 1):
        for i in range(9):
            x = 790 + side * (230 + i * 44)
            out += [rect(x - 7, MAP_GROUND - 40, 14, 50, 5, fill=PAPER, stroke="#E2D6C8", stroke_width=2)]
        x0, x1 = sorted((790 + side * 230, 790 + side * (230 + 8 * 44)))
        out.append(rect(x0 - 10, MAP_GROUND - 26, x1 - x0 + 20, 8, 4, fill=PAPER, stroke="#E2D6C8", stroke_width=2))
    rnd = random.Random(3)
    for _ in range(40):
        x = rnd.uniform(40, 1560)
        if 560 < x < 1020:
            continue
        out += flower(x, rnd.uniform(MAP_GROUND + 40, MAP_H - 60), rnd.choice([BLUSH, PAPER, BUTTER, CORAL, LILAC]), rnd.uniform(0.9, 1.5))
    for _ in range(90):
        x, y = rnd.uniform(0, 1600), rnd.uniform(MAP_GROUND + 30, MAP_H)
        if 620 < x < 960:
            continue
        out += grass_tuft(x, y, "#86C574")
    # birds
    for x, y in ((500, 560), (560, 600), (1050, 480)):
        out.append(path(f"M{x},{y} q14,-14 28,0 q14,-14 28,0", fill="none", stroke=INK, stroke_width=5, stroke_opacity=0.5,
                        stroke_linecap="round"))
    return out


def map_jungle(d):
    sky = d.linear([("0%", "#8FD6C8"), ("70%", "#DDF3D9"), ("100%", "#F5F1C8")])
    out = [sky_bleed("#8FD6C8"), rect(0, 0, MAP_W, MAP_H, 0, fill=sky)]
    out += [circle(1250, 500, 80, fill="#FFF0B0", fill_opacity=0.9)]
    for cx, cy, s in ((350, 500, 1.3), (1100, 760, 1.0)):
        out += cloud(cx, cy, s, 0.8)
    # misty far mountains, a balloon drifting over the canopy
    out += [path("M0,1700 L200,1380 L330,1520 L520,1260 L700,1560 L900,1300 L1100,1560 L1300,1340 L1600,1650 L1600,1800 L0,1800 Z",
                 fill="#C6E6D0"),
            rect(0, 1500, MAP_W, 200, 0, fill=PAPER, fill_opacity=0.25)]
    out += hot_air_balloon(1000, 980, 0.85, SAGE, BUTTER)
    out += [ellipse(200, 1900, 700, 420, fill="#B7E0C0"), ellipse(1450, 1900, 650, 440, fill="#B7E0C0"),
            ellipse(100, 2000, 520, 260, fill="#8FCFA5"), ellipse(1500, 2000, 560, 270, fill="#8FCFA5")]
    # a waterfall off the left cliff
    out += [path(f"M0,1300 L330,1300 Q380,1300 380,1360 L380,{MAP_GROUND} L0,{MAP_GROUND} Z", fill="#9C8E7A"),
            rect(250, 1300, 70, MAP_GROUND - 1300, 20, fill="#C9EFFA"),
            rect(262, 1300, 12, MAP_GROUND - 1300, 6, fill=PAPER, fill_opacity=0.8),
            rect(292, 1330, 8, MAP_GROUND - 1330, 4, fill=PAPER, fill_opacity=0.6),
            ellipse(285, MAP_GROUND, 110, 30, fill=PAPER, fill_opacity=0.8),
            path("M0,1290 Q160,1240 330,1300 L0,1320 Z", fill=SAGE)]
    # palms
    for x, h, lean in ((1200, 720, 14), (1420, 600, -10), (480, 520, -12)):
        base = MAP_GROUND + 10
        tx = x + lean * 3
        out.append(path(f"M{x - 14},{base} Q{x + lean * 2},{base - h / 2} {tx},{base - h} L{tx + 16},{base - h} "
                        f"Q{x + lean * 2 + 22},{base - h / 2} {x + 14},{base} Z", fill="#B98A5E"))
        for a in (-160, -120, -60, -20, 200):
            out.append(tr(tx + 8, base - h, path("M0,0 Q90,-40 180,20 Q90,0 0,0 Z", fill=SAGE, stroke="#4F9570", stroke_width=4), rot=a))
        out += [circle(tx, base - h + 18, 14, fill="#8A5A44"), circle(tx + 20, base - h + 14, 14, fill="#8A5A44")]
    out += [rect(0, MAP_GROUND, MAP_W, MAP_LOW - MAP_GROUND, 0, fill="#8CC67A"),
            rect(0, MAP_GROUND, MAP_W, 16, 0, fill="#6FB060")]
    # a river in front
    out += [path(f"M0,{MAP_GROUND + 200} Q400,{MAP_GROUND + 150} 800,{MAP_GROUND + 220} T1600,{MAP_GROUND + 200} "
                 f"L1600,{MAP_GROUND + 320} Q1200,{MAP_GROUND + 300} 800,{MAP_GROUND + 340} T0,{MAP_GROUND + 320} Z", fill="#7CC6E6"),
            path(f"M100,{MAP_GROUND + 240} q40,-10 80,0 M900,{MAP_GROUND + 270} q40,-10 80,0", fill="none", stroke=PAPER, stroke_width=6,
                 stroke_linecap="round")]
    # big leaves framing the sides, vines from the top
    for x, y, a, c in ((-40, 1700, -30, "#4F9570"), (40, 2150, 10, SAGE), (1620, 1750, 200, "#4F9570"), (1560, 2200, 170, SAGE),
                       (620, 2400, -70, "#4F9570"), (1000, 2420, -110, SAGE)):
        out.append(tr(x, y, path("M0,0 Q160,-120 330,0 Q160,110 0,0 Z", fill=c), path("M10,0 L310,0", stroke=PAPER, stroke_width=5,
                                                                                    stroke_opacity=0.4), rot=a))
    for vx, vl in ((120, 900), (520, 600), (1080, 700), (1480, 1000)):
        out.append(path(f"M{vx},0 Q{vx + 40},{vl / 2} {vx},{vl}", fill="none", stroke="#4F9570", stroke_width=8))
        for j in range(8):
            yy = vl * (j + 1) / 9
            out.append(ellipse(vx + 14, yy, 22, 10, fill=SAGE if j % 2 else MINT, transform=f"rotate({30 if j % 2 else -30},{vx + 14},{f(yy)})"))
    # a parrot
    out += [ellipse(1180, 1270, 26, 36, fill=CORAL), circle(1180, 1232, 20, fill=CORAL), circle(1186, 1228, 5, fill=INK),
            poly([(1198, 1232), (1214, 1240), (1198, 1246)], fill=BUTTER), path("M1170,1300 L1160,1350 L1182,1302 Z", fill=OCEAN)]
    rnd = random.Random(5)
    for _ in range(26):
        x = rnd.uniform(40, 1560)
        if 560 < x < 1020:
            continue
        out += flower(x, rnd.uniform(MAP_GROUND + 30, MAP_GROUND + 150), rnd.choice([CORAL, BUTTER, "#F08A5D"]), rnd.uniform(1.0, 1.6))
    return out


def map_sea(d):
    sky = d.linear([("0%", "#7CC8F0"), ("70%", "#CDEEFA"), ("100%", "#FFF3D6")])
    sea = d.linear([("0%", "#6DC0E8"), ("100%", "#3F8FC8")])
    out = [sky_bleed("#7CC8F0"), rect(0, 0, MAP_W, MAP_H, 0, fill=sky)]
    out += [circle(300, 420, 80, fill="#FFF0B0"), circle(300, 420, 60, fill=BUTTER)]
    for cx, cy, s in ((900, 360, 1.5), (1300, 700, 1.1), (420, 900, 1.0), (1100, 1200, 0.8)):
        out += cloud(cx, cy, s)
    horizon = 1820
    out += hot_air_balloon(1220, 1060, 0.9, OCEAN, PAPER)
    out += [rect(0, horizon, MAP_W, MAP_LOW - horizon, 0, fill=sea)]
    for y in range(horizon + 30, MAP_H, 70):
        off = (y * 37) % 120
        out.append(path(f"M{-off},{y}" + "".join(" q30,-14 60,0 t60,0" for _ in range(16)), fill="none", stroke=PAPER,
                        stroke_width=4, stroke_opacity=0.5))
    # lighthouse on a far rock, a sailing boat
    out += [ellipse(1420, horizon + 6, 120, 30, fill="#9C8E7A"),
            path(f"M1395,{horizon - 5} L1405,{horizon - 220} L1435,{horizon - 220} L1445,{horizon - 5} Z", fill=PAPER),
            rect(1398, horizon - 160, 44, 30, 0, fill=CORAL), rect(1396, horizon - 80, 48, 30, 0, fill=CORAL),
            rect(1400, horizon - 250, 40, 30, 6, fill=BUTTER), path(f"M1394,{horizon - 250} L1420,{horizon - 282} L1446,{horizon - 250} Z", fill=CORAL)]
    out += [path(f"M120,{horizon + 120} L300,{horizon + 120} L270,{horizon + 150} L150,{horizon + 150} Z", fill=CORAL),
            line(210, horizon + 120, 210, horizon - 20, stroke=COCOA, stroke_width=6),
            path(f"M216,{horizon - 10} L290,{horizon + 100} L216,{horizon + 100} Z", fill=PAPER),
            path(f"M204,{horizon + 10} L150,{horizon + 100} L204,{horizon + 100} Z", fill="#FFE3C2")]
    # sandy island the building stands on, with a pier and palm
    out += [ellipse(790, MAP_GROUND + 30, 520, 90, fill="#F7E3B5"),
            ellipse(790, MAP_GROUND + 10, 480, 60, fill="#F2D59A"),
            rect(0, MAP_GROUND - 2, 40, 0, 0, fill="none")]
    for x in range(1150, 1560, 60):
        out.append(rect(x, MAP_GROUND + 16, 14, 80, 4, fill="#A27547"))
    out.append(rect(1130, MAP_GROUND + 4, 440, 22, 6, fill="#C2925E"))
    out += [path(f"M1180,{MAP_GROUND} Q1210,{MAP_GROUND - 200} 1240,{MAP_GROUND - 380} L1256,{MAP_GROUND - 380} "
                 f"Q1226,{MAP_GROUND - 200} 1200,{MAP_GROUND} Z", fill="#B98A5E")]
    for a in (-160, -110, -60, -15):
        out.append(tr(1248, MAP_GROUND - 380, path("M0,0 Q80,-40 160,20 Q80,0 0,0 Z", fill=SAGE), rot=a))
    # fish jumping, bubbles, seagulls, a crab and starfish on the sand
    out += [tr(420, MAP_GROUND + 210, path("M0,0 Q40,-30 80,0 Q40,30 0,0 Z", fill=BUTTER), poly([(78, 0), (104, -18), (104, 18)], fill=BUTTER),
               circle(20, -4, 4, fill=INK), rot=-20),
            tr(1200, MAP_GROUND + 300, path("M0,0 Q40,-30 80,0 Q40,30 0,0 Z", fill=CORAL), poly([(78, 0), (104, -18), (104, 18)], fill=CORAL),
               circle(20, -4, 4, fill=INK), rot=15)]
    for x, y in ((520, 600), (590, 640), (1150, 520), (380, 1300), (430, 1340), (1300, 1500)):
        out.append(path(f"M{x},{y} q14,-14 28,0 q14,-14 28,0", fill="none", stroke=INK, stroke_width=5, stroke_opacity=0.5,
                        stroke_linecap="round"))
    # a whale blowing at the horizon
    out += [path(f"M380,{horizon + 30} Q420,{horizon - 30} 520,{horizon + 10} L540,{horizon - 10} L536,{horizon + 30} Z", fill="#4D8FC0"),
            path(f"M440,{horizon - 24} q-10,-40 -30,-50 M440,{horizon - 24} q10,-40 30,-50", fill="none", stroke=PAPER, stroke_width=5,
                 stroke_linecap="round")]
    out += [star(430, MAP_GROUND + 50, 26, 12, fill=CORAL, stroke=CORAL_LIP, stroke_width=3),
            ellipse(1080, MAP_GROUND + 50, 26, 18, fill="#FF9070"), circle(1070, MAP_GROUND + 30, 5, fill=INK), circle(1090, MAP_GROUND + 30, 5, fill=INK)]
    return out


def map_forest(d):
    sky = d.linear([("0%", "#9FA9C9"), ("60%", "#D5DCE4"), ("100%", "#EEF0EA")])
    out = [sky_bleed("#9FA9C9"), rect(0, 0, MAP_W, MAP_H, 0, fill=sky)]
    out += [circle(1200, 480, 110, fill="#FFF6DA", fill_opacity=0.5), circle(1200, 480, 80, fill="#FFF6DA"),
            circle(1232, 462, 70, fill="#B4BCD6")]
    rnd = random.Random(11)
    for _ in range(40):
        out.append(circle(rnd.uniform(0, MAP_W), rnd.uniform(0, 1000), rnd.uniform(1.5, 3), fill=PAPER, fill_opacity=rnd.uniform(0.4, 0.9)))
    out += [path("M0,1400 L260,1040 L420,1200 L640,900 L860,1180 L1060,980 L1300,1220 L1600,1000 L1600,1500 L0,1500 Z", fill="#C2CAD8"),
            rect(0, 1150, MAP_W, 260, 0, fill=PAPER, fill_opacity=0.3)]
    for x, y in ((400, 700), (460, 740), (980, 620)):
        out.append(path(f"M{x},{y} q14,-14 28,0 q14,-14 28,0", fill="none", stroke=INK, stroke_width=5, stroke_opacity=0.4, stroke_linecap="round"))
    layers = [(1500, "#B6C4C2", 0.9, 520), (1750, "#93A8A3", 1.0, 620), (2000, "#6F8C84", 1.0, 700)]
    for li, (base, c, op, h) in enumerate(layers):
        if li:
            # mist lying over the feet of the trees behind
            fog = d.linear([("0%", PAPER, 0.0), ("60%", PAPER, 0.55), ("100%", PAPER, 0.7)])
            out.append(rect(0, base - 420, MAP_W, 460, 0, fill=fog))
        for i in range(14):
            x = i * 125 + rnd.uniform(-30, 30)
            if base == 2000 and 560 < x < 1020:
                continue
            out += pine(x, base + 40 + rnd.uniform(0, 30), h * rnd.uniform(0.7, 1.1), c)
    out += [rect(0, MAP_GROUND, MAP_W, MAP_LOW - MAP_GROUND, 0, fill="#7E9A78"),
            rect(0, MAP_GROUND, MAP_W, 14, 0, fill="#6B8766"),
            path(f"M700,{MAP_GROUND} L880,{MAP_GROUND} L960,{MAP_LOW} L620,{MAP_LOW} Z", fill="#A9906E")]
    for x, y, c in ((300, MAP_GROUND + 90, CORAL), (420, MAP_GROUND + 160, "#E9A15B"), (1200, MAP_GROUND + 110, CORAL),
                    (1330, MAP_GROUND + 200, "#E9A15B"), (180, MAP_GROUND + 300, "#E9A15B")):
        out += [rect(x - 10, y - 30, 20, 30, 8, fill=PAPER), ellipse(x, y - 30, 32, 22, fill=c),
                circle(x - 10, y - 36, 5, fill=PAPER), circle(x + 10, y - 32, 4, fill=PAPER)]
    # low fog over the ground and fireflies
    low = d.linear([("0%", PAPER, 0.45), ("100%", PAPER, 0.0)])
    out += [rect(0, MAP_GROUND, MAP_W, 90, 0, fill=low)]
    for _ in range(30):
        x, y = rnd.uniform(0, 1600), rnd.uniform(1200, 2400)
        out += [circle(x, y, 7, fill="#FFF2A0", fill_opacity=0.3), circle(x, y, 2.8, fill="#FFF6C8")]
    # an owl on a branch
    out += [path("M1340,1300 L1600,1280", stroke="#5E4A38", stroke_width=16, stroke_linecap="round"),
            ellipse(1420, 1250, 34, 44, fill="#A9835F"), circle(1408, 1240, 11, fill=PAPER), circle(1432, 1240, 11, fill=PAPER),
            circle(1408, 1240, 5, fill=INK), circle(1432, 1240, 5, fill=INK), poly([(1414, 1254), (1426, 1254), (1420, 1264)], fill=HONEY),
            poly([(1392, 1218), (1398, 1200), (1406, 1214)], fill="#A9835F"), poly([(1448, 1218), (1442, 1200), (1434, 1214)], fill="#A9835F")]
    return out


def map_space(d):
    sky = d.linear([("0%", "#15123A"), ("55%", "#3A2F78"), ("100%", "#6E58B8")])
    out = [sky_bleed("#15123A"), rect(0, 0, MAP_W, MAP_H, 0, fill=sky)]
    rnd = random.Random(17)
    for _ in range(220):
        x, y = rnd.uniform(0, MAP_W), rnd.uniform(0, MAP_GROUND)
        r = rnd.choice([1.5, 2, 2.5, 3, 4])
        out.append(circle(x, y, r, fill=PAPER, fill_opacity=rnd.uniform(0.5, 1.0)))
    for _ in range(14):
        out.append(sparkle(rnd.uniform(0, MAP_W), rnd.uniform(0, 1800), rnd.uniform(10, 22), fill="#FFF3C4"))
    # planets: a ringed one, a small pink one, the moon
    pl = d.linear([("0%", "#FFD0A8"), ("100%", "#F08A7A")], x1="0%", y1="0%", x2="100%", y2="100%")
    out += [circle(1250, 520, 150, fill=pl),
            path("M1110,480 Q1250,440 1390,500", fill="none", stroke="#F6A890", stroke_width=18, stroke_opacity=0.7),
            ellipse(1250, 540, 260, 46, fill="none", stroke="#FFE3A0", stroke_width=14, transform="rotate(-12,1250,540)"),
            circle(330, 900, 60, fill="#FFB3D0"), circle(312, 885, 14, fill="#FF9EC7"), circle(350, 920, 9, fill="#FF9EC7"),
            circle(1380, 1300, 40, fill="#7FD6E8"), ellipse(1380, 1300, 62, 12, fill="none", stroke=PAPER, stroke_width=4, stroke_opacity=0.6)]
    # a comet and a small rocket
    out += [path("M200,300 L420,420", stroke=PAPER, stroke_width=6, stroke_linecap="round", stroke_opacity=0.4), circle(424, 422, 12, fill=PAPER),
            tr(260, 1500, path("M0,-60 Q24,-30 22,20 L-22,20 Q-24,-30 0,-60 Z", fill=PAPER, stroke="#9A90E0", stroke_width=4),
               circle(0, -16, 10, fill="#7FD6E8", stroke="#9A90E0", stroke_width=3),
               path("M-22,0 L-38,28 L-22,20 Z M22,0 L38,28 L22,20 Z", fill=CORAL),
               path("M-12,22 Q0,64 12,22 Z", fill=BUTTER), rot=25)]
    # the lunar ground
    out += [path(f"M0,{MAP_GROUND - 20} Q400,{MAP_GROUND - 70} 800,{MAP_GROUND - 10} T1600,{MAP_GROUND - 30} L1600,{MAP_LOW} L0,{MAP_LOW} Z",
                 fill="#B8AEDC"),
            rect(0, MAP_GROUND + 40, MAP_W, MAP_LOW, 0, fill="#A79BD0")]
    for x, y, r in ((200, 2200, 70), (430, 2380, 40), (1250, 2250, 80), (1460, 2120, 36), (1050, 2420, 50), (560, 2130, 30)):
        out += [ellipse(x, y, r, r * 0.35, fill="#8E82BE"), ellipse(x, y - r * 0.06, r * 0.8, r * 0.24, fill="#9C90C8")]
    # a tiny flag with a paw
    out += [line(1320, MAP_GROUND, 1320, MAP_GROUND - 120, stroke=PAPER, stroke_width=5),
            path(f"M1322,{MAP_GROUND - 120} L1400,{MAP_GROUND - 104} L1322,{MAP_GROUND - 86} Z", fill=CORAL)]
    return out


MAPS = {"main": map_main, "jungle": map_jungle, "sea": map_sea, "forest": map_forest, "space": map_space}


# ---------------------------------------------------------------- construction

def construction_site():
    """Scaffold and barrier over the floor being built; the plate and sign are separate sprites."""
    out = [rect(0, 0, FLOOR_W, FLOOR_H, 0, fill="#EFE3D0", fill_opacity=0.96)]
    # unfinished wall boards
    for x in range(6, 300, 42):
        out.append(rect(x, 8, 38, 84, 3, fill="#F3D9B8", stroke="#E2C39A", stroke_width=1.5))
    # scaffold poles and planks
    for x in (12, 150, 288):
        out.append(rect(x - 3, 2, 6, WALK - 2, 2, fill="#8C9AAE"))
    for y in (30, 70):
        out.append(rect(4, y, 292, 7, 2, fill="#C98E5F", stroke="#A87048", stroke_width=1.2))
    out += [line(15, 30, 147, 70, stroke="#8C9AAE", stroke_width=3), line(153, 30, 285, 70, stroke="#8C9AAE", stroke_width=3)]
    # hazard stripes along the bottom
    out.append(rect(0, WALK - 12, FLOOR_W, 12, 0, fill=BUTTER))
    for x in range(-12, 300, 24):
        out.append(poly([(x, WALK), (x + 12, WALK - 12), (x + 24, WALK - 12), (x + 12, WALK)], fill=INK))
    out += [rect(0, WALK, FLOOR_W, FLOOR_H - WALK, 0, fill="#9C8E7A")]
    # a crane hook from above and a traffic cone
    out += [line(250, 0, 250, 22, stroke=INK, stroke_width=1.6),
            path("M250,22 q6,0 6,6 q0,6 -6,6 q-4,0 -5,-3", fill="none", stroke="#8C9AAE", stroke_width=3, stroke_linecap="round"),
            path(f"M40,{WALK - 12} L48,{WALK - 42} L56,{WALK - 42} L64,{WALK - 12} Z", fill="#FF9A5A"),
            rect(44, WALK - 33, 16, 5, 1, fill=PAPER), rect(36, WALK - 14, 32, 4, 2, fill="#E2743A"),
            # a hard hat resting on a plank
            path("M196,30 A14,12 0 0 1 224,30 Z", fill=BUTTER, stroke=HONEY, stroke_width=2),
            rect(192, 28, 36, 4, 2, fill=HONEY),
            # paw prints of the workers
            ]
    for px, py in ((100, 84), (118, 80), (180, 86)):
        out += [ellipse(px, py, 4, 3, fill="#C9A978")] + [circle(px + dx, py - 4, 1.4, fill="#C9A978") for dx in (-3, 0, 3)]
    return out


def construction_plate():
    return [rect(2, 4, 116, 36, 10, fill=INK, fill_opacity=0.2),
            rect(2, 2, 116, 34, 10, fill="#8A5A44"),
            rect(6, 5, 108, 28, 8, fill="#FFF3D9", stroke="#C98E5F", stroke_width=1.5),
            circle(11, 10, 1.8, fill="#C98E5F"), circle(109, 10, 1.8, fill="#C98E5F"),
            circle(11, 28, 1.8, fill="#C98E5F"), circle(109, 28, 1.8, fill="#C98E5F")]


def finish_now_sign():
    """Tap to finish the floor at once for diamonds: a sign with a lightning bolt and a gem."""
    return [rect(27, 36, 6, 32, 2, fill="#8A5A44"),
            ellipse(30, 67, 16, 3, fill=INK, fill_opacity=0.2),
            circle(30, 27, 24, fill=CORAL_LIP), circle(30, 25, 24, fill=CORAL),
            circle(30, 25, 19, fill="none", stroke=PAPER, stroke_width=2, stroke_dasharray="3,4"),
            path("M33,8 L20,28 L29,28 L25,42 L40,20 L31,20 Z", fill=BUTTER, stroke=HONEY, stroke_width=1.5, stroke_linejoin="round"),
            g(poly([(44, 8), (52, 8), (56, 13), (48, 22), (40, 13)], fill="#8FD0F5", stroke="#3F7FB0", stroke_width=1.5,
                   stroke_linejoin="round"), line(40, 13, 56, 13, stroke="#3F7FB0", stroke_width=1))]


# ---------------------------------------------------------------- all

def make():
    for b in BUILDINGS:
        for k in range(6):
            write(f"World/{b}/floor{k + 1}", FLOOR_W, FLOOR_H, interior(b, k))
            write(f"World/{b}/window{k + 1}", FLOOR_W, FLOOR_H, window_front(b, k))
        write(f"World/{b}/exterior", EXT_W, EXT_H, exterior(b))
        d = Defs()
        body = MAPS[b](d)
        write(f"World/{b}/map", MAP_W, MAP_H + 2 * MAP_BLEED, body, defs=d, origin=(0, -MAP_BLEED))
        # the part of the map around the building's floors, for the zoomed-in view: x Xb +- 2.5,
        # y -11 .. 0, so that a close-up never rasterises the whole map at close-up scale
        write(f"World/{b}/map-near", 500, 1100, body, defs=d, origin=(550, 1250))
    write("World/poster", 90, 90, poster())
    write("World/desk-front", 70, 50, desk_front_overlay())
    write("World/construction/site", FLOOR_W, FLOOR_H, construction_site())
    write("World/construction/plate", 120, 40, construction_plate())
    write("World/construction/finish-now", 60, 70, finish_now_sign())


if __name__ == "__main__":
    make()
