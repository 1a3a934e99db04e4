"""The interface skin: panels, dialogs, buttons, check boxes, tabs, gauges, badges, icons."""
from svg import *  # noqa: F401,F403
import svg as S


# ---------------------------------------------------------------- building blocks

def button(w, h, face, lip, pressed=False, r=40, disabled=False):
    """A face on a darker lip; pressed moves the face down onto the lip."""
    lipH = 4 if pressed else 12
    top = 12 - lipH + 2
    out = [rect(4, top + 6 + lipH, w - 8, h - top - 10 - lipH, r, fill=INK, fill_opacity=0.12)]
    out.append(rect(4, top + lipH, w - 8, h - top - lipH - 6, r, fill=lip))
    fc = shade(face, -0.06) if pressed else face
    out.append(rect(4, top, w - 8, h - top - lipH - 6, r, fill=fc))
    if not pressed and not disabled:
        out.append(rect(22, top + 8, w - 44, (h - top - lipH - 6) * 0.2, r * 0.4, fill=PAPER, fill_opacity=0.32))
        out.append(circle(34 + r * 0.3, top + 18, 6, fill=PAPER, fill_opacity=0.8))
    return out


def coin(cx, cy, r):
    return [
        circle(cx, cy + r * 0.1, r, fill=HONEY),
        circle(cx, cy, r, fill=BUTTER, stroke="#D9962A", stroke_width=r * 0.1),
        circle(cx, cy, r * 0.68, fill="none", stroke=HONEY, stroke_width=r * 0.09),
        # a paw print stamped in the middle
        ellipse(cx, cy + r * 0.16, r * 0.2, r * 0.16, fill=HONEY),
        circle(cx - r * 0.24, cy - r * 0.12, r * 0.085, fill=HONEY),
        circle(cx - r * 0.08, cy - r * 0.24, r * 0.085, fill=HONEY),
        circle(cx + r * 0.08, cy - r * 0.24, r * 0.085, fill=HONEY),
        circle(cx + r * 0.24, cy - r * 0.12, r * 0.085, fill=HONEY),
        path(f"M{f(cx - r * 0.62)},{f(cy - r * 0.3)} A{f(r * 0.7)},{f(r * 0.7)} 0 0 1 {f(cx - r * 0.2)},{f(cy - r * 0.66)}",
             fill="none", stroke=PAPER, stroke_width=r * 0.12, stroke_linecap="round", stroke_opacity=0.85),
    ]


def diamond(cx, cy, r):
    t = cy - r * 0.62
    m = cy - r * 0.18
    b = cy + r * 0.85
    return [
        poly([(cx - r * 0.55, t), (cx + r * 0.55, t), (cx + r, m), (cx, b), (cx - r, m)], fill=OCEAN,
             stroke="#3F7FB0", stroke_width=r * 0.08, stroke_linejoin="round"),
        poly([(cx - r * 0.55, t), (cx + r * 0.55, t), (cx + r, m), (cx - r, m)], fill="#8FD0F5"),
        poly([(cx - r * 0.3, m), (cx + r * 0.3, m), (cx, b)], fill="#7CC3EE"),
        poly([(cx - r * 0.55, t), (cx - r * 0.15, t), (cx - r * 0.3, m), (cx - r, m)], fill="#C8ECFF"),
        poly([(cx - r, m), (cx - r * 0.3, m), (cx, b)], fill="#4D97CC"),
        sparkle(cx + r * 0.62, cy - r * 0.72, r * 0.28, fill=PAPER),
    ]


def can(cx, cy, r):
    """A tin of cat food: the cans currency."""
    w = r * 1.5
    h = r * 1.25
    x = cx - w / 2
    y = cy - h / 2 + r * 0.1
    return [
        ellipse(cx, y + h, w / 2, r * 0.28, fill="#C45C4E"),
        rect(x, y, w, h, 4, fill=CORAL),
        rect(x, y + h * 0.3, w, h * 0.42, 0, fill=PAPER),
        # fish on the label
        path(f"M{f(cx - r * 0.42)},{f(y + h * 0.51)} Q{f(cx - r * 0.05)},{f(y + h * 0.3)} {f(cx + r * 0.25)},{f(y + h * 0.51)} "
             f"Q{f(cx - r * 0.05)},{f(y + h * 0.72)} {f(cx - r * 0.42)},{f(y + h * 0.51)} Z", fill=OCEAN),
        poly([(cx + r * 0.2, y + h * 0.51), (cx + r * 0.45, y + h * 0.38), (cx + r * 0.45, y + h * 0.64)], fill=OCEAN),
        circle(cx - r * 0.25, y + h * 0.47, r * 0.05, fill=PAPER),
        ellipse(cx, y, w / 2, r * 0.28, fill="#E9EEF2", stroke="#AEB8C0", stroke_width=r * 0.06),
        ellipse(cx, y, w / 2 * 0.72, r * 0.18, fill="none", stroke="#AEB8C0", stroke_width=r * 0.05),
        rect(cx - r * 0.1, y - r * 0.12, r * 0.42, r * 0.12, r * 0.06, fill="#AEB8C0"),
        rect(x + w * 0.08, y + h * 0.05, w * 0.1, h * 0.2, 3, fill=PAPER, fill_opacity=0.6),
    ]


TICKETS = {
    "normal": ("#9ED9B8", "#6FB58E"),
    "business": ("#A8D8F0", "#5FA8D8"),
    "firstclass": ("#FFD66B", "#E0A21F"),
    "freescout": ("#FFC7D1", "#F08AA0"),
}


def ticket(x, y, w, h, kind):
    face, edge = TICKETS[kind]
    notch = h * 0.16
    d = (f"M{f(x + 14)},{f(y)} H{f(x + w - 14)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + 14)} "
         f"V{f(y + h / 2 - notch)} A{f(notch)},{f(notch)} 0 0 0 {f(x + w)},{f(y + h / 2 + notch)} "
         f"V{f(y + h - 14)} Q{f(x + w)},{f(y + h)} {f(x + w - 14)},{f(y + h)} H{f(x + 14)} Q{f(x)},{f(y + h)} {f(x)},{f(y + h - 14)} "
         f"V{f(y + h / 2 + notch)} A{f(notch)},{f(notch)} 0 0 0 {f(x)},{f(y + h / 2 - notch)} V{f(y + 14)} Q{f(x)},{f(y)} {f(x + 14)},{f(y)} Z")
    sx = x + w * 0.34
    out = [
        path(d, fill=edge, transform=f"translate(0,{f(h * 0.07)})"),
        path(d, fill=face, stroke=shade(edge, -0.15), stroke_width=3),
        line(sx, y + 8, sx, y + h - 8, stroke=PAPER, stroke_width=4, stroke_dasharray="8,8"),
    ]
    # the class mark on the stub: one, two or three stars, a heart for the free scout
    cx = x + w * 0.64
    cy = y + h / 2
    if kind == "freescout":
        out.append(heart(cx, cy, h * 0.24, fill=PAPER))
    else:
        n = {"normal": 1, "business": 2, "firstclass": 3}[kind]
        for i in range(n):
            ox = (i - (n - 1) / 2) * h * 0.27
            out.append(star(cx + ox, cy, h * 0.15, h * 0.066, fill=PAPER))
    # a paw on the stub
    px, py = x + w * 0.17, y + h / 2
    out += [ellipse(px, py + h * 0.06, h * 0.09, h * 0.075, fill=PAPER, fill_opacity=0.85)]
    for dx, dy in ((-0.09, -0.06), (-0.03, -0.12), (0.03, -0.12), (0.09, -0.06)):
        out.append(circle(px + dx * h, py + dy * h, h * 0.035, fill=PAPER, fill_opacity=0.85))
    return out


def panel_face(w, h, r, border=BISCUIT):
    return [
        rect(6, 14, w - 12, h - 20, r, fill=INK, fill_opacity=0.16),
        rect(6, 6, w - 12, h - 20, r, fill=border),
        rect(16, 16, w - 32, h - 40, r - 10, fill=PAPER),
    ]


def balloon(w, h, inner):
    """A speech balloon with a tail pointing down-left at the cat."""
    bw, bh = w - 8, h - 30
    out = [
        rect(4, 8, bw, bh, 34, fill=INK, fill_opacity=0.15),
        path(f"M{f(w * 0.3)},{f(bh - 4)} L{f(w * 0.24)},{f(h - 6)} L{f(w * 0.5)},{f(bh - 4)} Z", fill=INK, fill_opacity=0.15,
             transform="translate(0,4)"),
        rect(4, 4, bw, bh, 34, fill=PAPER, stroke=INK, stroke_width=4),
        path(f"M{f(w * 0.3)},{f(bh)} L{f(w * 0.24)},{f(h - 8)} L{f(w * 0.46)},{f(bh)}", fill=PAPER, stroke=INK,
             stroke_width=4, stroke_linejoin="round"),
        rect(w * 0.28, bh - 6, w * 0.2, 8, 0, fill=PAPER),
    ]
    return out + inner


# ---------------------------------------------------------------- sprites

def make():
    # panels and dialogs
    import cards
    write("Common/panel", 1000, 1500, panel_face(1000, 1500, 48) + [
        rect(60, 60, 880, 8, 4, fill=BISCUIT, fill_opacity=0.6)] + cards.paw(880, 1380, 90, BISCUIT, 0.35)
        + cards.paw(770, 1420, 50, BISCUIT, 0.25))
    write("Common/dialog", 920, 1100, panel_face(920, 1100, 56) + [
        rect(40, 40, 840, 1000, 40, fill="none", stroke=BISCUIT, stroke_width=3, stroke_dasharray="2,14",
             stroke_linecap="round")])
    write("Common/dialog-small", 920, 620, panel_face(920, 620, 56) + [
        rect(40, 40, 840, 520, 40, fill="none", stroke=BISCUIT, stroke_width=3, stroke_dasharray="2,14",
             stroke_linecap="round")])
    rib = [
        path("M40,40 L110,40 L90,85 L110,130 L20,130 L45,85 Z", fill="#E86F5E"),
        path("M680,40 L610,40 L630,85 L610,130 L700,130 L675,85 Z", fill="#E86F5E"),
        rect(70, 16, 580, 110, 36, fill=INK, fill_opacity=0.15, transform="translate(0,8)"),
        rect(70, 16, 580, 110, 36, fill=CORAL),
        rect(96, 30, 528, 30, 15, fill=PAPER, fill_opacity=0.3),
    ]
    write("Common/dialog-title", 720, 150, rib)
    write("Common/dim", 64, 64, rect(0, 0, 64, 64, 0, fill="#2A1E1C", fill_opacity=0.55))
    write("Common/clear", 16, 16, "", blank=True)

    # buttons
    for name, face, lip in (("btn-bg01", BUTTER, HONEY), ("btn-bg02", MINT, SAGE), ("btn-bg04", CORAL, CORAL_LIP)):
        write(f"Common/{name}", 400, 140, button(400, 140, face, lip))
        write(f"Common/{name}-pressed", 400, 140, button(400, 140, face, lip, pressed=True))
    write("Common/btn-bg03", 400, 140, button(400, 140, GREY, GREY_LIP, disabled=True))
    write("Common/btn-round01", 140, 140, button(140, 140, BUTTER, HONEY, r=60))
    write("Common/btn-close", 110, 110, [
        circle(55, 61, 46, fill=INK, fill_opacity=0.18), circle(55, 55, 46, fill=CORAL_LIP),
        circle(55, 51, 44, fill=CORAL), line(38, 34, 72, 68, stroke=PAPER, stroke_width=11),
        line(72, 34, 38, 68, stroke=PAPER, stroke_width=11)])
    write("Common/btn-back", 110, 110, [
        circle(55, 61, 46, fill=INK, fill_opacity=0.18), circle(55, 55, 46, fill=HONEY),
        circle(55, 51, 44, fill=BUTTER), polyline([(62, 30), (40, 51), (62, 72)], stroke=INK, stroke_width=11)])
    for nm, plus in (("btn-plus", True), ("btn-minus", False)):
        body = [circle(40, 44, 34, fill=SAGE), circle(40, 40, 34, fill=MINT), line(24, 40, 56, 40, stroke=PAPER, stroke_width=9)]
        if plus:
            body.append(line(40, 24, 40, 56, stroke=PAPER, stroke_width=9))
        write(f"Common/{nm}", 80, 84, body)

    # zoom buttons: 01 is shown while zoomed in (tap to see the whole building),
    # 03 while zoomed out (tap to look into the floors)
    def zoom_btn(inner):
        return [circle(70, 78, 60, fill=INK, fill_opacity=0.18), circle(70, 72, 60, fill=HONEY),
                circle(70, 66, 60, fill=BUTTER), circle(52, 44, 10, fill=PAPER, fill_opacity=0.6)] + inner

    building = [rect(46, 40, 40, 56, 6, fill=PAPER, stroke=INK, stroke_width=5),
                path("M42,42 L66,24 L90,42 Z", fill=CORAL, stroke=INK, stroke_width=5, stroke_linejoin="round"),
                rect(54, 52, 9, 9, 2, fill=SKY), rect(69, 52, 9, 9, 2, fill=SKY),
                rect(54, 68, 9, 9, 2, fill=SKY), rect(69, 68, 9, 9, 2, fill=SKY)]
    glass = lambda sign: [circle(88, 84, 17, fill=PAPER, stroke=INK, stroke_width=6),
                          line(100, 96, 112, 108, stroke=INK, stroke_width=9),
                          line(80, 84, 96, 84, stroke=INK, stroke_width=5)] + (
        [line(88, 76, 88, 92, stroke=INK, stroke_width=5)] if sign else [])
    write("Common/btn-screen01", 140, 140, zoom_btn(building + glass(False)))
    write("Common/btn-screen03", 140, 140, zoom_btn(building + glass(True)))

    # check boxes
    def box(ticked, face=PAPER):
        out = [rect(8, 14, 74, 70, 20, fill=INK, fill_opacity=0.15), rect(8, 8, 74, 74, 20, fill=face, stroke=COCOA, stroke_width=6)]
        if ticked:
            out.append(polyline([(24, 46), (40, 62), (70, 24)], stroke=CORAL, stroke_width=12))
        return out
    write("Common/checkbox", 90, 90, box(True))
    write("Common/checkbox-none", 90, 90, box(False))
    write("Setting/checkbox", 90, 90, box(True))

    # tabs
    def tab(on):
        face = PAPER if on else BISCUIT
        d = "M8,110 L8,40 Q8,8 40,8 L220,8 Q252,8 252,40 L252,110 Z"
        out = [path(d, fill=face, stroke=BISCUIT if on else shade(BISCUIT, -0.1), stroke_width=4)]
        if on:
            out.append(rect(60, 20, 140, 10, 5, fill=CORAL))
        return out
    write("Common/tab-on", 260, 110, tab(True))
    write("Common/tab-off", 260, 110, tab(False))

    # gauges
    d = Defs()
    fill = d.linear([("0%", "#FFE9A0"), ("100%", HONEY)])
    write("Common/gauge-bg", 600, 48, [rect(2, 4, 596, 42, 21, fill=INK, fill_opacity=0.15),
                                       rect(2, 2, 596, 40, 20, fill="#E7D5C2", stroke=shade(BISCUIT, -0.2), stroke_width=3)])
    write("Common/gauge-fill", 600, 48, [rect(6, 6, 588, 32, 16, fill=fill), rect(20, 10, 560, 9, 4.5, fill=PAPER, fill_opacity=0.5)], defs=d)

    # badges
    write("Common/badge-dot", 48, 48, [circle(24, 24, 20, fill=PAPER), circle(24, 24, 16, fill=CORAL),
                                       circle(19, 19, 4, fill=PAPER, fill_opacity=0.7)])
    w_svg, ww = word("NEW", 0, 0, 30, PAPER, sw=6)
    write("Common/badge-new", 120, 64, [rect(4, 8, 112, 52, 26, fill=INK, fill_opacity=0.15), rect(4, 4, 112, 52, 26, fill=PAPER),
                                        rect(8, 8, 104, 44, 22, fill=CORAL),
                                        tr(60 - ww / 2, 15, w_svg)])
    write("Common/badge-count", 72, 72, [circle(36, 38, 32, fill=INK, fill_opacity=0.15), circle(36, 36, 32, fill=PAPER),
                                         circle(36, 36, 27, fill=CORAL)])

    # currencies
    write("Common/icon-coin", 96, 96, coin(48, 46, 38))
    write("Common/icon-dia", 96, 96, diamond(48, 50, 40))
    write("Common/icon-can", 96, 96, can(48, 48, 38))
    for k in TICKETS:
        write(f"Common/icon-ticket-{k}", 120, 96, ticket(6, 14, 108, 68, k))

    # counters / top bar
    write("Common/counter-bg", 300, 80, [rect(4, 10, 292, 64, 32, fill=INK, fill_opacity=0.15),
                                         rect(4, 6, 292, 64, 32, fill=PAPER, stroke=BISCUIT, stroke_width=4)])
    d = Defs()
    bar = d.linear([("0%", "#FFE7C9"), ("100%", "#FFD9A8")])
    write("Common/topbar", 1080, 150, [rect(0, 0, 1080, 150, 0, fill=bar), rect(0, 138, 1080, 12, 0, fill="#F2C48C"),
                                       path("M0,150 Q30,170 60,150 T120,150 T180,150 T240,150 T300,150 T360,150 T420,150 T480,150 "
                                            "T540,150 T600,150 T660,150 T720,150 T780,150 T840,150 T900,150 T960,150 T1020,150 T1080,150",
                                            fill="none", stroke="#F2C48C", stroke_width=6)], defs=d)

    # speech balloons: emotion 0..7
    bw, bh = 120, 110

    def face_icon(kind):
        cx, cy = 62, 42
        if kind == 0:  # love
            return [heart(cx, cy + 2, 24, fill=CORAL), heart(cx + 26, cy - 16, 9, fill=BLUSH)]
        if kind == 1:  # happy: music notes
            return [ellipse(cx - 16, cy + 14, 10, 8, fill=OCEAN), line(cx - 7, cy + 14, cx - 7, cy - 16, stroke=OCEAN, stroke_width=5),
                    ellipse(cx + 16, cy + 8, 10, 8, fill=OCEAN), line(cx + 25, cy + 8, cx + 25, cy - 22, stroke=OCEAN, stroke_width=5),
                    line(cx - 7, cy - 16, cx + 25, cy - 22, stroke=OCEAN, stroke_width=8)]
        if kind == 2:  # sleepy: Z z
            return [polyline([(cx - 26, cy - 14), (cx - 4, cy - 14), (cx - 26, cy + 12), (cx - 4, cy + 12)], stroke=LILAC, stroke_width=7),
                    polyline([(cx + 6, cy - 22), (cx + 22, cy - 22), (cx + 6, cy - 4), (cx + 22, cy - 4)], stroke="#9B86D6", stroke_width=5),
                    circle(cx + 22, cy + 14, 4, fill=LILAC)]
        if kind == 3:  # angry: anger mark
            out = []
            for rot in (0, 90, 180, 270):
                out.append(tr(cx, cy, path("M6,-20 Q6,-6 20,-6", fill="none", stroke=CORAL, stroke_width=7, stroke_linecap="round"), rot=rot))
            return out
        if kind == 4:  # puzzled: question mark
            return [path(f"M{cx - 14},{cy - 10} Q{cx - 14},{cy - 28} {cx + 2},{cy - 28} Q{cx + 18},{cy - 28} {cx + 18},{cy - 12} "
                         f"Q{cx + 18},{cy - 2} {cx + 4},{cy + 4} L{cx + 2},{cy + 10}", fill="none", stroke=HONEY, stroke_width=9,
                         stroke_linecap="round", stroke_linejoin="round"),
                    circle(cx + 2, cy + 24, 5.5, fill=HONEY)]
        if kind == 5:  # surprised: exclamation
            return [path(f"M{cx - 6},{cy - 28} L{cx + 6},{cy - 28} L{cx + 3},{cy + 10} L{cx - 3},{cy + 10} Z", fill=CORAL,
                         stroke=CORAL, stroke_width=4, stroke_linejoin="round"),
                    circle(cx, cy + 24, 6, fill=CORAL),
                    line(cx - 28, cy - 20, cx - 20, cy - 8, stroke=CORAL, stroke_width=4),
                    line(cx + 28, cy - 20, cx + 20, cy - 8, stroke=CORAL, stroke_width=4)]
        if kind == 6:  # tired: sweat drops
            drop = lambda x, y, s: path(f"M{x},{y - 14 * s} Q{x + 10 * s},{y} {x},{y + 6 * s} Q{x - 10 * s},{y} {x},{y - 14 * s} Z",
                                        fill=SKY, stroke=OCEAN, stroke_width=3)
            return [drop(cx - 10, cy + 4, 1.6), drop(cx + 18, cy - 8, 1.1), line(cx - 30, cy + 24, cx + 30, cy + 24, stroke=GREY, stroke_width=5,
                                                                                   stroke_dasharray="6,8")]
        # messenger: chat bubble with three dots and a red dot
        return [rect(cx - 30, cy - 22, 60, 40, 16, fill=BUTTER, stroke=HONEY, stroke_width=3),
                path(f"M{cx - 16},{cy + 16} L{cx - 22},{cy + 28} L{cx - 4},{cy + 17} Z", fill=BUTTER, stroke=HONEY, stroke_width=3,
                     stroke_linejoin="round"),
                circle(cx - 14, cy - 2, 5, fill=INK), circle(cx, cy - 2, 5, fill=INK), circle(cx + 14, cy - 2, 5, fill=INK),
                circle(cx + 30, cy - 22, 9, fill=CORAL, stroke=PAPER, stroke_width=3)]

    for e in range(8):
        write(f"Common/speech-bubble0{e + 1}", bw, bh, balloon(bw, bh, face_icon(e)))


if __name__ == "__main__":
    make()
