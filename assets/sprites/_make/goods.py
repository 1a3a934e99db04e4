"""Goods and screens: store packs and items, reward icons, settings switches, the start-up
package, the CEO room list skin, the world map panel, the loading cover and the boot screen."""
import math
import random

from svg import *  # noqa: F401,F403
import ui
import cards


# ---------------------------------------------------------------- items

def hourglass(cx, cy, s, sand, frame):
    top, bot = cy - s, cy + s
    w = s * 0.62
    return [
        rect(cx - w - 8, top - 10, 2 * w + 16, 14, 6, fill=frame),
        rect(cx - w - 8, bot - 4, 2 * w + 16, 14, 6, fill=frame),
        rect(cx - w - 4, top, 8, 2 * s, 3, fill=shade(frame, -0.15)),
        rect(cx + w - 4, top, 8, 2 * s, 3, fill=shade(frame, -0.15)),
        path(f"M{f(cx - w + 6)},{f(top + 4)} L{f(cx + w - 6)},{f(top + 4)} Q{f(cx + w - 6)},{f(cy - s * 0.3)} {f(cx + 5)},{f(cy)} "
             f"Q{f(cx + w - 6)},{f(cy + s * 0.3)} {f(cx + w - 6)},{f(bot - 4)} L{f(cx - w + 6)},{f(bot - 4)} "
             f"Q{f(cx - w + 6)},{f(cy + s * 0.3)} {f(cx - 5)},{f(cy)} Q{f(cx - w + 6)},{f(cy - s * 0.3)} {f(cx - w + 6)},{f(top + 4)} Z",
             fill="#E8F6FC", stroke="#9FCFE6", stroke_width=3),
        path(f"M{f(cx - w * 0.55)},{f(cy - s * 0.45)} L{f(cx + w * 0.55)},{f(cy - s * 0.45)} L{f(cx)},{f(cy - 2)} Z", fill=sand),
        line(cx, cy, cx, bot - 14, stroke=sand, stroke_width=3),
        path(f"M{f(cx - w + 10)},{f(bot - 5)} Q{f(cx)},{f(bot - s * 0.7)} {f(cx + w - 10)},{f(bot - 5)} Z", fill=sand),
        line(cx - w * 0.4, top + 12, cx - w * 0.25, cy - s * 0.4, stroke=PAPER, stroke_width=4),
    ]


def tonic_bottle(cx, cy, s):
    """냥카스: a small brown tonic bottle with a paw label."""
    return [
        rect(cx - s * 0.16, cy - s * 1.0, s * 0.32, s * 0.2, s * 0.05, fill="#F2B43C"),
        path(f"M{f(cx - s * 0.14)},{f(cy - s * 0.82)} L{f(cx + s * 0.14)},{f(cy - s * 0.82)} L{f(cx + s * 0.16)},{f(cy - s * 0.6)} "
             f"Q{f(cx + s * 0.48)},{f(cy - s * 0.5)} {f(cx + s * 0.48)},{f(cy - s * 0.2)} L{f(cx + s * 0.48)},{f(cy + s * 0.9)} "
             f"Q{f(cx + s * 0.48)},{f(cy + s)} {f(cx + s * 0.38)},{f(cy + s)} L{f(cx - s * 0.38)},{f(cy + s)} "
             f"Q{f(cx - s * 0.48)},{f(cy + s)} {f(cx - s * 0.48)},{f(cy + s * 0.9)} L{f(cx - s * 0.48)},{f(cy - s * 0.2)} "
             f"Q{f(cx - s * 0.48)},{f(cy - s * 0.5)} {f(cx - s * 0.16)},{f(cy - s * 0.6)} Z", fill="#A0522D", stroke="#6E3A1E",
             stroke_width=s * 0.04),
        rect(cx - s * 0.42, cy - s * 0.1, s * 0.84, s * 0.66, s * 0.08, fill=BUTTER),
    ] + cards.paw(cx, cy + s * 0.25, s * 0.4, CORAL) + [
        rect(cx - s * 0.36, cy - s * 0.42, s * 0.12, s * 0.9, s * 0.06, fill=PAPER, fill_opacity=0.35)]


def energy_can(cx, cy, s):
    """냥드불: a slim energy drink can with a lightning bolt."""
    w = s * 0.8
    return [
        rect(cx - w / 2, cy - s, w, 2 * s, s * 0.16, fill="#4D7FD6", stroke="#2F5DAE", stroke_width=s * 0.04),
        rect(cx - w / 2, cy - s * 0.45, w / 2, s * 1.2, 0, fill="#C9D3E6"),
        rect(cx - w / 2 + s * 0.02, cy - s * 0.92, w - s * 0.04, s * 0.14, s * 0.07, fill="#AEB8C0"),
        path(f"M{f(cx + s * 0.08)},{f(cy - s * 0.55)} L{f(cx - s * 0.22)},{f(cy + s * 0.05)} L{f(cx - s * 0.02)},{f(cy + s * 0.05)} "
             f"L{f(cx - s * 0.12)},{f(cy + s * 0.6)} L{f(cx + s * 0.24)},{f(cy - s * 0.08)} L{f(cx + s * 0.03)},{f(cy - s * 0.08)} Z",
             fill=BUTTER, stroke=HONEY, stroke_width=s * 0.03, stroke_linejoin="round"),
        rect(cx + w * 0.22, cy - s * 0.7, s * 0.08, s * 1.4, s * 0.04, fill=PAPER, fill_opacity=0.4),
    ]


def catnip(cx, cy, s):
    """캣닢: a bundle of catnip leaves tied with a ribbon."""
    out = []
    for a, c in ((-40, SAGE), (-15, MINT), (10, SAGE), (35, MINT), (-2, "#7CC39A")):
        out.append(tr(cx, cy + s * 0.6, path(f"M0,0 Q{f(-s * 0.3)},{f(-s * 0.8)} 0,{f(-s * 1.5)} Q{f(s * 0.3)},{f(-s * 0.8)} 0,0 Z",
                                             fill=c, stroke="#4F9570", stroke_width=s * 0.03),
                      line(0, 0, 0, -s * 1.3, stroke="#4F9570", stroke_width=s * 0.03), rot=a))
    out += [rect(cx - s * 0.22, cy + s * 0.45, s * 0.44, s * 0.18, s * 0.09, fill=CORAL),
            path(f"M{f(cx)},{f(cy + s * 0.55)} l{f(-s * 0.3)},{f(s * 0.35)} l{f(s * 0.14)},0 Z M{f(cx)},{f(cy + s * 0.55)} "
                 f"l{f(s * 0.3)},{f(s * 0.35)} l{f(-s * 0.14)},0 Z", fill=CORAL),
            sparkle(cx + s * 0.7, cy - s * 0.7, s * 0.18, fill=BUTTER)]
    return out


def item_picture(n, cx, cy, s):
    if n in (1, 2, 3):
        sand = {1: BUTTER, 2: PEACH, 3: "#C9B6F2"}[n]
        frame = {1: "#C98E5F", 2: "#B87A01", 3: "#6F3CE3"}[n]
        out = hourglass(cx, cy, s * 0.78, sand, frame)
        # the hours it holds: one, two or three clock dots
        for i in range(n):
            out.append(circle(cx - (n - 1) * s * 0.13 + i * s * 0.26, cy + s * 1.02, s * 0.09, fill=frame))
        return out
    if n == 4:
        return tonic_bottle(cx, cy, s * 1.15)
    if n == 5:
        return energy_can(cx, cy, s * 1.1)
    return catnip(cx, cy, s * 1.05)


def item_tile(size, n):
    pad = size * 0.06
    return [circle(size / 2, size / 2 + 6, size / 2 - pad, fill=INK, fill_opacity=0.1),
            circle(size / 2, size / 2, size / 2 - pad, fill="#FFF1DC"),
            circle(size / 2, size / 2, size / 2 - pad * 2, fill="none", stroke=BISCUIT, stroke_width=3, stroke_dasharray="3,9",
                   stroke_linecap="round")] + item_picture(n, size / 2, size / 2 - size * 0.02, size * 0.3)


# ---------------------------------------------------------------- store packs

def coin_pile(n, W, H):
    rnd = random.Random(n)
    out = [ellipse(W / 2, H - 40, 40 + n * 22, 14 + n * 3, fill=INK, fill_opacity=0.12)]
    count = [3, 5, 8, 11, 15, 20][n - 1]
    rows = []
    # a rounded heap: more coins at the bottom
    placed = 0
    level = 0
    while placed < count:
        in_row = max(1, min(count - placed, 6 - level))
        rows.append(in_row)
        placed += in_row
        level += 1
    for li, k in enumerate(rows):
        for i in range(k):
            x = W / 2 + (i - (k - 1) / 2) * 46 + rnd.uniform(-4, 4)
            y = H - 66 - li * 34 + rnd.uniform(-3, 3)
            out += ui.coin(x, y, 30)
    if n >= 4:
        out += [sparkle(W * 0.18, H * 0.3, 16, fill=BUTTER), sparkle(W * 0.84, H * 0.22, 20, fill=BUTTER)]
    if n >= 5:
        out = [ellipse(W / 2, H * 0.55, W * 0.45, H * 0.4, fill="#FFF3C4", fill_opacity=0.7)] + out
    if n == 6:
        # a treasure chest brimming with coins
        out = [ellipse(W / 2, H * 0.55, W * 0.45, H * 0.4, fill="#FFF3C4", fill_opacity=0.7),
               rect(W / 2 - 120, H - 150, 240, 110, 16, fill="#B97F55", stroke="#8A5A44", stroke_width=5),
               rect(W / 2 - 120, H - 110, 240, 14, 0, fill=HONEY)] + \
            [c for i in range(7) for c in ui.coin(W / 2 - 96 + i * 32, H - 156 - (i % 2) * 14, 26)] + \
            [c for i in range(4) for c in ui.coin(W / 2 - 60 + i * 40, H - 190, 26)] + \
            [rect(W / 2 - 14, H - 116, 28, 34, 6, fill=BUTTER, stroke=HONEY, stroke_width=3),
             sparkle(W * 0.16, H * 0.3, 18, fill=BUTTER), sparkle(W * 0.86, H * 0.24, 22, fill=BUTTER), sparkle(W * 0.7, H * 0.12, 12, fill=BUTTER)]
    return out


def gem_pile(n, W, H):
    out = [ellipse(W / 2, H - 40, 40 + n * 22, 14 + n * 3, fill=INK, fill_opacity=0.12)]
    if n >= 4:
        out.append(ellipse(W / 2, H * 0.55, W * 0.45, H * 0.4, fill="#DDF3FF", fill_opacity=0.8))
    layout = {1: [(0, 0, 46)], 2: [(-34, 6, 38), (34, 6, 38)], 3: [(-50, 10, 36), (50, 10, 36), (0, -26, 44)],
              4: [(-70, 14, 36), (0, 14, 40), (70, 14, 36), (-34, -40, 38), (34, -40, 38)],
              5: [(-90, 18, 34), (-30, 18, 36), (30, 18, 36), (90, 18, 34), (-60, -34, 36), (0, -40, 40), (60, -34, 36)],
              6: [(-100, 20, 34), (-34, 20, 38), (34, 20, 38), (100, 20, 34), (-66, -36, 38), (0, -46, 44), (66, -36, 38), (0, -110, 40)]}[n]
    for dx, dy, r in layout:
        out += ui.diamond(W / 2 + dx, H - 90 + dy, r)
    if n >= 3:
        out += [sparkle(W * 0.16, H * 0.28, 14 + n * 2, fill=PAPER), sparkle(W * 0.86, H * 0.2, 12 + n * 2, fill=PAPER)]
    return out


def modal_title(W, H, icon):
    return [rect(20, 26, W - 40, H - 40, (H - 40) / 2, fill=INK, fill_opacity=0.15),
            rect(20, 18, W - 40, H - 40, (H - 40) / 2, fill=BUTTER, stroke=HONEY, stroke_width=4),
            rect(50, 28, W - 100, 18, 9, fill=PAPER, fill_opacity=0.4)] + icon


# ---------------------------------------------------------------- reward icons

def reward_icon(kind, S=120):
    c = S / 2
    bg = [circle(c, c + 4, c - 6, fill=INK, fill_opacity=0.1), circle(c, c, c - 6, fill="#FFF1DC")]
    if kind == "gem":
        return bg + ui.diamond(c, c + 2, 38)
    if kind == "coin":
        return bg + ui.coin(c, c, 36)
    if kind == "can":
        return bg + ui.can(c, c, 36)
    if kind in ui.TICKETS:
        return bg + ui.ticket(14, 34, 92, 56, kind)
    n = int(kind[4:])
    return bg + item_picture(n, c, c - 2, 32)


# ---------------------------------------------------------------- settings, event, interior list

def switch(on):
    """A settings switch. The game slides the knob to the right when off and to the left when
    on, so the mark shows on the other side."""
    W, H = 200, 90
    face = MINT if on else GREY
    lip = SAGE if on else GREY_LIP
    out = [rect(6, 16, W - 12, H - 24, (H - 24) / 2, fill=lip), rect(6, 10, W - 12, H - 24, (H - 24) / 2, fill=face)]
    if on:
        out.append(polyline([(130, 44), (142, 56), (162, 32)], stroke=PAPER, stroke_width=8))
    else:
        out += [line(40, 34, 60, 54, stroke=PAPER, stroke_width=8), line(60, 34, 40, 54, stroke=PAPER, stroke_width=8)]
    return out


def peach(cx, cy, r):
    return [circle(cx, cy + r * 0.08, r, fill="#F7A38C"),
            path(f"M{f(cx)},{f(cy - r)} Q{f(cx - r * 1.1)},{f(cy - r * 0.9)} {f(cx - r)},{f(cy + r * 0.1)} Q{f(cx - r * 0.9)},{f(cy + r)} {f(cx)},{f(cy + r)} "
                 f"Q{f(cx + r * 0.9)},{f(cy + r)} {f(cx + r)},{f(cy + r * 0.1)} Q{f(cx + r * 1.1)},{f(cy - r * 0.9)} {f(cx)},{f(cy - r)} Z",
                 fill="#FFC3A8"),
            path(f"M{f(cx)},{f(cy - r * 0.9)} Q{f(cx - r * 0.3)},{f(cy)} {f(cx)},{f(cy + r * 0.9)}", fill="none", stroke="#F08A72", stroke_width=r * 0.08),
            ellipse(cx - r * 0.45, cy - r * 0.3, r * 0.25, r * 0.15, fill=PAPER, fill_opacity=0.5),
            tr(cx + r * 0.15, cy - r * 0.95, path(f"M0,0 Q{f(r * 0.5)},{f(-r * 0.5)} {f(r * 0.9)},{f(-r * 0.1)} Q{f(r * 0.4)},{f(r * 0.2)} 0,0 Z",
                                                 fill=SAGE))]


def package_btn(n, selected):
    W, H = 280, 320
    face = ["#FFE3D6", "#FFF1C9", "#E3F4EA"][n - 1]
    out = [rect(8, 16, W - 16, H - 22, 30, fill=INK, fill_opacity=0.15),
           rect(8, 8, W - 16, H - 22, 30, fill=face, stroke=CORAL if selected else BISCUIT, stroke_width=10 if selected else 4)]
    # one, two or three peaches of the peach brothers, with a gift ribbon
    spots = {1: [(W / 2, 140, 64)], 2: [(W / 2 - 50, 150, 50), (W / 2 + 50, 130, 50)],
             3: [(W / 2 - 66, 160, 42), (W / 2 + 66, 160, 42), (W / 2, 112, 46)]}[n]
    for x, y, r in spots:
        out += peach(x, y, r)
    out += [rect(40, 236, W - 80, 44, 22, fill=CORAL), rect(56, 244, W - 112, 10, 5, fill=PAPER, fill_opacity=0.4)]
    if selected:
        out += [circle(W - 36, 36, 26, fill=CORAL), polyline([(W - 48, 36), (W - 38, 46), (W - 22, 26)], stroke=PAPER, stroke_width=7)]
        out += [sparkle(30, 40, 14, fill=BUTTER), sparkle(W - 26, H - 70, 12, fill=BUTTER)]
    return out


# ---------------------------------------------------------------- world map panel, cover, boot

def worldmap_background():
    d = Defs()
    W, H = 1080, 1920
    sea = d.linear([("0%", "#BFE8F7"), ("100%", "#8FD0EE")])
    out = [rect(0, 0, W, H, 0, fill=sea)]
    rnd = random.Random(23)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        out.append(path(f"M{f(x)},{f(y)} q12,-8 24,0 t24,0", fill="none", stroke=PAPER, stroke_width=4, stroke_opacity=0.5, stroke_linecap="round"))
    # the five lands along a dotted road, bottom to top: plain, jungle, sea, forest, space
    lands = [(540, 1620, 260, "#A6DB94"), (300, 1250, 220, "#8CC67A"), (760, 950, 220, "#F2D59A"), (320, 620, 220, "#7E9A78"),
             (720, 300, 230, "#3A2F78")]
    pts = [(x, y) for x, y, _, _ in lands]
    dpath = f"M{pts[0][0]},{pts[0][1]}" + "".join(f" Q{(a[0] + b[0]) / 2 + 120},{(a[1] + b[1]) / 2} {b[0]},{b[1]}" for a, b in zip(pts, pts[1:]))
    for x, y, r, c in lands:
        out += [ellipse(x, y + 24, r * 1.1, r * 0.7, fill=INK, fill_opacity=0.1),
                ellipse(x, y, r * 1.1, r * 0.7, fill="#F7E3B5"), ellipse(x, y - 10, r, r * 0.6, fill=c)]
    out.append(path(dpath, fill="none", stroke=PAPER, stroke_width=12, stroke_dasharray="4,26", stroke_linecap="round"))
    import world
    # each land dressed at its rim, so that its button can sit on the middle
    (px, py, pr, _), (jx, jy, jr, _), (sx, sy, sr, _), (fx, fy, fr, _), (gx, gy, gr, _) = lands
    for dx in (-0.8, 0.75):
        out += world.round_tree(px + dx * pr, py + 40, 130, "#8FD0A8", SAGE)
    out += world.flower(px - 0.3 * pr, py + 0.45 * pr, BLUSH, 1.6) + world.flower(px + 0.4 * pr, py + 0.5 * pr, BUTTER, 1.6)
    for dx, a in ((-0.85, -150), (0.85, -30)):
        bx = jx + dx * jr
        out += [rect(bx - 6, jy - 120, 12, 130, 5, fill="#B98A5E")]
        for aa in (a - 40, a, a + 40):
            out.append(tr(bx, jy - 120, path("M0,0 Q50,-26 100,8 Q50,-4 0,0 Z", fill=SAGE), rot=aa))
    out += [line(sx + 0.8 * sr, sy - 100, sx + 0.8 * sr, sy + 10, stroke=COCOA, stroke_width=6),
            path(f"M{sx + 0.8 * sr - 70},{sy - 90} Q{sx + 0.8 * sr},{sy - 150} {sx + 0.8 * sr + 70},{sy - 90} Z", fill=CORAL),
            path(f"M{sx + 0.8 * sr - 23},{sy - 90} Q{sx + 0.8 * sr},{sy - 150} {sx + 0.8 * sr + 23},{sy - 90} Z", fill=PAPER),
            path(f"M{sx - 1.25 * sr},{sy + 120} L{sx - 1.25 * sr + 110},{sy + 120} L{sx - 1.25 * sr + 90},{sy + 146} L{sx - 1.25 * sr + 20},{sy + 146} Z", fill=CORAL),
            line(sx - 1.25 * sr + 55, sy + 120, sx - 1.25 * sr + 55, sy + 40, stroke=COCOA, stroke_width=4),
            path(f"M{sx - 1.25 * sr + 59},{sy + 46} L{sx - 1.25 * sr + 100},{sy + 112} L{sx - 1.25 * sr + 59},{sy + 112} Z", fill=PAPER)]
    for dx in (-0.85, -0.6, 0.7, 0.9):
        out += world.pine(fx + dx * fr, fy + 50, 150, "#557E66")
    out.append(ellipse(fx, fy + 30, fr * 1.05, 40, fill=PAPER, fill_opacity=0.45))
    out += [circle(gx + 0.95 * gr, gy - 90, 36, fill="#FFB38A"), ellipse(gx + 0.95 * gr, gy - 90, 60, 12, fill="none", stroke="#FFE3A0", stroke_width=5),
            circle(gx - 0.9 * gr, gy - 70, 18, fill="#FFB3D0")]
    # fish and a whale in the sea between the lands
    out += [tr(880, 1280, path("M0,0 Q40,-30 80,0 Q40,30 0,0 Z", fill=BUTTER), poly([(78, 0), (104, -18), (104, 18)], fill=BUTTER), circle(20, -4, 4, fill=INK)),
            tr(120, 1500, path("M0,0 Q40,-30 80,0 Q40,30 0,0 Z", fill=CORAL), poly([(78, 0), (104, -18), (104, 18)], fill=CORAL), circle(20, -4, 4, fill=INK), rot=180),
            path("M860,760 Q900,700 1000,740 L1020,720 L1016,760 Z", fill="#4D8FC0"),
            path("M920,706 q-10,-40 -30,-50 M920,706 q10,-40 30,-50", fill="none", stroke=PAPER, stroke_width=5, stroke_linecap="round")]
    for x, y, s in ((860, 1500, 1.0), (180, 900, 0.8), (900, 560, 0.9)):
        out += [ellipse(x, y + 10 * s, 70 * s, 22 * s, fill=PAPER), circle(x - 30 * s, y, 28 * s, fill=PAPER), circle(x + 8 * s, y - 12 * s, 38 * s, fill=PAPER),
                circle(x + 42 * s, y + 2 * s, 26 * s, fill=PAPER)]
    for _ in range(30):
        out.append(circle(720 + rnd.uniform(-200, 200), 300 + rnd.uniform(-110, 110), rnd.uniform(1.5, 3.5), fill=PAPER))
    # compass rose
    out += [circle(120, 1780, 60, fill=PAPER, stroke=COCOA, stroke_width=4),
            poly([(120, 1728), (134, 1780), (120, 1832), (106, 1780)], fill=CORAL), poly([(68, 1780), (120, 1766), (172, 1780), (120, 1794)], fill=COCOA)]
    return out, d


def worldmap_button(b):
    W, H = 420, 320
    import world
    t = world.THEMES[b]
    ground = {"main": "#A6DB94", "jungle": "#8CC67A", "sea": "#F2D59A", "forest": "#7E9A78", "space": "#B8AEDC"}[b]
    sky = {"main": "#BFE6F7", "jungle": "#CDEFD9", "sea": "#9FD8F2", "forest": "#DCE6E4", "space": "#2E2866"}[b]
    out = [rect(10, 20, W - 20, H - 26, 40, fill=INK, fill_opacity=0.15),
           rect(10, 10, W - 20, H - 26, 40, fill=PAPER),
           rect(22, 22, W - 44, H - 50, 30, fill=sky),
           path(f"M22,{H - 110} Q{W / 2},{H - 170} {W - 22},{H - 110} L{W - 22},{H - 58} Q{W - 22},{H - 28} {W - 52},{H - 28} "
                f"L52,{H - 28} Q22,{H - 28} 22,{H - 58} Z", fill=ground)]
    # a small picture of the building
    bx, by = W / 2, H - 120
    out += [rect(bx - 50, by - 150, 100, 150, 10, fill=t["facade"], stroke=shade(t["facade"], -0.25), stroke_width=4)]
    for r in range(3):
        for c in range(2):
            out.append(rect(bx - 34 + c * 40, by - 136 + r * 44, 28, 30, 6, fill=t["glass"], stroke=t["frame"], stroke_width=3))
    out.append(path(f"M{bx - 62},{by - 148} L{bx},{by - 196} L{bx + 62},{by - 148} Z", fill=t["roof"], stroke=t["roof2"], stroke_width=4,
                    stroke_linejoin="round"))
    deco = {
        "main": [c for x in (70, 350) for c in world.round_tree(x, H - 100, 120, "#8FD0A8", SAGE)],
        "jungle": [tr(x, H - 100, path("M0,0 Q60,-30 110,10 Q50,-6 0,0 Z", fill=SAGE), rot=a) for x, a in ((80, -150), (80, -40), (340, -140), (340, -30))]
                  + [rect(76, H - 200, 10, 100, 4, fill="#B98A5E"), rect(336, H - 200, 10, 100, 4, fill="#B98A5E")],
        "sea": [path(f"M22,{H - 70} q30,-12 60,0 t60,0 t60,0 t60,0 t60,0 t60,0", fill="none", stroke=OCEAN, stroke_width=6),
                circle(340, 80, 30, fill=BUTTER)],
        "forest": [c for x in (70, 350) for c in world.pine(x, H - 90, 160, "#557E66")] + [rect(22, H - 170, W - 44, 40, 0, fill=PAPER, fill_opacity=0.4)],
        "space": [circle(90, 90, 30, fill="#FFB38A"), ellipse(90, 90, 50, 10, fill="none", stroke="#FFE3A0", stroke_width=4)]
                 + [circle(x, y, 3, fill=PAPER) for x, y in ((150, 60), (300, 90), (360, 50), (60, 170), (370, 160))],
    }[b]
    return out + deco


def make():
    # items
    for n in range(1, 7):
        write(f"item/big-item({n})", 240, 240, item_tile(240, n))
    # store packs and titles
    for n in range(1, 7):
        write(f"Store/store-coin({n})", 360, 300, coin_pile(n, 360, 300))
        write(f"Store/store-jam({n})", 360, 300, gem_pile(n, 360, 300))
    write("Store/store-modal-title-coin", 600, 140, modal_title(600, 140, [c for x in (70, 530) for c in ui.coin(x, 68, 34)]))
    write("Store/store-modal-title-jam", 600, 140, modal_title(600, 140, [c for x in (70, 530) for c in ui.diamond(x, 70, 36)]))
    # reward icons
    for kind in ["gem", "can", "coin", "normal", "business", "firstclass", "freescout"] + [f"item{i}" for i in range(1, 7)]:
        write(f"Reward/item-{kind}", 120, 120, reward_icon(kind))
    # settings
    write("Setting/setting-onoff", 200, 90, switch(False))
    write("Setting/setting-onoff2", 200, 90, switch(True))
    write("Setting/setting-knob", 80, 80, [circle(40, 44, 32, fill=INK, fill_opacity=0.18), circle(40, 40, 32, fill=PAPER, stroke=BISCUIT, stroke_width=4),
                                           circle(32, 30, 8, fill=PAPER)])
    write("Setting/setting-btn07-off", 400, 110, ui.button(400, 110, "#F3E6D6", "#DCC8B2", r=40, disabled=True))
    write("Setting/setting-btn07-on", 400, 110, ui.button(400, 110, BUTTER, HONEY, r=40) +
          [circle(364, 50, 20, fill=CORAL), polyline([(354, 50), (362, 58), (375, 42)], stroke=PAPER, stroke_width=5)])
    # start-up package
    for n in (1, 2, 3):
        write(f"Event/startup-package-btn0{n}", 280, 320, package_btn(n, False))
        write(f"Event/startup-package-btn0{n}-stroke", 280, 320, package_btn(n, True))
    # CEO room list skin
    def list_bg(on):
        W, H = 220, 240
        face = "#FFF1DC" if on else "#EDE6DF"
        out = [rect(6, 12, W - 12, H - 16, 26, fill=INK, fill_opacity=0.12), rect(6, 6, W - 12, H - 16, 26, fill=face,
                                                                                  stroke=HONEY if on else "#D6CCC2", stroke_width=5)]
        out.append(rect(20, H - 70, W - 40, 44, 16, fill=PAPER if on else "#E2DAD2"))
        if on:
            out += [sparkle(30, 30, 10, fill=BUTTER)]
        return out
    write("Interior/ui/item-bg-on", 220, 240, list_bg(True))
    write("Interior/ui/item-bg-off", 220, 240, list_bg(False))
    write("Interior/ui/menu-tab", 120, 100, [path("M6,100 L6,30 Q6,6 30,6 L90,6 Q114,6 114,30 L114,100 Z", fill=PAPER, stroke=HONEY, stroke_width=4),
                                             rect(34, 14, 52, 8, 4, fill=CORAL)])
    # world map panel
    body, d = worldmap_background()
    write("Worldmap/background", 1080, 1920, body, defs=d)
    for b in ["main", "jungle", "sea", "forest", "space"]:
        write(f"Worldmap/btn-{b}", 420, 320, worldmap_button(b))
    write("Worldmap/lock", 100, 100, [rect(22, 44, 56, 46, 12, fill=INK, fill_opacity=0.2, transform="translate(0,4)"),
                                      path("M32,46 L32,34 A18,18 0 0 1 68,34 L68,46", fill="none", stroke="#8C8C96", stroke_width=9),
                                      rect(22, 44, 56, 46, 12, fill=BUTTER, stroke=HONEY, stroke_width=4),
                                      circle(50, 62, 7, fill=COCOA), rect(47, 64, 6, 14, 3, fill=COCOA)])
    # loading cover and its cat
    W, H = 1080, 1920
    cover = [rect(0, 0, W, H, 0, fill=CREAM)]
    for row in range(0, 13):
        for col in range(0, 7):
            x = col * 170 + (row % 2) * 85 + 40
            y = row * 160 + 60
            cover += [tr(x, y, *cards.paw(0, 0, 40, BISCUIT, 0.55), rot=-20 + (row * 7 + col * 11) % 40)]
    write("Common/loading-cover", W, H, cover)
    write("Common/loading-cat", 400, 400, loading_cat())
    # boot screen
    d = Defs()
    bg = d.linear([("0%", "#FFE7C9"), ("100%", "#FFC9A8")])
    boot = [rect(0, 0, W, H, 0, fill=bg)]
    rnd = random.Random(2)
    for _ in range(24):
        boot += cards.paw(rnd.uniform(40, W - 40), rnd.uniform(40, H - 40), rnd.uniform(30, 60), PAPER, 0.35)
    write("Boot/background", W, H, boot, defs=d)
    write("Boot/logo", 800, 800, boot_logo())


def loading_cat():
    """A round white cat peeking up, paws on the edge: shown while a map loads."""
    out = [ellipse(200, 360, 150, 22, fill=INK, fill_opacity=0.12)]
    # tail
    out.append(path("M300,300 Q380,260 350,190 Q340,170 328,182 Q350,240 290,280 Z", fill=PAPER, stroke=INK, stroke_width=7,
                    stroke_linejoin="round"))
    # body
    out.append(path("M90,360 Q80,230 200,220 Q320,230 310,360 Z", fill=PAPER, stroke=INK, stroke_width=7, stroke_linejoin="round"))
    out.append(ellipse(200, 300, 60, 44, fill="#FFF3E6"))
    out += cards.cat_head(200, 170, 120, fur=PAPER)
    # the sprout on the head of our white rice-cake cat
    out += [path("M200,72 Q198,52 204,40", fill="none", stroke="#6FB58E", stroke_width=6, stroke_linecap="round"),
            path("M203,44 Q176,22 160,40 Q182,58 203,44 Z", fill="#8FD0A8", stroke="#6FB58E", stroke_width=4, stroke_linejoin="round"),
            path("M205,44 Q230,18 248,34 Q228,56 205,44 Z", fill="#8FD0A8", stroke="#6FB58E", stroke_width=4, stroke_linejoin="round")]
    # paws
    for x in (150, 250):
        out += [ellipse(x, 352, 34, 20, fill=PAPER, stroke=INK, stroke_width=7),
                line(x - 8, 344, x - 8, 356, stroke=INK, stroke_width=4), line(x + 8, 344, x + 8, 356, stroke=INK, stroke_width=4)]
    out += [sparkle(60, 90, 18, fill=BUTTER), sparkle(350, 60, 14, fill=BUTTER)]
    return out


def boot_logo():
    """The company emblem (a building with cat ears and a cat at its window) over the name."""
    # the emblem is drawn around x = 400 and shown one and a half times as large
    out = [f'<g transform="translate({f(400 - 400 * 1.5)},{f(-20)}) scale(1.5)">' + "".join(
        [rect(300, 70, 200, 230, 36, fill=INK, fill_opacity=0.15, transform="translate(0,10)"),
         poly([(306, 100), (318, 30), (370, 74)], fill=CORAL, stroke=INK, stroke_width=8, stroke_linejoin="round"),
         poly([(494, 100), (482, 30), (430, 74)], fill=CORAL, stroke=INK, stroke_width=8, stroke_linejoin="round"),
         rect(300, 70, 200, 230, 36, fill=BUTTER, stroke=INK, stroke_width=8)]
        + cards.cat_head(400, 160, 56, fur=PAPER)
        + [rect(326 + c * 54, 236, 40, 40, 10, fill=SKY, stroke=INK, stroke_width=5) for c in range(3)]) + "</g>"]
    c1, w1 = word("CAT", 0, 0, 110, INK, sw=24, gap=0.25)
    c2, w2 = word("CORP", 0, 0, 110, CORAL, sw=24, gap=0.25)
    total = w1 + 60 + w2
    x0 = 400 - total / 2
    out += [tr(x0, 560, c1), tr(x0 + w1 + 60, 560, c2)]
    out += [sparkle(120, 150, 26, fill=BUTTER), sparkle(690, 120, 20, fill=BUTTER), sparkle(700, 420, 14, fill=BUTTER)]
    return out


if __name__ == "__main__":
    make()
