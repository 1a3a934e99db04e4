"""Small helpers for writing our sprites as SVG text that SDL_image's renderer draws well.

Rules kept here: no <text>, <use> or clip-path; gradients only in percentages or user-space
units; every sprite has an explicit viewBox and width/height equal to its reference size.
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

INK = "#4F3634"
COCOA = "#8A5A44"
CREAM = "#FFF6E9"
PAPER = "#FFFBF4"
BISCUIT = "#F3D9B8"
BUTTER = "#FFD66B"
HONEY = "#F2B43C"
PEACH = "#FFB38A"
CORAL = "#FF8C7A"
CORAL_LIP = "#E86F5E"
BLUSH = "#FFC7D1"
MINT = "#9ED9B8"
SAGE = "#6FB58E"
SKY = "#A8D8F0"
OCEAN = "#5FA8D8"
LILAC = "#C9B6F2"
GREY = "#C9C2BC"
GREY_LIP = "#989898"

KIND = {
    "normal": {"main": "#4F3634", "light": "#E9DCD2", "mid": "#B89A88", "letter": "N"},
    "rare": {"main": "#B87A01", "light": "#FCE7A8", "mid": "#F2C24A", "letter": "R"},
    "premium": {"main": "#6F3CE3", "light": "#E3D6FF", "mid": "#A98BF5", "letter": "S"},
}

_written = []


def f(v):
    """Short number text."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{f(v)}"')
    return " ".join(out)


def rect(x, y, w, h, r=0, **kw):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" ry="{f(r)}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    kw.setdefault("stroke_linecap", "round")
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" {attrs(**kw)}/>'


def poly(points, **kw):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(**kw)}/>'


def polyline(points, **kw):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    kw.setdefault("fill", "none")
    kw.setdefault("stroke_linecap", "round")
    kw.setdefault("stroke_linejoin", "round")
    return f'<polyline points="{pts}" {attrs(**kw)}/>'


def g(*children, **kw):
    return f'<g {attrs(**kw)}>' + "".join(children) + "</g>"


def tr(x, y, *children, s=None, rot=None):
    t = f"translate({f(x)},{f(y)})"
    if rot is not None:
        t += f" rotate({f(rot)})"
    if s is not None:
        t += f" scale({f(s)})"
    return f'<g transform="{t}">' + "".join(children) + "</g>"


class Defs:
    """Collects gradients for one sprite; ids are unique within the file."""

    def __init__(self):
        self.items = []
        self.n = 0

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        self.n += 1
        gid = f"g{self.n}"
        st = "".join(
            f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else "") + "/>"
            for o, c, a in [(s + (None,))[:3] for s in stops]
        )
        self.items.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{st}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%"):
        self.n += 1
        gid = f"g{self.n}"
        st = "".join(
            f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else "") + "/>"
            for o, c, a in [(s + (None,))[:3] for s in stops]
        )
        self.items.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{st}</radialGradient>')
        return f"url(#{gid})"

    def text(self):
        return "<defs>" + "".join(self.items) + "</defs>" if self.items else ""


def write(name, w, h, body, defs=None, blank=False, origin=(0, 0)):
    """Writes assets/sprites/<name>.svg; `origin` is the drawing's point at the top-left corner
    (a crop of a larger drawing)."""
    extra = ' data-catcorp-blank="true"' if blank else ""
    text = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
        f'viewBox="{f(origin[0])} {f(origin[1])} {f(w)} {f(h)}"{extra}>'
        + (defs.text() if defs else "")
        + (body if isinstance(body, str) else "".join(body))
        + "</svg>\n"
    )
    out = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as fh:
        fh.write(text)
    _written.append(name)


def written():
    return list(_written)


def shade(hex_colour, k):
    """Darker (k < 0) or lighter (k > 0) version of a colour, k in -1..1."""
    h = hex_colour.lstrip("#")
    r, gg, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    if k < 0:
        r, gg, b = (int(c * (1 + k)) for c in (r, gg, b))
    else:
        r, gg, b = (int(c + (255 - c) * k) for c in (r, gg, b))
    return f"#{r:02X}{gg:02X}{b:02X}"


def star(cx, cy, r_out, r_in, n=5, rot=-90, **kw):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    kw.setdefault("stroke_linejoin", "round")
    return poly(pts, **kw)


def sparkle(cx, cy, r, **kw):
    """Four-point twinkle."""
    k = r * 0.28
    d = (f"M{f(cx)},{f(cy - r)} Q{f(cx + k)},{f(cy - k)} {f(cx + r)},{f(cy)} "
         f"Q{f(cx + k)},{f(cy + k)} {f(cx)},{f(cy + r)} Q{f(cx - k)},{f(cy + k)} {f(cx - r)},{f(cy)} "
         f"Q{f(cx - k)},{f(cy - k)} {f(cx)},{f(cy - r)} Z")
    return path(d, **kw)


def heart(cx, cy, s, **kw):
    d = (f"M{f(cx)},{f(cy + s * 0.9)} C{f(cx - s * 1.3)},{f(cy + s * 0.05)} {f(cx - s * 0.85)},{f(cy - s * 0.95)} "
         f"{f(cx)},{f(cy - s * 0.35)} C{f(cx + s * 0.85)},{f(cy - s * 0.95)} {f(cx + s * 1.3)},{f(cy + s * 0.05)} "
         f"{f(cx)},{f(cy + s * 0.9)} Z")
    kw.setdefault("stroke_linejoin", "round")
    return path(d, **kw)


def shadow_rect(x, y, w, h, r, dy=8, op=0.18):
    return rect(x, y + dy, w, h, r, fill=INK, fill_opacity=op)


# Stroke-drawn letters for the few words the art spells (NEW, N, R, S, +, x); the game draws
# every real text with fonts.
GLYPHS = {
    "N": [[(0, 1), (0, 0), (1, 1), (1, 0)]],
    "E": [[(1, 0), (0, 0), (0, 1), (1, 1)], [(0, 0.5), (0.8, 0.5)]],
    "W": [[(0, 0), (0.25, 1), (0.5, 0.35), (0.75, 1), (1, 0)]],
    "R": [[(0, 1), (0, 0), (0.7, 0), (0.95, 0.12), (0.95, 0.38), (0.7, 0.5), (0, 0.5)], [(0.45, 0.5), (1, 1)]],
    "S": [[(1, 0.12), (0.8, 0), (0.2, 0), (0, 0.15), (0, 0.35), (0.2, 0.48), (0.8, 0.52), (1, 0.65),
           (1, 0.85), (0.8, 1), (0.2, 1), (0, 0.88)]],
    "+": [[(0.5, 0.1), (0.5, 0.9)], [(0.1, 0.5), (0.9, 0.5)]],
    "-": [[(0.1, 0.5), (0.9, 0.5)]],
    "x": [[(0.15, 0.15), (0.85, 0.85)], [(0.85, 0.15), (0.15, 0.85)]],
    "U": [[(0, 0), (0, 0.75), (0.25, 1), (0.75, 1), (1, 0.75), (1, 0)]],
    "P": [[(0, 1), (0, 0), (0.7, 0), (1, 0.18), (1, 0.36), (0.7, 0.52), (0, 0.52)]],
    "C": [[(1, 0.15), (0.8, 0), (0.25, 0), (0, 0.25), (0, 0.75), (0.25, 1), (0.8, 1), (1, 0.85)]],
    "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.22, 0.6), (0.78, 0.6)]],
    "T": [[(0, 0), (1, 0)], [(0.5, 0), (0.5, 1)]],
    "O": [[(0.25, 0), (0.75, 0), (1, 0.25), (1, 0.75), (0.75, 1), (0.25, 1), (0, 0.75), (0, 0.25), (0.25, 0)]],
    "L": [[(0, 0), (0, 1), (1, 1)]],
    "V": [[(0, 0), (0.5, 1), (1, 0)]],
    "2": [[(0, 0.2), (0.2, 0), (0.8, 0), (1, 0.2), (1, 0.4), (0, 1), (1, 1)]],
    "0": [[(0.2, 0), (0.8, 0), (1, 0.2), (1, 0.8), (0.8, 1), (0.2, 1), (0, 0.8), (0, 0.2), (0.2, 0)]],
    "1": [[(0.25, 0.2), (0.55, 0), (0.55, 1)], [(0.2, 1), (0.9, 1)]],
}


def word(text, x, y, h, colour, width=None, gap=0.3, sw=None):
    """Draws text with stroke glyphs; x, y is the top-left; returns (svg, total width)."""
    gw = h * 0.62 if width is None else width
    sw = sw or h * 0.16
    out = []
    cx = x
    for ch in text:
        for stroke in GLYPHS[ch]:
            out.append(polyline([(cx + px * gw, y + py * h) for px, py in stroke], stroke=colour,
                                stroke_width=sw))
        cx += gw * (1 + gap)
    return "".join(out), cx - x - gw * gap
