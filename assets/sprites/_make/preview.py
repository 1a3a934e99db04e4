"""Assembles whole buildings from their sprites into preview pictures (written outside the
sprite folder), to check that floors, windows, exterior, map and desks line up in world units."""
import os
import re
import sys

import world
from seats import SEATS

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/catcorp-preview"
# the cat generator's output, when built, for real figures at the desks
GENERATED = sys.argv[2] if len(sys.argv) > 2 else None


def body(name, root=None):
    text = open(os.path.join(root or world.ROOT, name + ".svg"), encoding="utf-8").read()
    m = re.match(r'<svg[^>]*>(.*)</svg>\s*$', text, re.S)
    inner = m.group(1)
    # keep gradient ids unique when several sprites share a picture
    tag = re.sub(r'\W', '_', name)
    return inner.replace('id="g', f'id="{tag}g').replace('url(#g', f'url(#{tag}g')


def at(name, cx, cy, w, h, scale=100):
    """Places a sprite centred at world (cx, cy), the picture in world units times `scale`."""
    return f'<g transform="translate({cx * scale - w / 2},{-cy * scale - h / 2})">{body(name)}</g>'


def building(b, zoomed_in):
    xb = world.XB[b]
    fb = xb - 0.1
    parts = [at(f"World/{b}/map", xb, 0, 1600, 2500)]
    if not zoomed_in:
        parts.append(at(f"World/{b}/exterior", fb, -4.55, 360, 820))
    for k in range(6):
        yk = -7.50 + 1.11 * k
        if zoomed_in and k < 4:
            parts.append(at(f"World/{b}/floor{k + 1}", fb, yk, 300, 111))
            if k == 3:
                parts.append(at("World/construction/site", fb, yk, 300, 111))
                parts.append(at("World/construction/plate", fb, yk + 0.05, 120, 40))
                parts.append(at("World/construction/finish-now", fb + 1.0, yk - 0.1, 60, 70))
        else:
            parts.append(at(f"World/{b}/window{k + 1}", fb, yk, 300, 111))
            if k == 4:
                parts.append(at("World/poster", fb + 0.85, yk, 90, 90))
        if zoomed_in and k < 3:
            for i, (x, y, pose) in enumerate(SEATS[6 * world.BUILDINGS.index(b) + k + 1]):
                if GENERATED:
                    kind, num = [("normal", "01"), ("rare", "05"), ("premium", "03")][(i + k) % 3]
                    route = {1: "front_work", 2: "side_work", 3: "side_playing", 4: "side_work", 5: "side_playing"}[pose]
                    name = f"Animation/{kind}/{num}/{route}"
                    if not os.path.exists(os.path.join(GENERATED, name + ".svg")):
                        name = name + ("_L" if pose in (2, 3) else "_R")
                    text = open(os.path.join(GENERATED, name + ".svg")).read()
                    vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split()]
                    flip = " scale(-1,1)" if pose in (4, 5) and not name.endswith("_R") else ""
                    parts.append(f'<g transform="translate({x * 100},{-y * 100}){flip} translate({-(vb[0] + vb[2] / 2)},{-(vb[1] + vb[3] / 2)})">'
                                 + body(name, GENERATED) + "</g>")
                else:
                    # a stand-in cat, 0.8 units tall, centred on the seat
                    parts.append(f'<ellipse cx="{x * 100}" cy="{-y * 100}" rx="30" ry="40" fill="#7A6A8A" fill-opacity="0.55"/>')
                    parts.append(f'<circle cx="{x * 100}" cy="{-y * 100}" r="3" fill="#FF0000"/>')
                if pose == 1:
                    parts.append(at("World/desk-front", x, y - 0.2, 70, 50))
    if zoomed_in:
        # what the camera shows zoomed in: half height 3.17 around y -6.85
        x0, y0, w, h = (xb - 1.8) * 100, 6.85 * 100 - 317, 360, 634
    else:
        x0, y0, w, h = (xb - 6.3) * 100, -1124, 1264, 2248
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">'
            + "".join(parts) + "</svg>\n")


os.makedirs(OUT, exist_ok=True)
for b in world.BUILDINGS:
    for zin in (False, True):
        with open(os.path.join(OUT, f"{b}-{'in' if zin else 'out'}.svg"), "w") as fh:
            fh.write(building(b, zin))
