"""The CEO room's furniture: every variant of the sixteen categories as a room picture
("Interior/<category>/<variant>") and a list icon ("Interior/mini-icon/<category>/<variant>").

Seasonal variants share two looks: "christmas" (red and green with snow and holly) and "설날"
(the Lunar New Year: rainbow saekdong stripes and a lucky pouch)."""
from svg import *  # noqa: F401,F403
import cards
import ui

# category -> (picture size, number of variants, which variants are seasonal)
CATALOGUE = {
    1: ((420, 280), 7, {6: "xmas", 7: "newyear"}),
    2: ((170, 380), 7, {6: "xmas", 7: "newyear"}),
    3: ((300, 480), 7, {6: "xmas", 7: "newyear"}),
    4: ((280, 230), 6, {5: "xmas", 6: "newyear"}),
    5: ((170, 380), 5, {4: "xmas", 5: "newyear"}),
    6: ((440, 250), 6, {5: "xmas", 6: "newyear"}),
    7: ((320, 170), 7, {6: "xmas", 7: "newyear"}),
    8: ((270, 250), 6, {5: "xmas", 6: "newyear"}),
    9: ((520, 170), 7, {6: "xmas", 7: "newyear"}),
    10: ((360, 340), 9, {8: "xmas", 9: "newyear"}),
    11: ((210, 210), 6, {5: "xmas", 6: "newyear"}),
    12: ((300, 310), 5, {4: "xmas", 5: "newyear"}),
    13: ((150, 270), 7, {6: "xmas", 7: "newyear"}),
    14: ((250, 310), 5, {4: "xmas", 5: "newyear"}),
    15: ((1080, 900), 6, {5: "xmas", 6: "newyear"}),
    16: ((1080, 500), 5, {5: "xmas"}),
}

XMAS_RED, XMAS_GREEN = "#E8473F", "#3E9B6B"
SAEKDONG = ["#E8473F", "#FFD66B", "#6FB58E", "#5FA8D8", "#FF9EC7", "#FFFBF4"]

WOODS = ["#E8C49A", "#9A6A48", "#D9B07A", "#C9D6DE", "#BFE3CF", XMAS_RED, "#E8473F"]


def wood(v):
    return WOODS[(v - 1) % len(WOODS)]


def outline(c):
    return shade(c, -0.35)


def snow_cap(x, y, w):
    pts = f"M{f(x)},{f(y + 6)} Q{f(x)},{f(y - 8)} {f(x + 14)},{f(y - 8)} L{f(x + w - 14)},{f(y - 8)} Q{f(x + w)},{f(y - 8)} {f(x + w)},{f(y + 6)} "
    n = max(2, int(w / 28))
    step = w / n
    for i in range(n):
        pts += f"Q{f(x + w - step * (i + 0.5))},{f(y + 20)} {f(x + w - step * (i + 1))},{f(y + 6)} "
    return path(pts + "Z", fill=PAPER)


def holly(cx, cy, s=1.0):
    return [ellipse(cx - 10 * s, cy, 12 * s, 6 * s, fill=XMAS_GREEN, transform=f"rotate(-25,{f(cx - 10 * s)},{f(cy)})"),
            ellipse(cx + 10 * s, cy, 12 * s, 6 * s, fill=XMAS_GREEN, transform=f"rotate(25,{f(cx + 10 * s)},{f(cy)})"),
            circle(cx - 3 * s, cy - 4 * s, 5 * s, fill=XMAS_RED), circle(cx + 4 * s, cy - 1 * s, 5 * s, fill=XMAS_RED)]


def stripes(x, y, w, h, horizontal=True):
    out = []
    n = len(SAEKDONG)
    for i, c in enumerate(SAEKDONG):
        if horizontal:
            out.append(rect(x, y + h * i / n, w, h / n + 0.5, 0, fill=c))
        else:
            out.append(rect(x + w * i / n, y, w / n + 0.5, h, 0, fill=c))
    return out


def lucky_pouch(cx, cy, s=1.0):
    """복주머니: a round silk pouch tied with a knot."""
    return [path(f"M{f(cx - 30 * s)},{f(cy - 10 * s)} Q{f(cx - 44 * s)},{f(cy + 36 * s)} {f(cx)},{f(cy + 38 * s)} Q{f(cx + 44 * s)},{f(cy + 36 * s)} "
                 f"{f(cx + 30 * s)},{f(cy - 10 * s)} Q{f(cx)},{f(cy - 2 * s)} {f(cx - 30 * s)},{f(cy - 10 * s)} Z", fill="#E8473F", stroke="#B83A32",
                 stroke_width=3 * s),
            path(f"M{f(cx - 20 * s)},{f(cy - 12 * s)} L{f(cx - 26 * s)},{f(cy - 30 * s)} L{f(cx + 26 * s)},{f(cy - 30 * s)} L{f(cx + 20 * s)},{f(cy - 12 * s)} Z",
                 fill="#FF9EC7"),
            rect(cx - 24 * s, cy - 14 * s, 48 * s, 7 * s, 3 * s, fill=BUTTER),
            circle(cx, cy + 14 * s, 10 * s, fill=BUTTER), circle(cx, cy + 14 * s, 5 * s, fill="#E8473F")]


# ---------------------------------------------------------------- categories

def desk(v, W, H, season):
    top = {1: "#E8C49A", 2: "#9A6A48", 3: "#C98E5F", 4: "#F3F3F5", 5: "#BFE3CF", 6: XMAS_RED, 7: "#5FA8D8"}[v]
    legs = outline(top)
    out = [ellipse(W / 2, H - 8, W * 0.46, 10, fill=INK, fill_opacity=0.12)]
    if v == 3:  # a low Korean floor desk
        out += [rect(30, H - 110, W - 60, 26, 12, fill=top, stroke=legs, stroke_width=4),
                path(f"M50,{H - 84} Q40,{H - 40} 60,{H - 14} L84,{H - 14} Q70,{H - 50} 80,{H - 84} Z", fill=legs),
                path(f"M{W - 50},{H - 84} Q{W - 40},{H - 40} {W - 60},{H - 14} L{W - 84},{H - 14} Q{W - 70},{H - 50} {W - 80},{H - 84} Z", fill=legs),
                rect(120, H - 140, 70, 32, 4, fill=PAPER, stroke=INK, stroke_width=2), rect(240, H - 130, 60, 22, 6, fill="#B3D86E")]
        return out
    out += [rect(40, 110, 22, H - 120, 6, fill=legs), rect(W - 62, 110, 22, H - 120, 6, fill=legs),
            rect(W - 170, 110, 130, H - 130, 12, fill=shade(top, -0.08), stroke=legs, stroke_width=4)]
    for i in range(3):
        y = 126 + i * (H - 150) / 3
        out += [rect(W - 160, y, 110, (H - 150) / 3 - 8, 6, fill=top), circle(W - 105, y + (H - 150) / 6 - 4, 5, fill=legs)]
    out += [rect(20, 84, W - 40, 32, 12, fill=top, stroke=legs, stroke_width=4),
            rect(36, 90, W - 90, 8, 4, fill=PAPER, fill_opacity=0.4)]
    # on the desk: a monitor, a lamp, a mug
    mon = "#5E5E68" if v != 4 else "#DADCE3"
    out += [rect(150, 76, 40, 10, 3, fill="#8C8C96"), rect(162, 52, 16, 26, 3, fill="#8C8C96"),
            rect(90, -0 + 8, 160, 50, 10, fill=mon), rect(100, 16, 140, 36, 6, fill="#CDEBFA")]
    out += cards.paw(170, 34, 20, "#9FCFE6")
    out += [rect(300, 62, 26, 24, 6, fill=PAPER, stroke=outline(CORAL), stroke_width=3), path("M326,68 q10,6 0,14", fill="none", stroke=outline(CORAL), stroke_width=3)]
    if v == 2:
        out += [rect(36, 56, 40, 30, 4, fill=BUTTER, stroke=HONEY, stroke_width=2), line(46, 66, 66, 66, stroke=HONEY, stroke_width=2)]
    if v == 5:
        out += [rect(40, 54, 34, 32, 8, fill=CORAL)] + [ellipse(57, 44, 10, 16, fill=SAGE)]
    if season == "xmas":
        out += [snow_cap(20, 84, W - 40)] + holly(60, 80) + holly(W - 60, 80)
    if season == "newyear":
        out += stripes(W - 170, 110, 130, 30) + lucky_pouch(60, 50, 0.7)
    return out


def deco(v, W, H, season):
    out = [ellipse(W / 2, H - 8, W * 0.4, 9, fill=INK, fill_opacity=0.12)]
    pot = {1: CORAL, 2: "#C98E5F", 5: LILAC, 6: XMAS_RED, 7: "#5FA8D8"}.get(v, PEACH)
    if v in (1, 5, 6, 7):
        out += [path(f"M{W / 2 - 46},{H - 120} L{W / 2 + 46},{H - 120} L{W / 2 + 34},{H - 14} L{W / 2 - 34},{H - 14} Z", fill=pot, stroke=outline(pot), stroke_width=4),
                rect(W / 2 - 54, H - 132, 108, 20, 8, fill=shade(pot, -0.1))]
        if v == 1:
            for a, c in ((-30, SAGE), (-8, MINT), (14, SAGE), (34, "#7CC39A")):
                out.append(tr(W / 2, H - 130, path("M0,0 Q-40,-110 0,-220 Q40,-110 0,0 Z", fill=c), rot=a))
        elif v == 5:
            for a in (-30, 0, 30):
                out.append(tr(W / 2, H - 130, line(0, 0, 0, -200, stroke="#8A5A44", stroke_width=6), rot=a))
            for x, y in ((40, 80), (120, 70), (85, 40), (60, 150), (110, 130)):
                out.append(circle(x, y, 14, fill=BLUSH))
        elif v == 6:  # a little Christmas tree
            out += [poly([(W / 2, 20), (W / 2 - 70, 250), (W / 2 + 70, 250)], fill=XMAS_GREEN, stroke="#2F7A52", stroke_width=6, stroke_linejoin="round"),
                    star(W / 2, 24, 18, 8, fill=BUTTER, stroke=HONEY, stroke_width=2)]
            for x, y, c in ((70, 120, XMAS_RED), (100, 170, BUTTER), (60, 210, OCEAN), (110, 220, XMAS_RED), (90, 90, PAPER)):
                out.append(circle(x, y, 8, fill=c))
        else:  # plum blossoms for the new year
            out += [path(f"M{W / 2},{H - 130} Q{W / 2 - 30},{H - 220} {W / 2 - 10},{H - 320}", fill="none", stroke="#6B5038", stroke_width=8),
                    path(f"M{W / 2 - 16},{H - 230} Q{W / 2 + 30},{H - 260} {W / 2 + 40},{H - 310}", fill="none", stroke="#6B5038", stroke_width=6)]
            for x, y in ((65, 60), (120, 70), (50, 140), (110, 120), (85, 30)):
                out += [circle(x, y, 12, fill="#FF9EC7"), circle(x, y, 4, fill=BUTTER)]
            out += stripes(W / 2 - 46, H - 100, 92, 30)
    elif v == 2:  # the teacher's stick on a stand
        out += [rect(W / 2 - 50, H - 40, 100, 26, 8, fill="#8A5A44"), rect(W / 2 - 8, 40, 16, H - 80, 8, fill="#C98E5F", transform=f"rotate(8,{W / 2},{H / 2})"),
                ellipse(W / 2 + 18, 40, 14, 10, fill="#8A5A44")]
    else:  # floor lamp (3) and stand lamp (4)
        tall = v == 3
        shade_c = BUTTER if tall else PEACH
        top = 40 if tall else 150
        out += [ellipse(W / 2, H - 18, 44, 12, fill="#8C8C96"), rect(W / 2 - 5, top + 60, 10, H - top - 76, 5, fill="#8C8C96"),
                path(f"M{W / 2 - 34},{top} L{W / 2 + 34},{top} L{W / 2 + 60},{top + 70} L{W / 2 - 60},{top + 70} Z", fill=shade_c, stroke=outline(shade_c), stroke_width=4),
                ellipse(W / 2, top + 90, 60, 18, fill="#FFF3C4", fill_opacity=0.6)]
    return out


def wardrobe(v, W, H, season):
    body = {1: "#DCE8EE", 2: "#F2C86B", 3: "#F7E6D0", 4: "#B98A5E", 5: "#C9B6F2", 6: XMAS_RED, 7: "#5FA8D8"}[v]
    edge = outline(body)
    out = [ellipse(W / 2, H - 8, W * 0.46, 10, fill=INK, fill_opacity=0.12),
           rect(20, 30, W - 40, H - 52, 20, fill=body, stroke=edge, stroke_width=5),
           rect(10, 16, W - 20, 28, 12, fill=shade(body, -0.08), stroke=edge, stroke_width=4),
           line(W / 2, 50, W / 2, H - 40, stroke=edge, stroke_width=4),
           rect(W / 2 - 24, H / 2 - 30, 10, 50, 5, fill=edge), rect(W / 2 + 14, H / 2 - 30, 10, 50, 5, fill=edge),
           rect(40, H - 34, 26, 26, 6, fill=edge), rect(W - 66, H - 34, 26, 26, 6, fill=edge)]
    if v == 1:  # washboard ridges
        for y in range(70, H - 60, 24):
            out += [line(40, y, W / 2 - 14, y, stroke=shade(body, -0.12), stroke_width=6), line(W / 2 + 14, y, W - 40, y, stroke=shade(body, -0.12), stroke_width=6)]
    elif v == 2:  # baked custard: golden top and caramel drips
        out += [path(f"M20,50 Q60,100 90,56 Q130,110 160,56 Q200,100 230,56 Q260,90 {W - 20},50 L{W - 20},40 L20,40 Z", fill="#B8742F")]
    elif v == 3:  # quilt chest with patchwork
        for i, c in enumerate([BLUSH, MINT, BUTTER, SKY, LILAC, PEACH]):
            x = 44 + (i % 2) * ((W - 88) / 2 + 10)
            y = 70 + (i // 2) * 110
            out.append(rect(x, y, (W - 88) / 2 - 20, 90, 10, fill=c))
    elif v == 4:
        for y in range(60, H - 60, 40):
            out.append(line(30, y, W - 30, y, stroke=shade(body, -0.12), stroke_width=3))
    elif v == 5:
        out += [star(W / 4 + 10, 120, 24, 10, fill=PAPER), star(3 * W / 4 - 10, 200, 20, 9, fill=PAPER), sparkle(W / 4 + 20, 300, 16, fill=PAPER)]
    if season == "xmas":
        out += [snow_cap(10, 16, W - 20)] + holly(W / 2, 40, 1.3)
        out += [rect(W / 2 - 6, 50, 12, H - 90, 0, fill=XMAS_GREEN), rect(40, H / 2 - 6, W - 80, 12, 0, fill=XMAS_GREEN)]
    if season == "newyear":
        out += stripes(30, 60, W - 60, 60) + lucky_pouch(W / 2, H / 2 + 60, 1.0)
    return out


def cabinet(v, W, H, season):
    body = {1: "#F2D59A", 2: "#F7F1E6", 3: "#9A6A48", 4: "#BFE3CF", 5: XMAS_RED, 6: "#5FA8D8"}[v]
    edge = outline(body)
    out = [ellipse(W / 2, H - 6, W * 0.46, 9, fill=INK, fill_opacity=0.12),
           rect(14, 30, W - 28, H - 52, 16, fill=body, stroke=edge, stroke_width=5),
           rect(30, H - 24, 20, 20, 5, fill=edge), rect(W - 50, H - 24, 20, 20, 5, fill=edge)]
    for i in range(2):
        y = 44 + i * (H - 80) / 2
        out += [rect(28, y, W - 56, (H - 80) / 2 - 10, 10, fill=shade(body, 0.2) if v != 2 else "#FFFBF4", stroke=edge, stroke_width=3),
                rect(W / 2 - 20, y + (H - 80) / 4 - 10, 40, 10, 5, fill=edge)]
    if v == 2:  # paper screen lattice
        for x in range(50, W - 40, 30):
            out.append(line(x, 48, x, H - 40, stroke="#D9B07A", stroke_width=2))
    # something on top, ready to fall off
    out += [rect(50, 0, 40, 32, 8, fill=CORAL), ellipse(70, 4, 22, 6, fill=shade(CORAL, -0.15)), circle(W - 80, 16, 16, fill=SKY, stroke=OCEAN, stroke_width=3)]
    if season == "xmas":
        out += [snow_cap(14, 30, W - 28)] + holly(W / 2, 36)
    if season == "newyear":
        out += stripes(28, 44, W - 56, 30) + lucky_pouch(W - 80, 6, 0.5)
    return out


def hanger(v, W, H, season):
    c = {1: "#C98E5F", 2: "#F3E2B8", 3: "#8C8C96", 4: XMAS_GREEN, 5: "#E8473F"}[v]
    out = [ellipse(W / 2, H - 8, 60, 10, fill=INK, fill_opacity=0.12),
           rect(W / 2 - 7, 30, 14, H - 50, 7, fill=c, stroke=outline(c), stroke_width=3),
           path(f"M{W / 2 - 60},{H - 10} L{W / 2},{H - 60} L{W / 2 + 60},{H - 10}", fill="none", stroke=c, stroke_width=12, stroke_linecap="round"),
           circle(W / 2, 26, 14, fill=c)]
    for a in (-1, 1):
        out.append(line(W / 2, 60, W / 2 + a * 50, 40, stroke=c, stroke_width=10))
    if v == 1:  # a mystery: fish bones as hooks
        out += [path(f"M{W / 2 - 50},40 l-10,-6 m10,6 l-8,8", stroke=PAPER, stroke_width=4, fill="none")]
    if v == 2:  # toothpicks stuck in
        for y in (90, 140, 190, 240):
            out.append(line(W / 2 - 30, y, W / 2 + 30, y - 10, stroke="#E2C39A", stroke_width=4))
    # a scarf and a hat
    out += [path(f"M{W / 2 - 50},40 Q{W / 2 - 60},120 {W / 2 - 40},170 L{W / 2 - 24},168 Q{W / 2 - 40},110 {W / 2 - 36},44 Z", fill=CORAL if v != 4 else XMAS_RED),
            path(f"M{W / 2 + 26},34 A26,20 0 0 1 {W / 2 + 78},34 Z", fill=SKY if v < 4 else BUTTER), rect(W / 2 + 20, 32, 64, 8, 4, fill=OCEAN if v < 4 else HONEY)]
    if season == "xmas":
        out += holly(W / 2, 30)
    if season == "newyear":
        out += lucky_pouch(W / 2 + 40, 100, 0.6) + stripes(W / 2 - 50, 180, 30, 90, horizontal=True)
    return out


def sofa(v, W, H, season, arm=False):
    c = {1: "#B84A6A", 2: "#F2D59A", 3: "#BFD8F0", 4: "#E9D2A6", 5: XMAS_RED, 6: "#5FA8D8"}[v]
    edge = outline(c)
    out = [ellipse(W / 2, H - 8, W * 0.46, 10, fill=INK, fill_opacity=0.12)]
    if v == 2 and not arm:  # floor cushion
        out += [ellipse(W / 2, H - 60, W * 0.42, 50, fill=c, stroke=edge, stroke_width=5), ellipse(W / 2, H - 76, W * 0.34, 30, fill=shade(c, 0.2))]
        for a in range(4):
            out.append(circle(W / 2 + (a - 1.5) * 60, H - 76, 5, fill=edge))
        return out
    out += [rect(30, 20, W - 60, H - 110, 40, fill=c, stroke=edge, stroke_width=5),
            rect(10, H - 150, W - 20, 100, 30, fill=shade(c, -0.06), stroke=edge, stroke_width=5),
            rect(0, 80, 60, H - 110, 28, fill=c, stroke=edge, stroke_width=5),
            rect(W - 60, 80, 60, H - 110, 28, fill=c, stroke=edge, stroke_width=5),
            rect(40, H - 40, 24, 30, 6, fill="#8A5A44"), rect(W - 64, H - 40, 24, 30, 6, fill="#8A5A44")]
    seats = 1 if arm else 2
    for i in range(seats):
        sw = (W - 140) / seats
        out.append(rect(70 + i * sw, H - 170, sw - 10, 40, 18, fill=shade(c, 0.18), stroke=edge, stroke_width=3))
    if v == 3:  # a soft blanket over the back
        out.append(path(f"M40,30 L{W - 40},30 L{W - 60},120 Q{W / 2},100 60,120 Z", fill=PAPER, fill_opacity=0.85))
    if v == 4:  # a scratcher sofa: cardboard ridges
        for x in range(50, W - 40, 18):
            out.append(line(x, 30, x, H - 120, stroke=shade(c, -0.15), stroke_width=4))
    if v == 1:
        out += [circle(90, 70, 24, fill="#E26A8A"), circle(W - 90, 70, 24, fill="#E26A8A")]
    if season == "xmas":
        out += [snow_cap(30, 20, W - 60)] + holly(W / 2, 30, 1.2) + [rect(W / 2 - 40, H - 200, 80, 60, 10, fill=XMAS_GREEN), rect(W / 2 - 6, H - 200, 12, 60, 0, fill=BUTTER)]
    if season == "newyear":
        out += stripes(30, 40, W - 60, 60) + lucky_pouch(W / 2, H - 200, 0.7)
    return out


def table(v, W, H, season):
    top = {1: "#6B3E26", 2: "#FFF6E9", 3: "#3A3434", 4: "#E9C48A", 5: "#7CC6E6", 6: XMAS_RED, 7: "#5FA8D8"}[v]
    edge = outline(top) if v not in (2,) else "#E2D6C8"
    out = [ellipse(W / 2, H - 8, W * 0.44, 10, fill=INK, fill_opacity=0.12),
           rect(40, 40, 22, H - 50, 8, fill=edge), rect(W - 62, 40, 22, H - 50, 8, fill=edge),
           ellipse(W / 2, 44, W / 2 - 10, 34, fill=edge), ellipse(W / 2, 38, W / 2 - 14, 30, fill=top)]
    if v == 1:  # chocolate syrup drips
        for x in (60, 120, 200, 260):
            out.append(path(f"M{x},50 q6,30 0,40 q-6,-10 0,-40 Z", fill=top))
    if v == 2:  # whipped cream swirls
        for x in (90, 160, 230):
            out += [circle(x, 30, 14, fill=PAPER, stroke="#E2D6C8", stroke_width=2), circle(x, 22, 8, fill=PAPER)]
    if v == 3:  # black sesame speckles
        for i in range(20):
            out.append(ellipse(40 + (i * 53) % (W - 80), 26 + (i * 17) % 26, 3, 1.6, fill="#9A9090"))
    if v == 5:  # a river flows across it
        out.append(path(f"M30,40 Q{W / 3},20 {W / 2},40 T{W - 30},36", fill="none", stroke=PAPER, stroke_width=6, stroke_linecap="round"))
    out += [rect(W / 2 - 20, 10, 40, 26, 8, fill=PAPER, stroke=INK, stroke_width=2)]
    if season == "xmas":
        out += [snow_cap(30, 20, W - 60)] + holly(W / 2 + 70, 24)
    if season == "newyear":
        out += [rect(W / 2 - 70, 16, 140, 20, 10, fill=BUTTER)] + lucky_pouch(W / 2 - 80, 10, 0.5)
    return out


def mat(v, W, H, season):
    c = {1: "#D9C27A", 2: "#F7F1E6", 3: "#2F3A2A", 4: "#D9A273", 5: "#B84A6A", 6: XMAS_GREEN, 7: "#5FA8D8"}[v]
    out = [path(f"M60,20 L{W - 60},20 L{W - 10},{H - 20} L10,{H - 20} Z", fill=c, stroke=outline(c), stroke_width=5, stroke_linejoin="round")]
    if v == 1:  # bamboo weave
        for i in range(1, 12):
            x = 60 + (W - 120) * i / 12
            out.append(line(x, 24, 10 + (W - 20) * i / 12, H - 24, stroke=shade(c, -0.15), stroke_width=4))
    elif v == 2:
        out.append(path(f"M80,34 L{W - 80},34 L{W - 40},{H - 34} L40,{H - 34} Z", fill="none", stroke="#E2D6C8", stroke_width=6, stroke_dasharray="2,12", stroke_linecap="round"))
    elif v == 3:  # looks like seaweed
        for y in range(40, H - 20, 20):
            out.append(line(40, y, W - 40, y, stroke="#46553F", stroke_width=3))
    elif v == 5:
        out.append(path(f"M90,40 L{W - 90},40 L{W - 50},{H - 40} L50,{H - 40} Z", fill="none", stroke=BUTTER, stroke_width=6))
        out.append(ellipse(W / 2, H / 2, 60, 26, fill=BUTTER, fill_opacity=0.6))
    if season == "xmas":
        for i in range(6):
            out.append(star(80 + i * 75, H / 2, 16, 7, fill=PAPER))
        out += [path(f"M60,20 L{W - 60},20 L{W - 10},{H - 20} L10,{H - 20} Z", fill="none", stroke=XMAS_RED, stroke_width=12, stroke_linejoin="round")]
    if season == "newyear":
        for i, col in enumerate(SAEKDONG):
            y = 30 + i * (H - 60) / 6
            out.append(line(60 - i * 8, y, W - 60 + i * 8, y, stroke=col, stroke_width=14))
    return out


def piano_etc(v, W, H, season):
    out = [ellipse(W / 2, H - 8, W * 0.46, 10, fill=INK, fill_opacity=0.12)]
    if v in (1, 2, 3):
        c = {1: "#9A6A48", 2: "#2E2A2E", 3: "#C9CDD6"}[v]
        out += [rect(20, 20, W - 40, H - 60, 18, fill=c, stroke=outline(c) if v != 2 else "#111", stroke_width=5),
                rect(10, 150, W - 20, 40, 8, fill=shade(c, -0.1)),
                rect(24, 150, W - 48, 26, 4, fill=PAPER)]
        for i in range(14):
            out.append(line(30 + i * (W - 60) / 14, 150, 30 + i * (W - 60) / 14, 176, stroke="#B6B0A8", stroke_width=1.5))
        for i in range(13):
            if i % 7 not in (2, 6):
                out.append(rect(40 + i * (W - 60) / 14, 150, 10, 15, 2, fill="#2E2A2E"))
        out += [rect(40, H - 40, 20, 32, 6, fill=shade(c, -0.2)), rect(W - 60, H - 40, 20, 32, 6, fill=shade(c, -0.2)),
                rect(W / 2 - 60, 40, 120, 80, 6, fill=PAPER, fill_opacity=0.9)]
        out += [ellipse(W / 2 - 20, 96, 8, 6, fill=INK), line(W / 2 - 13, 96, W / 2 - 13, 60, stroke=INK, stroke_width=3),
                ellipse(W / 2 + 20, 90, 8, 6, fill=INK), line(W / 2 + 27, 90, W / 2 + 27, 54, stroke=INK, stroke_width=3)]
        if v == 3:
            out += [sparkle(60, 60, 14, fill=PAPER), sparkle(W - 60, 90, 10, fill=PAPER)]
        return out
    if v in (4, 9):  # folding screen; the new-year one carries a sunrise and cranes
        panels = 4
        pw = (W - 40) / panels
        for i in range(panels):
            x = 20 + i * pw
            skew = 10 if i % 2 else 0
            out += [rect(x, 20 + skew, pw - 4, H - 50 - skew, 6, fill="#F7EBD6" if v == 4 else "#FFF3D9", stroke="#8A5A44", stroke_width=5)]
        if v == 4:
            out += [path(f"M30,{H - 80} Q120,{H - 200} 200,{H - 120} T{W - 30},{H - 150}", fill="none", stroke="#7E9A78", stroke_width=10),
                    circle(W - 80, 80, 26, fill=CORAL)]
        else:
            out += [circle(W / 2, 150, 60, fill="#E8473F"), path(f"M30,{H - 70} Q{W / 2},{H - 160} {W - 30},{H - 70}", fill="#5FA8D8"),
                    path(f"M80,90 q20,-20 40,0 q20,-20 40,0", fill="none", stroke=INK, stroke_width=4)] + stripes(20, H - 46, W - 40, 24)
        return out
    if v == 5:  # guitar, perfect for claws
        return out + [tr(W / 2, H / 2 + 20, ellipse(0, 60, 90, 80, fill="#E9A15B", stroke="#B8742F", stroke_width=5),
                                 ellipse(0, -20, 66, 60, fill="#E9A15B", stroke="#B8742F", stroke_width=5), circle(0, 40, 24, fill="#6B3E26"),
                                 rect(-12, -200, 24, 170, 6, fill="#8A5A44"), rect(-20, -230, 40, 40, 8, fill="#6B3E26"),
                                 rect(-30, 100, 60, 12, 4, fill="#6B3E26"),
                                 line(-4, -190, -4, 106, stroke=PAPER, stroke_width=1.5), line(4, -190, 4, 106, stroke=PAPER, stroke_width=1.5),
                                 path("M-60,80 l20,-12 M-66,96 l26,-10 M-60,112 l22,-8", stroke=PAPER, stroke_width=3, stroke_opacity=0.7),
                                 rot=-12)]
    # fireplaces (6 cosy, 7 grand, 8 Christmas with stockings)
    brick = {6: "#C98E5F", 7: "#E9E4F2", 8: "#C98E5F"}[v]
    out += [rect(10, 40, W - 20, H - 50, 16, fill=brick, stroke=outline(brick), stroke_width=5),
            rect(0, 24, W, 34, 10, fill=shade(brick, -0.15) if v != 7 else "#B8A8DC"),
            path(f"M80,{H - 10} L80,150 Q{W / 2},80 {W - 80},150 L{W - 80},{H - 10} Z", fill="#3A2A2A")]
    if v != 7:
        for row, y in enumerate(range(70, H - 20, 36)):
            for x in range(20 + (row % 2) * 30, W - 20, 60):
                out.append(rect(x, y, 50, 28, 4, fill=shade(brick, 0.15), fill_opacity=0.6))
        out.append(path(f"M80,{H - 10} L80,150 Q{W / 2},80 {W - 80},150 L{W - 80},{H - 10} Z", fill="#3A2A2A"))
    else:
        out += [circle(40, 60, 14, fill=BUTTER), circle(W - 40, 60, 14, fill=BUTTER), star(W / 2, 60, 16, 7, fill=BUTTER)]
    out += [path(f"M{W / 2 - 50},{H - 20} Q{W / 2 - 40},{H - 120} {W / 2},{H - 150} Q{W / 2 + 50},{H - 100} {W / 2 + 50},{H - 20} Z", fill="#FF9A5A"),
            path(f"M{W / 2 - 26},{H - 20} Q{W / 2 - 20},{H - 80} {W / 2},{H - 100} Q{W / 2 + 26},{H - 70} {W / 2 + 26},{H - 20} Z", fill=BUTTER),
            rect(W / 2 - 70, H - 26, 140, 16, 6, fill="#8A5A44")]
    if v == 8:
        for i, c in enumerate((XMAS_RED, XMAS_GREEN, XMAS_RED)):
            x = 70 + i * 110
            out += [rect(x, 56, 40, 60, 6, fill=c), path(f"M{x},{116} q0,24 24,24 h30 q-10,-24 -14,-24 Z", fill=c), rect(x - 4, 52, 48, 14, 6, fill=PAPER)]
        out += [snow_cap(0, 24, W)]
    return out


def picture(v, W, H, season):
    frame = {1: "#C98E5F", 2: HONEY, 3: CORAL, 4: "#E9E4F2", 5: XMAS_GREEN, 6: "#E8473F"}[v]
    out = [rect(10, 16, W - 20, H - 20, 16, fill=INK, fill_opacity=0.15),
           rect(10, 10, W - 20, H - 20, 16, fill=frame, stroke=outline(frame), stroke_width=4)]
    ix, iy, iw, ih = 30, 30, W - 60, H - 60
    if v == 1:  # scratch marks turned into art
        out.append(rect(ix, iy, iw, ih, 8, fill=PAPER))
        for dx in (0, 22, 44):
            out.append(path(f"M{ix + 40 + dx},{iy + 20} Q{ix + 30 + dx},{iy + ih / 2} {ix + 50 + dx},{iy + ih - 20}", fill="none", stroke=CORAL, stroke_width=8, stroke_linecap="round"))
        out.append(circle(ix + iw - 26, iy + ih - 26, 12, fill=CORAL))
    elif v == 2:  # a landscape by Mr. Bob
        out += [rect(ix, iy, iw, ih, 8, fill="#BFE6F7"), path(f"M{ix},{iy + ih * 0.7} L{ix + iw * 0.35},{iy + ih * 0.3} L{ix + iw * 0.6},{iy + ih * 0.6} L{ix + iw * 0.8},{iy + ih * 0.4} L{ix + iw},{iy + ih * 0.7} L{ix + iw},{iy + ih} L{ix},{iy + ih} Z", fill="#7E9A78"),
                path(f"M{ix + iw * 0.3},{iy + ih * 0.36} L{ix + iw * 0.35},{iy + ih * 0.3} L{ix + iw * 0.4},{iy + ih * 0.36} Z", fill=PAPER),
                rect(ix, iy + ih * 0.85, iw, ih * 0.15, 0, fill=SAGE)] + [c for x in (0.2, 0.7) for c in [poly([(ix + iw * x, iy + ih * 0.55), (ix + iw * x - 12, iy + ih * 0.88), (ix + iw * x + 12, iy + ih * 0.88)], fill="#4F7A5A")]]
    elif v == 3:  # cat punch: a big paw print
        out.append(rect(ix, iy, iw, ih, 8, fill=BUTTER))
        out += cards.paw(W / 2, H / 2 + 6, 90, CORAL)
    elif v == 4:  # the mirror
        out += [ellipse(W / 2, H / 2, iw / 2 + 6, ih / 2 + 6, fill=frame), ellipse(W / 2, H / 2, iw / 2, ih / 2, fill="#DDF3FF"),
                line(ix + 30, iy + 60, ix + 70, iy + 20, stroke=PAPER, stroke_width=8), line(ix + 40, iy + 90, ix + 100, iy + 30, stroke=PAPER, stroke_width=5)]
        out += [sparkle(W - 40, 40, 14, fill=BUTTER)]
    elif v == 5:  # Christmas wreath
        out.append(rect(ix, iy, iw, ih, 8, fill="#FFF6E9"))
        for a in range(0, 360, 30):
            out.append(tr(W / 2, H / 2, ellipse(50, 0, 20, 10, fill=XMAS_GREEN if a % 60 else "#2F7A52"), rot=a))
        out += [circle(W / 2 - 30, H / 2 - 40, 7, fill=XMAS_RED), circle(W / 2 + 40, H / 2 + 20, 7, fill=XMAS_RED),
                path(f"M{W / 2 - 20},{H / 2 + 50} L{W / 2},{H / 2 + 40} L{W / 2 + 20},{H / 2 + 50} L{W / 2 + 10},{H / 2 + 70} L{W / 2},{H / 2 + 50} L{W / 2 - 10},{H / 2 + 70} Z", fill=XMAS_RED)]
    else:  # new-year fan over saekdong stripes
        out += stripes(ix, iy, iw, ih, horizontal=False)
        out += [path(f"M{W / 2},{H - 50} L{ix + 10},{iy + 40} A100,100 0 0 1 {ix + iw - 10},{iy + 40} Z", fill="#FFF3D9", stroke="#B8742F", stroke_width=4)]
        for a in (-50, -25, 0, 25, 50):
            out.append(tr(W / 2, H - 50, line(0, 0, 0, -110, stroke="#B8742F", stroke_width=3), rot=a))
    return out


def tv(v, W, H, season):
    out = [ellipse(W / 2, H - 8, W * 0.44, 10, fill=INK, fill_opacity=0.12)]
    base_top = H - 110
    if v == 1:  # on a cream cheese cake
        out += [rect(30, base_top, W - 60, 100, 20, fill="#FFF3C4", stroke="#E2C39A", stroke_width=4), rect(30, base_top, W - 60, 24, 12, fill="#F2C48C")]
    elif v == 2:  # on a roll cake
        out += [rect(30, base_top, W - 60, 100, 48, fill="#E9A15B", stroke="#B8742F", stroke_width=4),
                path(f"M{W / 2 - 30},{base_top + 50} a30,30 0 1 1 60,0 a22,22 0 1 1 -44,0 a14,14 0 1 1 28,0", fill="none", stroke=PAPER, stroke_width=8)]
    else:
        c = {3: "#9A6A48", 4: XMAS_RED, 5: "#5FA8D8"}[v]
        out += [rect(40, base_top + 10, W - 80, 90, 12, fill=c, stroke=outline(c), stroke_width=4), rect(60, base_top + 30, W - 120, 20, 6, fill=shade(c, 0.2))]
    if v == 3:  # an old box TV with rabbit ears
        out += [line(W / 2, 60, W / 2 - 60, 0, stroke="#8C8C96", stroke_width=5), line(W / 2, 60, W / 2 + 50, 4, stroke="#8C8C96", stroke_width=5),
                rect(40, 50, W - 80, base_top - 40, 24, fill="#C98E5F", stroke="#8A5A44", stroke_width=5),
                rect(60, 70, W - 170, base_top - 80, 30, fill="#9FC9C0"), circle(W - 80, 100, 12, fill="#8A5A44"), circle(W - 80, 140, 12, fill="#8A5A44")]
    else:
        out += [rect(20, 30, W - 40, base_top - 40, 16, fill="#3A3A44"), rect(32, 42, W - 64, base_top - 64, 10, fill="#9FD8F2"),
                rect(W / 2 - 20, base_top - 12, 40, 14, 4, fill="#3A3A44")]
        out += cards.cat_head(W / 2, (base_top) / 2 + 10, 44, fur=BUTTER)
    if season == "xmas":
        out += [snow_cap(20, 30, W - 40)] + holly(W - 50, 40)
    if season == "newyear":
        out += stripes(40, base_top + 10, W - 80, 36) + lucky_pouch(60, 40, 0.6)
    return out


def pot_or_speaker(v, W, H, season):
    out = [ellipse(W / 2, H - 8, W * 0.4, 8, fill=INK, fill_opacity=0.12)]
    if v in (2, 3):
        c = "#2E2A2E" if v == 2 else "#F3F3F5"
        cone = "#55505A" if v == 2 else "#D6D8E0"
        return out + [rect(20, 20, W - 40, H - 36, 18, fill=c, stroke="#111" if v == 2 else "#B6B8C0", stroke_width=4),
                      circle(W / 2, 80, 30, fill=cone), circle(W / 2, 80, 12, fill=c),
                      circle(W / 2, 180, 44, fill=cone), circle(W / 2, 180, 18, fill=c)]
    pot = {1: "#C98E5F", 4: PEACH, 5: "#E9E4F2", 6: XMAS_RED, 7: "#5FA8D8"}[v]
    out += [path(f"M{W / 2 - 46},{H - 100} L{W / 2 + 46},{H - 100} L{W / 2 + 34},{H - 12} L{W / 2 - 34},{H - 12} Z", fill=pot, stroke=outline(pot), stroke_width=4),
            rect(W / 2 - 52, H - 110, 104, 18, 8, fill=shade(pot, -0.1))]
    top = H - 110
    if v == 1:  # a sprouting onion
        out += [ellipse(W / 2, top - 20, 36, 30, fill="#F2E4C9", stroke="#D9B07A", stroke_width=3)]
        for a in (-20, 0, 18):
            out.append(tr(W / 2, top - 46, path("M-5,0 Q0,-110 5,0 Z", fill=SAGE), rot=a))
    elif v == 4:  # at a glance a cactus
        out += [rect(W / 2 - 20, top - 120, 40, 124, 20, fill="#6FB58E"), rect(W / 2 - 56, top - 80, 24, 50, 12, fill="#6FB58E"),
                rect(W / 2 + 32, top - 100, 24, 50, 12, fill="#6FB58E"), circle(W / 2, top - 124, 10, fill=BLUSH)]
    elif v == 5:
        for a in (-30, -5, 20):
            out.append(tr(W / 2, top, line(0, 0, 0, -130, stroke="#8A5A44", stroke_width=5), line(0, -60, 22, -84, stroke="#8A5A44", stroke_width=3), rot=a))
    elif v == 6:
        out += [poly([(W / 2, top - 150), (W / 2 - 50, top), (W / 2 + 50, top)], fill=XMAS_GREEN, stroke="#2F7A52", stroke_width=5, stroke_linejoin="round"),
                star(W / 2, top - 150, 14, 6, fill=BUTTER), circle(W / 2 - 16, top - 50, 6, fill=BUTTER), circle(W / 2 + 14, top - 90, 6, fill=PAPER)]
    else:
        out += [path(f"M{W / 2},{top} Q{W / 2 - 20},{top - 80} {W / 2 + 6},{top - 150}", fill="none", stroke="#6B5038", stroke_width=6)]
        for x, y in ((W / 2 - 20, top - 70), (W / 2 + 20, top - 110), (W / 2 - 4, top - 150), (W / 2 + 26, top - 60)):
            out += [circle(x, y, 11, fill="#FF9EC7"), circle(x, y, 4, fill=BUTTER)]
        out += stripes(W / 2 - 40, H - 80, 80, 24)
    return out


def cat_things(v, W, H, season):
    out = [ellipse(W / 2, H - 8, W * 0.44, 9, fill=INK, fill_opacity=0.12)]
    if v == 1:  # mini cat tower
        out += [rect(W / 2 - 14, 60, 28, H - 80, 6, fill="#E9D2A6", stroke="#C9A978", stroke_width=3),
                rect(20, H - 40, W - 40, 30, 12, fill=LILAC), rect(40, 140, W - 80, 24, 12, fill=LILAC), rect(60, 40, W - 120, 24, 12, fill=LILAC),
                circle(W - 60, 190, 14, fill=CORAL), line(W - 60, 164, W - 60, 176, stroke=INK, stroke_width=2)]
        for y in range(170, H - 40, 16):
            out.append(line(W / 2 - 12, y, W / 2 + 12, y + 6, stroke="#C9A978", stroke_width=2))
    elif v == 2:  # yarn ball that eats time
        out += [circle(W / 2, H - 100, 90, fill=CORAL, stroke=outline(CORAL), stroke_width=4)]
        for a in (-40, 0, 40):
            out.append(tr(W / 2, H - 100, ellipse(0, 0, 86, 30, fill="none", stroke=PAPER, stroke_width=4, stroke_opacity=0.6), rot=a))
        out.append(path(f"M{W / 2 + 80},{H - 60} q40,30 -10,50", fill="none", stroke=CORAL, stroke_width=5))
    elif v == 3:  # scratcher
        out += [path(f"M20,{H - 20} Q{W / 2},{H - 160} {W - 20},{H - 20} Z", fill="#E9C48A", stroke="#B8742F", stroke_width=5)]
        for x in range(40, W - 30, 16):
            out.append(line(x, H - 24, x, H - 24 - 100 * (1 - abs(x - W / 2) / (W / 2)), stroke="#B8742F", stroke_width=3))
    elif v == 4:  # a tower of gifts
        for i, (w, c) in enumerate(((180, XMAS_RED), (140, XMAS_GREEN), (100, XMAS_RED))):
            y = H - 20 - (i + 1) * 80
            out += [rect(W / 2 - w / 2, y, w, 80, 10, fill=c, stroke=outline(c), stroke_width=3), rect(W / 2 - 8, y, 16, 80, 0, fill=BUTTER)]
        out += [path(f"M{W / 2},{H - 260} q-30,-30 -40,0 q20,10 40,0 q30,-30 40,0 q-20,10 -40,0", fill=BUTTER)]
    else:
        out += lucky_pouch(W / 2, H / 2 + 30, 2.2)
    return out


def wallpaper(v, W, H, season):
    base = {1: "#FFF1DC", 2: "#F7E6C8", 3: "#E3F1D4", 4: "#E0F3F8", 5: "#FDECEC", 6: "#FFF3D9"}[v]
    out = [rect(0, 0, W, H, 0, fill=base)]
    if v == 2:  # omok board grid
        for x in range(0, W + 1, 60):
            out.append(line(x, 0, x, H, stroke="#D9B07A", stroke_width=3))
        for y in range(0, H + 1, 60):
            out.append(line(0, y, W, y, stroke="#D9B07A", stroke_width=3))
        for x, y, c in ((240, 180, INK), (300, 240, PAPER), (360, 300, INK), (780, 420, PAPER), (840, 420, INK), (720, 480, INK)):
            out.append(circle(x, y, 24, fill=c, stroke="#8A5A44", stroke_width=2))
    elif v == 5:
        for i in range(0, W, 120):
            out += [rect(i, 0, 60, H, 0, fill="#FBD9D9")]
        for x, y in ((120, 120), (400, 80), (700, 160), (960, 90), (220, 420), (880, 500)):
            out.append(star(x, y, 22, 9, fill=PAPER))
    elif v == 6:
        out += stripes(0, 0, W, 120)
        for x in range(90, W, 180):
            out += lucky_pouch(x, 260, 0.9)
    else:
        for x in range(20, W, 60):
            out.append(rect(x, 0, 24, H, 12, fill=shade(base, -0.04)))
    # the window (the room's light) in the middle of the wall
    if v in (1, 3, 4, 5, 6):
        wx, wy, ww, wh = W / 2 - 240, 180, 480, 400
        out += [rect(wx - 20, wy - 20, ww + 40, wh + 40, 30, fill="#E8C49A" if v != 4 else "#C9D6DE"),
                rect(wx, wy, ww, wh, 20, fill="#BFE6F7")]
        if v == 3:
            out += [ellipse(wx + 120, wy + wh, 160, 120, fill=SAGE), ellipse(wx + 360, wy + wh, 180, 140, fill=MINT)]
            for x in (wx + 40, wx + ww - 40):
                for j in range(6):
                    out.append(ellipse(x, wy + 30 + j * 60, 28, 14, fill=SAGE, transform=f"rotate({30 if j % 2 else -30},{x},{wy + 30 + j * 60})"))
        elif v == 4:  # something peeks in: two big eyes
            out += [ellipse(wx + ww / 2, wy + wh + 20, 200, 160, fill="#8A8A96"),
                    poly([(wx + 120, wy + wh - 100), (wx + 140, wy + wh - 200), (wx + 200, wy + wh - 130)], fill="#8A8A96"),
                    poly([(wx + ww - 120, wy + wh - 100), (wx + ww - 140, wy + wh - 200), (wx + ww - 200, wy + wh - 130)], fill="#8A8A96"),
                    ellipse(wx + ww / 2 - 70, wy + wh - 60, 30, 36, fill=BUTTER), ellipse(wx + ww / 2 + 70, wy + wh - 60, 30, 36, fill=BUTTER),
                    ellipse(wx + ww / 2 - 70, wy + wh - 60, 8, 26, fill=INK), ellipse(wx + ww / 2 + 70, wy + wh - 60, 8, 26, fill=INK)]
        elif v == 5:
            out += [rect(wx, wy + wh - 80, ww, 80, 0, fill=PAPER)]
            for x, y in ((wx + 60, wy + 80), (wx + 200, wy + 140), (wx + 330, wy + 60), (wx + 420, wy + 200), (wx + 120, wy + 260)):
                out.append(circle(x, y, 8, fill=PAPER))
        else:
            out += cloud_small(wx + 140, wy + 120) + cloud_small(wx + 340, wy + 200) + [ellipse(wx + ww / 2, wy + wh + 60, 300, 140, fill=MINT)]
        out += [rect(wx, wy, ww, wh, 20, fill="none", stroke=PAPER, stroke_width=14), line(wx + ww / 2, wy, wx + ww / 2, wy + wh, stroke=PAPER, stroke_width=12),
                line(wx, wy + wh / 2, wx + ww, wy + wh / 2, stroke=PAPER, stroke_width=12),
                path(f"M{wx - 50},{wy - 40} L{wx + 90},{wy - 40} Q{wx + 40},{wy + 200} {wx + 70},{wy + wh + 30} L{wx - 50},{wy + wh + 30} Z", fill=CORAL if v != 5 else XMAS_RED, fill_opacity=0.9),
                path(f"M{wx + ww + 50},{wy - 40} L{wx + ww - 90},{wy - 40} Q{wx + ww - 40},{wy + 200} {wx + ww - 70},{wy + wh + 30} L{wx + ww + 50},{wy + wh + 30} Z", fill=CORAL if v != 5 else XMAS_RED,
                     fill_opacity=0.9),
                rect(wx - 60, wy - 56, ww + 120, 24, 12, fill="#C98E5F")]
        if v == 5:
            out += [path(f"M{wx - 60},{wy - 40} " + "".join(f"Q{wx - 60 + (i + 0.5) * (ww + 120) / 8},{wy + 10} {wx - 60 + (i + 1) * (ww + 120) / 8},{wy - 40} " for i in range(8)),
                         fill="none", stroke=XMAS_GREEN, stroke_width=10)]
            for i in range(9):
                out.append(circle(wx - 60 + i * (ww + 120) / 8, wy - 36, 9, fill=[BUTTER, XMAS_RED, OCEAN][i % 3]))
    out += [rect(0, H - 40, W, 40, 0, fill=shade(base, -0.12))]
    return out


def cloud_small(cx, cy):
    return [ellipse(cx, cy + 10, 60, 20, fill=PAPER), circle(cx - 24, cy, 24, fill=PAPER), circle(cx + 10, cy - 10, 30, fill=PAPER)]


def floor_(v, W, H, season):
    c = {1: "#D9A273", 2: "#B8825C", 3: "#7A4A30", 4: "#8E8AD0", 5: XMAS_RED}[v]
    out = [rect(0, 0, W, H, 0, fill=c), rect(0, 0, W, 16, 0, fill=shade(c, -0.2))]
    for row, y in enumerate(range(16, H, 60)):
        out.append(line(0, y, W, y, stroke=shade(c, -0.15), stroke_width=3))
        for x in range((row % 2) * 90, W, 180):
            out.append(line(x, y, x, y + 60, stroke=shade(c, -0.15), stroke_width=3))
    if v == 5:
        for row, y in enumerate(range(16, H, 60)):
            for x in range((row % 2) * 90, W, 180):
                out.append(rect(x + 6, y + 6, 78, 48, 6, fill=XMAS_GREEN, fill_opacity=0.85))
    else:
        for x in range(60, W, 240):
            out.append(ellipse(x, 40, 40, 6, fill=PAPER, fill_opacity=0.18))
    return out


DRAW = {1: desk, 2: deco, 3: wardrobe, 4: cabinet, 5: hanger, 6: sofa, 7: table, 8: lambda v, W, H, s: sofa(v, W, H, s, arm=True),
        9: mat, 10: piano_etc, 11: picture, 12: tv, 13: pot_or_speaker, 14: cat_things, 15: wallpaper, 16: floor_}


def mini_icon(body, W, H, owned_colour="#FFF1DC"):
    S = 160
    scale = min((S - 24) / W, (S - 24) / H)
    ox = (S - W * scale) / 2
    oy = (S - H * scale) / 2
    return [rect(4, 8, S - 8, S - 8, 28, fill=INK, fill_opacity=0.1), rect(4, 4, S - 8, S - 8, 28, fill=owned_colour),
            f'<g transform="translate({f(ox)},{f(oy)}) scale({f(scale)})">' + "".join(body) + "</g>"]


def make():
    for cat, ((W, H), count, seasonal) in CATALOGUE.items():
        for v in range(1, count + 1):
            body = DRAW[cat](v, W, H, seasonal.get(v))
            write(f"Interior/{cat}/{v}", W, H, body)
            write(f"Interior/mini-icon/{cat}/{v}", 160, 160, mini_icon(body, W, H))


def names():
    return [f"Interior/{c}/{v}" for c, (_, n, _) in CATALOGUE.items() for v in range(1, n + 1)]


if __name__ == "__main__":
    make()
