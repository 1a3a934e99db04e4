"""Cards and kind looks: draw cards (backs, faces, titles, badges), the seat and inventory card
looks for each kind, the inventory's tabs and buttons."""
from svg import *  # noqa: F401,F403
import ui

KINDS = ["normal", "rare", "premium"]
LETTER_KIND = {"N": "normal", "R": "rare", "S": "premium"}


def paw(cx, cy, s, colour, op=1.0):
    out = [ellipse(cx, cy + s * 0.25, s * 0.42, s * 0.34, fill=colour, fill_opacity=op)]
    for dx, dy in ((-0.46, -0.18), (-0.17, -0.5), (0.17, -0.5), (0.46, -0.18)):
        out.append(ellipse(cx + dx * s, cy + dy * s, s * 0.15, s * 0.18, fill=colour, fill_opacity=op))
    return out


def cat_head(cx, cy, r, fur=PAPER, line_=INK, blush=True):
    """A round, friendly cat face used on card backs, the loading cover and the boot logo."""
    out = [
        poly([(cx - r * 0.92, cy - r * 0.25), (cx - r * 0.78, cy - r * 1.08), (cx - r * 0.2, cy - r * 0.78)], fill=fur, stroke=line_,
             stroke_width=r * 0.07, stroke_linejoin="round"),
        poly([(cx + r * 0.92, cy - r * 0.25), (cx + r * 0.78, cy - r * 1.08), (cx + r * 0.2, cy - r * 0.78)], fill=fur, stroke=line_,
             stroke_width=r * 0.07, stroke_linejoin="round"),
        poly([(cx - r * 0.76, cy - r * 0.4), (cx - r * 0.7, cy - r * 0.85), (cx - r * 0.38, cy - r * 0.7)], fill=BLUSH),
        poly([(cx + r * 0.76, cy - r * 0.4), (cx + r * 0.7, cy - r * 0.85), (cx + r * 0.38, cy - r * 0.7)], fill=BLUSH),
        ellipse(cx, cy, r, r * 0.84, fill=fur, stroke=line_, stroke_width=r * 0.07),
        ellipse(cx - r * 0.36, cy - r * 0.02, r * 0.13, r * 0.16, fill=line_),
        ellipse(cx + r * 0.36, cy - r * 0.02, r * 0.13, r * 0.16, fill=line_),
        circle(cx - r * 0.32, cy - r * 0.08, r * 0.05, fill=PAPER),
        circle(cx + r * 0.4, cy - r * 0.08, r * 0.05, fill=PAPER),
        circle(cx - r * 0.4, cy + r * 0.05, r * 0.025, fill=PAPER),
        circle(cx + r * 0.32, cy + r * 0.05, r * 0.025, fill=PAPER),
        ellipse(cx, cy + r * 0.16, r * 0.08, r * 0.055, fill=CORAL),
        path(f"M{f(cx - r * 0.16)},{f(cy + r * 0.26)} Q{f(cx - r * 0.08)},{f(cy + r * 0.36)} {f(cx)},{f(cy + r * 0.24)} "
             f"Q{f(cx + r * 0.08)},{f(cy + r * 0.36)} {f(cx + r * 0.16)},{f(cy + r * 0.26)}", fill="none", stroke=line_,
             stroke_width=r * 0.05, stroke_linecap="round"),
    ]
    if blush:
        out += [ellipse(cx - r * 0.6, cy + r * 0.2, r * 0.14, r * 0.08, fill=BLUSH), ellipse(cx + r * 0.6, cy + r * 0.2, r * 0.14, r * 0.08, fill=BLUSH)]
    for s in (-1, 1):
        out += [line(cx + s * r * 0.72, cy + r * 0.08, cx + s * r * 1.08, cy + r * 0.0, stroke=line_, stroke_width=r * 0.035),
                line(cx + s * r * 0.72, cy + r * 0.18, cx + s * r * 1.06, cy + r * 0.22, stroke=line_, stroke_width=r * 0.035)]
    return out


def kind_badge(cx, cy, r, kind):
    """Round badge with the kind letter and one, two or three stars."""
    k = KIND[kind]
    letter = k["letter"]
    gl, gw = word(letter, 0, 0, r * 0.8, PAPER, sw=r * 0.17)
    n = {"normal": 1, "rare": 2, "premium": 3}[kind]
    out = [circle(cx, cy + r * 0.08, r, fill=INK, fill_opacity=0.18),
           circle(cx, cy, r, fill=PAPER),
           circle(cx, cy, r * 0.86, fill=k["main"]),
           circle(cx, cy, r * 0.72, fill="none", stroke=k["mid"], stroke_width=r * 0.06),
           tr(cx - gw / 2, cy - r * 0.5, gl)]
    for i in range(n):
        ox = (i - (n - 1) / 2) * r * 0.42
        out.append(star(cx + ox, cy + r * 0.58, r * 0.2, r * 0.09, fill=BUTTER if kind != "normal" else k["light"],
                        stroke=PAPER, stroke_width=r * 0.03))
    if kind == "premium":
        out += [sparkle(cx + r * 0.85, cy - r * 0.8, r * 0.3, fill=BUTTER), sparkle(cx - r * 0.9, cy - r * 0.6, r * 0.18, fill=BUTTER)]
    return out


def card_back(w, h, festive=False):
    d = Defs()
    if festive:
        bg = d.linear([("0%", "#E8685A"), ("100%", "#C8473F")])
    else:
        bg = d.linear([("0%", "#FFB38A"), ("100%", "#FF8C7A")])
    out = [rect(6, 12, w - 12, h - 14, 26, fill=INK, fill_opacity=0.2),
           rect(6, 6, w - 12, h - 14, 26, fill=PAPER),
           rect(16, 16, w - 32, h - 34, 18, fill=bg)]
    # a scattered paw pattern
    for i, (x, y) in enumerate([(60, 60), (150, 40), (240, 70), (50, 170), (250, 180), (70, 300), (240, 320), (150, 360),
                                (100, 240), (205, 260)]):
        if festive and i % 2:
            out.append(star(x, y, 12, 5, fill=PAPER, fill_opacity=0.3))
        else:
            out += paw(x, y, 22, PAPER, 0.22)
    out += [circle(w / 2, h / 2 - 6, 78, fill=PAPER, fill_opacity=0.25), circle(w / 2, h / 2 - 6, 64, fill=PAPER)]
    out += cat_head(w / 2, h / 2 - 2, 44, fur=BUTTER if not festive else PAPER)
    out += [path(f"M{w / 2 - 22},{h / 2 + 80} h44", stroke=PAPER, stroke_width=6, stroke_linecap="round"),
            rect(26, 26, w - 52, h - 54, 12, fill="none", stroke=PAPER, stroke_width=3, stroke_dasharray="2,10", stroke_linecap="round")]
    if festive:
        # a Santa hat on the cat, holly on the corners, snow
        cx = w / 2
        out += [path(f"M{cx - 40},{h / 2 - 34} Q{cx},{h / 2 - 110} {cx + 50},{h / 2 - 70} Q{cx + 20},{h / 2 - 64} {cx + 36},{h / 2 - 34} Z",
                     fill="#E8473F"),
                rect(cx - 46, h / 2 - 42, 90, 16, 8, fill=PAPER), circle(cx + 52, h / 2 - 72, 10, fill=PAPER)]
        for x, y in ((40, 40), (w - 40, h - 50)):
            out += [ellipse(x - 10, y, 12, 6, fill=SAGE, transform=f"rotate(-30,{x - 10},{y})"),
                    ellipse(x + 10, y, 12, 6, fill=SAGE, transform=f"rotate(30,{x + 10},{y})"),
                    circle(x, y - 4, 5, fill="#E8473F"), circle(x + 6, y + 2, 5, fill="#E8473F")]
        for x, y in ((90, 110), (210, 120), (120, 320), (200, 340), (60, 230), (245, 230)):
            out.append(circle(x, y, 4, fill=PAPER, fill_opacity=0.8))
    return out, d


def card_face(w, h, kind):
    k = KIND[kind]
    d = Defs()
    inner = d.linear([("0%", PAPER), ("100%", k["light"])])
    out = [rect(6, 12, w - 12, h - 14, 26, fill=INK, fill_opacity=0.2),
           rect(6, 6, w - 12, h - 14, 26, fill=k["main"]),
           rect(14, 14, w - 28, h - 30, 20, fill=k["mid"]),
           rect(22, 22, w - 44, h - 46, 16, fill=inner)]
    # a soft spotlight behind where the face picture goes
    out += [circle(w / 2, 170, 110, fill=PAPER, fill_opacity=0.7), circle(w / 2, 170, 92, fill=PAPER)]
    for x, y in ((50, 60), (250, 70), (56, 290), (244, 300)):
        out += paw(x, y, 16, k["mid"], 0.35)
    if kind == "rare":
        out += [sparkle(60, 120, 10, fill=BUTTER), sparkle(244, 220, 12, fill=BUTTER)]
    if kind == "premium":
        for x, y, r in ((50, 110, 14), (252, 96, 10), (40, 250, 9), (258, 250, 15), (150, 40, 8)):
            out.append(sparkle(x, y, r, fill=BUTTER))
        out.append(rect(14, 14, w - 28, h - 30, 20, fill="none", stroke=BUTTER, stroke_width=3))
    return out, d


def title_plate(w, h, kind):
    k = KIND[kind]
    out = [path(f"M6,{h * 0.3} L36,{h * 0.3} L36,{h * 0.9} L6,{h * 0.9} L18,{h * 0.6} Z", fill=shade(k["main"], -0.2)),
           path(f"M{w - 6},{h * 0.3} L{w - 36},{h * 0.3} L{w - 36},{h * 0.9} L{w - 6},{h * 0.9} L{w - 18},{h * 0.6} Z",
                fill=shade(k["main"], -0.2)),
           rect(24, 10, w - 48, h - 22, (h - 22) / 2, fill=INK, fill_opacity=0.18, transform="translate(0,5)"),
           rect(24, 10, w - 48, h - 22, (h - 22) / 2, fill=k["main"]),
           rect(32, 16, w - 64, h - 34, (h - 34) / 2, fill="none", stroke=k["mid"], stroke_width=2.5),
           rect(44, 14, w - 88, 8, 4, fill=PAPER, fill_opacity=0.3)]
    if kind != "normal":
        out += [star(40, 14, 9, 4, fill=BUTTER, stroke=PAPER, stroke_width=1.5), star(w - 40, 14, 9, 4, fill=BUTTER, stroke=PAPER, stroke_width=1.5)]
    return out


def profile_bg(w, h, kind):
    k = KIND[kind]
    d = Defs()
    g1 = d.linear([("0%", PAPER), ("100%", k["light"])])
    out = [rect(4, 10, w - 8, h - 12, 24, fill=INK, fill_opacity=0.16),
           rect(4, 4, w - 8, h - 12, 24, fill=g1)]
    for x, y in ((40, 40), (220, 60), (60, 250), (210, 280)):
        out += paw(x, y, 18, k["mid"], 0.3)
    out += [circle(w / 2, 130, 84, fill=PAPER, fill_opacity=0.8)]
    return out, d


def profile_frame(w, h, kind):
    """The frame that sits over the card's background. Three parts (outer rim, inner rim,
    name band) are tinted grey by the deactivated look."""
    k = KIND[kind]
    out = [rect(6, 6, w - 12, h - 16, 22, fill="none", stroke=k["main"], stroke_width=8),
           rect(14, 14, w - 28, h - 32, 16, fill="none", stroke=k["mid"], stroke_width=3),
           rect(14, h - 86, w - 28, 62, 14, fill=k["main"], fill_opacity=0.92),
           rect(24, h - 80, w - 48, 10, 5, fill=PAPER, fill_opacity=0.25)]
    if kind == "premium":
        out += [sparkle(22, 22, 12, fill=BUTTER), sparkle(w - 22, 22, 12, fill=BUTTER)]
    elif kind == "rare":
        out += [star(22, 22, 10, 4.5, fill=BUTTER, stroke=PAPER, stroke_width=1.5), star(w - 22, 22, 10, 4.5, fill=BUTTER, stroke=PAPER,
                                                                                       stroke_width=1.5)]
    return out


def tab_button(w, h, on, colour=CORAL):
    if on:
        return ui.button(w, h, colour, CORAL_LIP if colour == CORAL else shade(colour, -0.2), r=h * 0.36)
    return ui.button(w, h, "#F3E6D6", "#DCC8B2", r=h * 0.36, disabled=True)


def side_tab(w, h, on):
    """The book's tabs: a card-like tab laid across the page, the open one lighter and marked
    by a bookmark ribbon hanging from its top edge at the left."""
    face = PAPER if on else "#F1DEC6"
    r = h * 0.28
    out = [rect(6, 10, w - 12, h - 16, r, fill=INK, fill_opacity=0.12),
           rect(6, 4, w - 12, h - 16, r, fill=face, stroke=BISCUIT, stroke_width=4)]
    if on:
        x, rw, rh = 34, 24, h * 0.6
        out.append(path(f"M{x},4 L{x},{rh} L{x + rw / 2},{rh - 10} L{x + rw},{rh} L{x + rw},4 Z", fill=CORAL))
    return out


def make():
    w, h = 300, 420
    body, d = card_back(w, h)
    write("gacha-result/gacha-card-back", w, h, body, defs=d)
    body, d = card_back(w, h, festive=True)
    write("gacha-result/gacha-card-back-2021", w, h, body, defs=d)
    for kind in KINDS:
        body, d = card_face(w, h, kind)
        write(f"gacha-result/gacha-card-{kind}", w, h, body, defs=d)
        write(f"gacha-result/gacha-title-{kind}", 280, 80, title_plate(280, 80, kind))
        write(f"gacha-result/profile-badge({kind})", 90, 90, kind_badge(45, 44, 38, kind))
    for letter, kind in LETTER_KIND.items():
        body, d = profile_bg(260, 320, kind)
        write(f"profile-bg({letter})", 260, 320, body, defs=d)
        write(f"profile-frame({letter})", 260, 320, profile_frame(260, 320, kind))
        write(f"profile-badge({letter})", 80, 80, kind_badge(40, 39, 34, kind))

    # inventory: kind tabs, all-level-up button, mode buttons, side tabs
    write("level-btn", 240, 100, tab_button(240, 100, False))
    write("level-btn-active", 240, 100, tab_button(240, 100, True))
    up = [path("M0,-26 L22,0 L10,0 L10,22 L-10,22 L-10,0 L-22,0 Z", fill=PAPER, stroke_linejoin="round")]
    write("all-levelup-btn-on", 400, 140, ui.button(400, 140, CORAL, CORAL_LIP) + [tr(60, 64, *up), tr(340, 64, *up)])
    write("all-levelup-btn-off", 400, 140, ui.button(400, 140, GREY, GREY_LIP, disabled=True) +
          [g(tr(60, 64, *up), tr(340, 64, *up), opacity=0.5)])
    write("inventory/menu-on", 300, 120, ui.button(300, 120, BUTTER, HONEY, r=44))
    write("inventory/menu-off", 300, 120, ui.button(300, 120, "#F3E6D6", "#DCC8B2", r=44, disabled=True))
    write("inventory/book-sidetab-on", 400, 100, side_tab(400, 100, True))
    write("inventory/book-sidetab-off", 400, 100, side_tab(400, 100, False))
    # the book's cat card: a small card with a plate for the cat's name along its foot
    write("inventory/book-slot", 160, 184, [rect(4, 9, 152, 171, 24, fill=INK, fill_opacity=0.1),
                                            rect(4, 4, 152, 171, 24, fill=PAPER, stroke=BISCUIT, stroke_width=4),
                                            rect(14, 141, 132, 32, 14, fill="#FFF1DC")])

    # seat dialog header: a desk waiting for a cat, or a desk with a cat and the item list
    def seat_info(occupied):
        W, H = 860, 200
        out = [rect(4, 10, W - 8, H - 14, 30, fill=INK, fill_opacity=0.12), rect(4, 4, W - 8, H - 14, 30, fill="#FFF1DC", stroke=BISCUIT,
                                                                                 stroke_width=4)]
        for x in range(30, W - 20, 40):
            out.append(rect(x, 12, 16, H - 30, 8, fill="#FBE4C6"))
        # the little desk on the left
        out += [rect(60, 120, 150, 12, 6, fill="#E8C49A", stroke="#C98E5F", stroke_width=2),
                rect(72, 132, 12, 44, 4, fill="#C98E5F"), rect(186, 132, 12, 44, 4, fill="#C98E5F"),
                rect(104, 70, 62, 46, 8, fill="#5E5E68"), rect(110, 76, 50, 34, 5, fill="#CDEBFA"),
                rect(128, 116, 14, 6, 2, fill="#8C8C96")]
        if occupied:
            out += cat_head(250, 110, 40, fur=BUTTER)
            out += [tr(330, 56, *ui.coin(0, 0, 26)), tr(380, 96, *ui.coin(0, 0, 20)), sparkle(420, 50, 14, fill=BUTTER)]
        else:
            out += [rect(236, 86, 64, 64, 20, fill=PAPER, stroke=CORAL, stroke_width=5, stroke_dasharray="10,8")]
            out += [line(268, 102, 268, 134, stroke=CORAL, stroke_width=8), line(252, 118, 284, 118, stroke=CORAL, stroke_width=8)]
        return out
    write("item/selectseat_info", 860, 200, seat_info(False))
    write("item/selectseat_info1", 860, 200, seat_info(True))


if __name__ == "__main__":
    make()
