"""Pieces of the other screens: the CEO's messenger pictures, the messenger's chat skin, the
catch-the-thief mini-game, the rewarded-advert TV cat, attendance stamps and the opening
story's seven picture panels with its exclamation mark and caption slip."""
import random

from svg import *  # noqa: F401,F403
import cards
import ui
import world

CEO_LOOKS = [
    # fur, tie, accessory
    ("#FFFBF4", CORAL, "crown"),
    ("#F2B47A", OCEAN, "glasses"),
    ("#9C9CA8", BUTTER, "hat"),
    ("#5E4A42", MINT, "bowtie"),
    ("#FFE3C2", LILAC, "headset"),
    ("#3F3A40", CORAL, "monocle"),
]


def ceo_picture(n):
    fur, tie, acc = CEO_LOOKS[n - 1]
    S = 200
    line_ = INK if fur != "#3F3A40" else "#2A2426"
    out = [circle(S / 2, S / 2, S / 2 - 4, fill=["#FFE3D6", "#E0F3F8", "#FFF1C9", "#E3F4EA", "#EDE4FF", "#FDE2E2"][n - 1]),
           # suit shoulders and collar
           path(f"M30,{S} Q40,140 100,136 Q160,140 170,{S} Z", fill="#4F4A6A"),
           path("M78,138 L100,170 L122,138 Z", fill=PAPER),
           path("M96,150 L104,150 L110,196 L100,204 L90,196 Z", fill=tie)]
    out += cards.cat_head(S / 2, 92, 58, fur=fur, line_=line_)
    if acc == "crown":
        out += [path("M70,40 L78,14 L92,32 L100,8 L108,32 L122,14 L130,40 Z", fill=BUTTER, stroke=HONEY, stroke_width=3, stroke_linejoin="round"),
                circle(100, 30, 4, fill=CORAL)]
    elif acc == "glasses":
        out += [circle(79, 92, 15, fill="none", stroke=INK, stroke_width=4), circle(121, 92, 15, fill="none", stroke=INK, stroke_width=4),
                line(94, 92, 106, 92, stroke=INK, stroke_width=4)]
    elif acc == "hat":
        out += [rect(62, 34, 76, 10, 5, fill="#3A3434"), rect(74, 4, 52, 34, 8, fill="#3A3434"), rect(74, 26, 52, 7, 0, fill=CORAL)]
    elif acc == "bowtie":
        out = out[:-1] + [path("M100,160 L80,148 L80,172 Z M100,160 L120,148 L120,172 Z", fill=tie), circle(100, 160, 6, fill=shade(tie, -0.2))]
    elif acc == "headset":
        out += [path("M46,96 A56,60 0 0 1 154,96", fill="none", stroke="#5E5E68", stroke_width=7),
                rect(38, 86, 16, 30, 6, fill="#5E5E68"), rect(146, 86, 16, 30, 6, fill="#5E5E68"),
                path("M46,112 Q52,140 80,134", fill="none", stroke="#5E5E68", stroke_width=4), circle(82, 134, 5, fill="#5E5E68")]
    else:
        out += [circle(121, 92, 16, fill="none", stroke=BUTTER, stroke_width=4), path("M137,92 Q146,120 140,140", fill="none", stroke=BUTTER, stroke_width=2)]
    return out


def chat_bubble(mine):
    W, H = 400, 140
    face = BUTTER if mine else PAPER
    if mine:
        d = f"M30,10 L{W - 40},10 Q{W - 16},10 {W - 16},34 L{W - 16},{H - 40} L{W - 2},{H - 14} L{W - 36},{H - 26} L30,{H - 26} Q6,{H - 26} 6,{H - 50} L6,34 Q6,10 30,10 Z"
    else:
        d = f"M40,10 L{W - 30},10 Q{W - 6},10 {W - 6},34 L{W - 6},{H - 50} Q{W - 6},{H - 26} {W - 30},{H - 26} L36,{H - 26} L2,{H - 14} L16,{H - 40} L16,34 Q16,10 40,10 Z"
    return [path(d, fill=INK, fill_opacity=0.12, transform="translate(0,5)"), path(d, fill=face, stroke=HONEY if mine else BISCUIT, stroke_width=3)]


def thief():
    """The cat burglar of the mini-game: masked, striped, hugging a sack of coins."""
    out = [ellipse(200, 380, 130, 18, fill=INK, fill_opacity=0.15)]
    # tail
    out.append(path("M270,330 Q360,300 340,220 Q334,200 320,210 Q336,280 262,300 Z", fill="#6E6A78", stroke=INK, stroke_width=6))
    # striped body
    out.append(rect(120, 220, 160, 150, 60, fill=PAPER, stroke=INK, stroke_width=6))
    for y in (250, 290, 330):
        out.append(rect(126, y, 148, 18, 9, fill="#3A3A44"))
    out += cards.cat_head(200, 160, 96, fur="#8C8898")
    # the mask
    out += [rect(116, 128, 168, 42, 21, fill="#2E2A36"), ellipse(165, 150, 16, 14, fill=PAPER), ellipse(235, 150, 16, 14, fill=PAPER),
            circle(168, 152, 8, fill=INK), circle(232, 152, 8, fill=INK), path("M284,140 l26,-10 l-6,20 Z", fill="#2E2A36")]
    # the sack of coins
    out += [path("M40,360 Q20,270 90,250 L110,240 L104,226 L130,230 L122,246 Q170,270 150,360 Z", fill="#D9B07A", stroke="#8A5A44", stroke_width=6)]
    out += ui.coin(96, 300, 22)
    out += [ellipse(80, 362, 36, 14, fill="#8C8898", stroke=INK, stroke_width=5), ellipse(320, 372, 36, 14, fill="#8C8898", stroke=INK, stroke_width=5)]
    return out


def aim():
    return [circle(60, 60, 54, fill=PAPER, fill_opacity=0.6), circle(60, 60, 50, fill="none", stroke=CORAL, stroke_width=8),
            circle(60, 60, 30, fill="none", stroke=CORAL, stroke_width=6), circle(60, 60, 10, fill=CORAL),
            line(60, 0, 60, 22, stroke=CORAL, stroke_width=6), line(60, 98, 60, 120, stroke=CORAL, stroke_width=6),
            line(0, 60, 22, 60, stroke=CORAL, stroke_width=6), line(98, 60, 120, 60, stroke=CORAL, stroke_width=6)]


def minigame_background():
    d = Defs()
    W, H = 1080, 1920
    sky = d.linear([("0%", "#2E2866"), ("100%", "#6E58B8")])
    out = [rect(0, 0, W, H, 0, fill=sky)]
    rnd = random.Random(9)
    for _ in range(60):
        out.append(circle(rnd.uniform(0, W), rnd.uniform(0, 900), rnd.uniform(1.5, 3.5), fill=PAPER, fill_opacity=0.8))
    out += [circle(860, 260, 90, fill="#FFF6DA")]
    # rooftops at night
    for x, w, h, c in ((0, 260, 700, "#3A3470"), (240, 300, 560, "#453E82"), (520, 260, 760, "#3A3470"), (760, 320, 620, "#453E82")):
        out.append(rect(x, H - h, w, h, 10, fill=c))
        for wy in range(H - h + 60, H - 80, 110):
            for wx in range(x + 40, x + w - 60, 90):
                out.append(rect(wx, wy, 44, 56, 8, fill=BUTTER if (wx + wy) % 3 else "#6D67A8"))
    out += [rect(0, H - 200, W, 200, 0, fill="#2B2756")]
    return out, d


def ad_tv():
    """The TV cat on the play screen that offers a rewarded advert."""
    out = [ellipse(80, 152, 60, 8, fill=INK, fill_opacity=0.15),
           line(60, 24, 42, 4, stroke="#8C8C96", stroke_width=4), line(100, 24, 118, 4, stroke="#8C8C96", stroke_width=4),
           rect(14, 22, 132, 110, 24, fill=CORAL, stroke=CORAL_LIP, stroke_width=4),
           rect(28, 36, 104, 80, 14, fill="#CDEBFA"), rect(40, 132, 16, 18, 4, fill=CORAL_LIP), rect(104, 132, 16, 18, 4, fill=CORAL_LIP)]
    out += cards.cat_head(80, 80, 30, fur=PAPER)
    out += [circle(130, 32, 16, fill=BUTTER, stroke=HONEY, stroke_width=3), path("M125,24 L139,32 L125,40 Z", fill=CORAL)]
    return out


def stamp():
    return [circle(60, 60, 52, fill="none", stroke=CORAL, stroke_width=8, stroke_opacity=0.9),
            circle(60, 60, 40, fill="none", stroke=CORAL, stroke_width=3, stroke_opacity=0.9)] + cards.paw(60, 62, 46, CORAL, 0.9)


def check_mark():
    return [circle(40, 42, 34, fill=INK, fill_opacity=0.15), circle(40, 40, 34, fill=SAGE), polyline([(24, 40), (36, 52), (58, 28)], stroke=PAPER, stroke_width=9)]


# ---------------------------------------------------------------- the opening story

def story_ground(y, fill, W=960, H=720, r=40):
    """The ground of a story picture: a band to its bottom edge, rounded with the picture's corners."""
    return path(f"M0,{y} L{W},{y} L{W},{H - r} A{r},{r} 0 0 1 {W - r},{H} L{r},{H} A{r},{r} 0 0 1 0,{H - r} Z", fill=fill)


def story_panel(n):
    W, H = 960, 720
    d = Defs()
    out = []
    sky = d.linear([("0%", ["#FFD9B8", "#BFE6F7", "#FFF1DC", "#FFF1DC", "#E3F4EA", "#FFF1DC", "#FFE7C9"][n - 1]), ("100%", PAPER)])
    out += [rect(0, 0, W, H, 40, fill=sky)]
    if n == 1:  # sunrise over a tiny empty office building
        out += [circle(W / 2, 460, 180, fill="#FFE9A0"), circle(W / 2, 460, 130, fill=BUTTER)]
        out += world.cloud(220, 180, 1.2) + world.cloud(760, 140, 1.0)
        out += [story_ground(520, "#A6DB94")]
        out += [rect(400, 300, 160, 240, 16, fill="#FFE3C2", stroke="#E8B98C", stroke_width=6),
                path("M380,306 L480,230 L580,306 Z", fill=CORAL, stroke=CORAL_LIP, stroke_width=6, stroke_linejoin="round")]
        for r in range(3):
            for c in range(2):
                out.append(rect(424 + c * 64, 330 + r * 64, 48, 44, 8, fill="#E0D8CC"))
    elif n == 2:  # the new CEO arrives with a briefcase
        out += [story_ground(540, "#F3D9B8")]
        out += world.round_tree(140, 560, 300, "#8FD0A8", SAGE) + world.round_tree(830, 560, 260, "#8FD0A8", SAGE)
        out += [rect(390, 380, 180, 180, 70, fill="#4F4A6A"), path("M450,384 L480,430 L510,384 Z", fill=PAPER), path("M476,400 L484,400 L490,470 L480,478 L470,470 Z", fill=CORAL)]
        out += cards.cat_head(480, 300, 96, fur=PAPER)
        out += [rect(570, 470, 90, 66, 12, fill="#8A5A44", stroke="#6B4430", stroke_width=5), rect(596, 456, 38, 18, 8, fill="none", stroke="#6B4430", stroke_width=5)]
    elif n == 3:  # an empty floor with three lonely desks
        t = world.THEMES["main"]
        out += [rect(60, 120, W - 120, 480, 30, fill=t["wall"]), rect(60, 540, W - 120, 60, 0, fill=t["boards"])]
        for x in (240, 480, 720):
            out.append(tr(x, 330, g(*world.front_desk(t, 95)), s=2.2))
        out += [path("M760,200 q40,-30 80,0", fill="none", stroke=INK, stroke_width=4, stroke_opacity=0.4)]
    elif n == 4:  # the CEO realises: no staff! (the game shows its exclamation mark here)
        out += cards.cat_head(W / 2, 380, 150, fur=PAPER)
        out += [path("M300,190 l-40,-30 M660,190 l40,-30 M480,120 l0,-40", stroke=INK, stroke_width=8, stroke_linecap="round"),
                ellipse(W / 2, 440, 18, 22, fill=INK, fill_opacity=0.85)]
    elif n == 5:  # recruitment: cards fly in
        for i, (x, r) in enumerate(((250, -14), (480, 0), (710, 14))):
            body, _ = cards.card_back(300, 420)
            out.append(tr(x - 150 * 0.9, 150, g(*body), s=0.9, rot=r))
        out += [sparkle(120, 120, 30, fill=BUTTER), sparkle(850, 160, 24, fill=BUTTER), sparkle(800, 600, 20, fill=BUTTER)]
    elif n == 6:  # the first cat sits down to work
        t = world.THEMES["main"]
        out += [rect(60, 120, W - 120, 480, 30, fill=t["wall"]), rect(60, 540, W - 120, 60, 0, fill=t["boards"])]
        out += [tr(W / 2, 300, g(*world.chair(t, 0, 100)), s=2.4)]
        out += cards.cat_head(W / 2, 250, 80, fur=PAPER)
        out += [tr(W / 2, 300, g(*world.desk_top_and_panel(t, 100)), s=2.4)]
        out += [heart(700, 200, 26, fill=CORAL), heart(760, 150, 16, fill=BLUSH)]
    else:  # the company grows: coins and a happy team
        out += [story_ground(560, "#A6DB94")]
        for x, fur in ((260, "#F2B47A"), (480, PAPER), (700, "#9C9CA8")):
            out += cards.cat_head(x, 420, 90, fur=fur)
        for x, y in ((160, 160), (300, 110), (480, 80), (660, 110), (800, 160)):
            out += ui.coin(x, y, 34)
        out += [sparkle(120, 300, 22, fill=BUTTER), sparkle(860, 300, 22, fill=BUTTER)]
    out.append(rect(6, 6, W - 12, H - 12, 36, fill="none", stroke=PAPER, stroke_width=12))
    return out, d


def story_exclamation():
    """The CEO's "!" over panel 4, shown a moment after the empty floor sinks in."""
    out = []
    for dy, fill, opacity in ((8, INK, 0.18), (0, CORAL, 1.0)):
        out += [path(f"M36,{20 + dy} Q60,{8 + dy} 84,{20 + dy} L74,{130 + dy} Q60,{140 + dy} 46,{130 + dy} Z",
                     fill=fill, fill_opacity=opacity, stroke=CORAL_LIP if dy == 0 else "none", stroke_width=6,
                     stroke_linejoin="round"),
                circle(60, 168 + dy, 18, fill=fill, fill_opacity=opacity, stroke=CORAL_LIP if dy == 0 else "none", stroke_width=6)]
    out += [path("M50,36 L54,82", fill="none", stroke=PAPER, stroke_width=8, stroke_linecap="round",
                 stroke_opacity=0.6)]
    return out


def story_caption_box():
    """The paper slip under a story picture that its captions are written on."""
    W, H = 960, 300
    return [rect(6, 14, W - 12, H - 20, 40, fill=INK, fill_opacity=0.15),
            rect(6, 6, W - 12, H - 20, 40, fill=PAPER, stroke=BISCUIT, stroke_width=6)] + cards.paw(900, 236, 56, BISCUIT, 0.7)


def make():
    for n in range(1, 7):
        write(f"Cat/avatar/0{n}", 200, 200, ceo_picture(n))
    write("Messenger/bubble-mine", 400, 140, chat_bubble(True))
    write("Messenger/bubble-cat", 400, 140, chat_bubble(False))
    write("Messenger/friend-row", 1000, 160, [rect(4, 8, 992, 146, 30, fill=INK, fill_opacity=0.08), rect(4, 4, 992, 146, 30, fill=PAPER, stroke=BISCUIT, stroke_width=3)])
    write("Messenger/header", 1080, 180, [rect(0, 0, 1080, 180, 0, fill=BUTTER), rect(0, 164, 1080, 16, 0, fill=HONEY)] + cards.paw(980, 90, 60, HONEY, 0.6))
    write("Minigame/thief", 400, 400, thief())
    write("Minigame/aim", 120, 120, aim())
    body, d = minigame_background()
    write("Minigame/background", 1080, 1920, body, defs=d)
    write("Common/ad-tv", 160, 160, ad_tv())
    write("Common/stamp", 120, 120, stamp())
    write("Common/check-mark", 80, 84, check_mark())
    for n in range(1, 8):
        body, d = story_panel(n)
        write(f"Story/cut{n}", 960, 720, body, defs=d)
    write("Story/exclamation", 120, 200, story_exclamation())
    write("Story/caption-box", 960, 300, story_caption_box())


if __name__ == "__main__":
    make()


# ---------------------------------------------------------------- menu icons of the play screen

def _menu_base(face=BUTTER, lip=HONEY):
    return [circle(60, 66, 52, fill=INK, fill_opacity=0.16), circle(60, 62, 52, fill=lip), circle(60, 57, 52, fill=face),
            circle(42, 36, 9, fill=PAPER, fill_opacity=0.55)]


def menu_icons():
    icons = {}
    icons["store"] = [path("M30,52 L36,34 L84,34 L90,52 Z", fill=CORAL, stroke=INK, stroke_width=4, stroke_linejoin="round"),
                      rect(34, 52, 52, 34, 6, fill=PAPER, stroke=INK, stroke_width=4), rect(52, 64, 16, 22, 3, fill=SKY, stroke=INK, stroke_width=3)]
    for i in range(4):
        icons["store"].append(path(f"M{30 + i * 15},52 q7.5,10 15,0", fill=PAPER if i % 2 else CORAL, stroke=INK, stroke_width=3))
    icons["book"] = [rect(30, 28, 60, 62, 8, fill=MINT, stroke=INK, stroke_width=4), rect(30, 28, 12, 62, 4, fill=SAGE, stroke=INK, stroke_width=4)] + \
        cards.paw(66, 60, 22, PAPER)
    icons["messenger"] = [rect(26, 30, 68, 48, 18, fill=PAPER, stroke=INK, stroke_width=4),
                          path("M44,76 L38,92 L58,77", fill=PAPER, stroke=INK, stroke_width=4, stroke_linejoin="round"),
                          circle(46, 54, 5, fill=INK), circle(60, 54, 5, fill=INK), circle(74, 54, 5, fill=INK)]
    icons["ceoroom"] = [rect(30, 50, 60, 40, 6, fill=PAPER, stroke=INK, stroke_width=4),
                        path("M24,54 L60,26 L96,54 Z", fill=CORAL, stroke=INK, stroke_width=4, stroke_linejoin="round"),
                        rect(40, 64, 40, 14, 7, fill=LILAC, stroke=INK, stroke_width=3), path("M50,40 l10,-8 l10,8 l-4,-12 h-12 Z", fill=BUTTER)]
    icons["worldmap"] = [circle(60, 58, 32, fill=SKY, stroke=INK, stroke_width=4),
                         path("M38,46 q10,-8 18,0 q6,8 -4,14 q-10,4 -14,-14 Z M66,62 q12,-6 18,4 q-4,12 -16,10 Z", fill=SAGE),
                         line(28, 58, 92, 58, stroke=INK, stroke_width=2, stroke_opacity=0.4)]
    gear = []
    for a in range(0, 360, 45):
        gear.append(tr(60, 58, rect(-7, -36, 14, 16, 4, fill=GREY_LIP), rot=a))
    icons["settings"] = gear + [circle(60, 58, 26, fill=GREY_LIP, stroke=INK, stroke_width=4), circle(60, 58, 10, fill=PAPER, stroke=INK, stroke_width=3)]
    icons["quest"] = [rect(34, 26, 52, 66, 8, fill=PAPER, stroke=INK, stroke_width=4), rect(48, 20, 24, 12, 4, fill=CORAL, stroke=INK, stroke_width=3),
                      polyline([(42, 46), (48, 52), (58, 40)], stroke=SAGE, stroke_width=5), line(64, 46, 78, 46, stroke=INK, stroke_width=4),
                      polyline([(42, 68), (48, 74), (58, 62)], stroke=SAGE, stroke_width=5), line(64, 68, 78, 68, stroke=INK, stroke_width=4)]
    icons["attendance"] = [rect(28, 32, 64, 58, 10, fill=PAPER, stroke=INK, stroke_width=4), rect(28, 32, 64, 16, 8, fill=CORAL, stroke=INK, stroke_width=4),
                           line(44, 24, 44, 38, stroke=INK, stroke_width=5), line(76, 24, 76, 38, stroke=INK, stroke_width=5)] + cards.paw(60, 70, 22, CORAL)
    icons["minigame"] = [rect(24, 40, 72, 40, 20, fill=LILAC, stroke=INK, stroke_width=4), line(40, 52, 40, 68, stroke=INK, stroke_width=5),
                         line(32, 60, 48, 60, stroke=INK, stroke_width=5), circle(74, 54, 5, fill=CORAL), circle(84, 64, 5, fill=OCEAN)]
    icons["achievement"] = [path("M40,30 L80,30 L78,54 Q60,74 42,54 Z", fill=BUTTER, stroke=INK, stroke_width=4, stroke_linejoin="round"),
                            path("M40,36 q-14,0 -10,12 q4,8 12,6 M80,36 q14,0 10,12 q-4,8 -12,6", fill="none", stroke=INK, stroke_width=4),
                            rect(54, 64, 12, 12, 2, fill=HONEY), rect(44, 76, 32, 10, 4, fill=COCOA), star(60, 44, 8, 3.5, fill=PAPER)]
    icons["menu"] = [line(36, 42, 84, 42, stroke=INK, stroke_width=8), line(36, 58, 84, 58, stroke=INK, stroke_width=8), line(36, 74, 84, 74, stroke=INK, stroke_width=8)]
    icons["collect"] = ui.coin(50, 62, 22) + ui.coin(70, 50, 22) + [sparkle(88, 30, 9, fill=PAPER)]
    icons["gacha"] = [tr(60, 58, rect(-22, -30, 44, 60, 8, fill=CORAL, stroke=INK, stroke_width=4), rot=-12),
                      tr(66, 60, rect(-22, -30, 44, 60, 8, fill=PAPER, stroke=INK, stroke_width=4), rot=10)] + cards.paw(66, 62, 20, CORAL)
    icons["event"] = [rect(32, 48, 56, 40, 6, fill=CORAL, stroke=INK, stroke_width=4), rect(28, 38, 64, 14, 4, fill=CORAL_LIP, stroke=INK, stroke_width=4),
                      rect(54, 38, 12, 50, 0, fill=BUTTER), path("M60,38 q-20,-20 -24,-2 Z M60,38 q20,-20 24,-2 Z", fill=BUTTER, stroke=INK, stroke_width=3)]
    icons["ad"] = [rect(28, 34, 64, 48, 10, fill=CORAL, stroke=INK, stroke_width=4), path("M54,46 L72,58 L54,70 Z", fill=PAPER),
                   line(46, 26, 54, 34, stroke=INK, stroke_width=4), line(74, 26, 66, 34, stroke=INK, stroke_width=4)]
    icons["screenshot"] = [rect(26, 40, 68, 46, 10, fill=GREY_LIP, stroke=INK, stroke_width=4), rect(46, 32, 28, 12, 4, fill=GREY_LIP, stroke=INK, stroke_width=4),
                           circle(60, 62, 14, fill=SKY, stroke=INK, stroke_width=4)]
    return icons


def tutorial_paw():
    """The cat paw that reaches in to show the player where to tap."""
    return [line(118, 126, 60, 64, stroke=INK, stroke_width=42),
            line(118, 126, 60, 64, stroke=PAPER, stroke_width=32),
            circle(50, 52, 30, fill=INK), circle(50, 52, 25, fill=PAPER),
            ellipse(54, 58, 10, 8, fill=BLUSH),
            circle(36, 48, 5, fill=BLUSH), circle(42, 36, 5, fill=BLUSH), circle(55, 33, 5, fill=BLUSH), circle(66, 40, 5, fill=BLUSH),
            path("M14,14 l10,10 M6,34 l12,2 M30,6 l2,12", stroke=HONEY, stroke_width=5, stroke_linecap="round")]


def make_more():
    for name, body in menu_icons().items():
        write(f"Common/icon-{name}", 120, 120, _menu_base() + body)
    write("Common/tutorial-paw", 130, 130, tutorial_paw())
    write("Common/tutorial-box", 900, 260, [rect(6, 14, 888, 240, 40, fill=INK, fill_opacity=0.15), rect(6, 6, 888, 240, 40, fill=PAPER, stroke=HONEY, stroke_width=6)]
          + cards.cat_head(90, 126, 52, fur=PAPER))


def reward_burst():
    """The sunburst behind a reward popping up."""
    import math
    d = Defs()
    glow = d.radial([("0%", "#FFF3C4", 1.0), ("60%", "#FFE08A", 0.6), ("100%", "#FFD66B", 0.0)])
    out = [circle(200, 200, 196, fill=glow)]
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        out.append(poly([(200, 200), (200 + 200 * math.cos(a), 200 + 200 * math.sin(a)), (200 + 200 * math.cos(b), 200 + 200 * math.sin(b))],
                        fill=PAPER, fill_opacity=0.45))
    for x, y, r in ((90, 90, 16), (320, 110, 12), (300, 310, 18), (100, 300, 10)):
        out.append(sparkle(x, y, r, fill=PAPER))
    return out, d


def construct_icon():
    out = [circle(60, 64, 54, fill=INK, fill_opacity=0.1), circle(60, 60, 54, fill="#FFF1DC")]
    out += [rect(34, 44, 40, 46, 6, fill="#FFE3C2", stroke=INK, stroke_width=4), path("M28,48 L54,26 L80,48 Z", fill=CORAL, stroke=INK, stroke_width=4,
                                                                                      stroke_linejoin="round"),
            rect(42, 56, 10, 10, 2, fill=SKY), rect(58, 56, 10, 10, 2, fill=SKY), rect(48, 72, 12, 18, 2, fill=COCOA)]
    out += [tr(82, 70, rect(-4, -4, 8, 40, 3, fill="#8A5A44"), rect(-16, -12, 32, 14, 4, fill="#8C9AAE", stroke=INK, stroke_width=3), rot=35)]
    out += [sparkle(96, 26, 10, fill=BUTTER)]
    return out


def make_rewards():
    body, d = reward_burst()
    write("Common/reward-burst", 400, 400, body, defs=d)
    write("Common/sparkle", 64, 64, [sparkle(32, 32, 30, fill=BUTTER, stroke=HONEY, stroke_width=2), circle(32, 32, 5, fill=PAPER)])
    write("Reward/item-construct", 120, 120, construct_icon())
    import goods
    write("Reward/item-dia", 120, 120, goods.reward_icon("gem"))


def make_panels():
    import math
    # the glow behind a premium card while it turns, and each slot's backdrop
    d = Defs()
    glow = d.radial([("0%", "#E3D6FF", 1.0), ("55%", "#A98BF5", 0.55), ("100%", "#6F3CE3", 0.0)])
    body = [circle(200, 260, 196, fill=glow)]
    for i in range(16):
        a = math.radians(i * 22.5)
        b = math.radians(i * 22.5 + 9)
        body.append(poly([(200, 260), (200 + 260 * math.cos(a), 260 + 260 * math.sin(a)), (200 + 260 * math.cos(b), 260 + 260 * math.sin(b))],
                         fill=PAPER, fill_opacity=0.28))
    for x, y, r in ((70, 90, 18), (330, 120, 14), (340, 420, 20), (60, 400, 12), (200, 30, 10)):
        body.append(sparkle(x, y, r, fill=BUTTER))
    write("gacha-result/premium-effect", 400, 520, body, defs=d)
    d = Defs()
    back = d.radial([("0%", "#FFF3C4", 0.9), ("100%", "#FFD66B", 0.0)])
    write("gacha-result/slot-backdrop", 340, 460, [rect(0, 0, 340, 460, 40, fill=back)], defs=d)
    d = Defs()
    bg = d.linear([("0%", "#FFE7C9"), ("100%", "#FFC9A8")])
    panel = [rect(0, 0, 1080, 1920, 0, fill=bg)]
    for i in range(24):
        a = math.radians(i * 15)
        panel.append(poly([(540, 800), (540 + 1500 * math.cos(a), 800 + 1500 * math.sin(a)),
                           (540 + 1500 * math.cos(a + math.radians(7)), 800 + 1500 * math.sin(a + math.radians(7)))], fill=PAPER, fill_opacity=0.18))
    write("gacha-result/card-panel-bg", 1080, 1920, panel, defs=d)
    # list rows for quests, achievements and friends; done rows are greyed
    for name, face, edge in (("list-row", PAPER, BISCUIT), ("list-row-done", "#EFE9E2", "#D6CCC2")):
        write(f"Common/{name}", 1000, 180, [rect(4, 10, 992, 164, 32, fill=INK, fill_opacity=0.1), rect(4, 4, 992, 164, 32, fill=face, stroke=edge, stroke_width=4),
                                            rect(24, 24, 132, 124, 24, fill="#FFF1DC" if name == "list-row" else "#E2DAD2")])
    # a store shelf card for one offer
    write("Store/pack-bg", 320, 400, [rect(6, 14, 308, 380, 34, fill=INK, fill_opacity=0.12), rect(6, 6, 308, 380, 34, fill=PAPER, stroke=BISCUIT, stroke_width=5),
                                      rect(20, 20, 280, 250, 24, fill="#FFF1DC"), rect(40, 300, 240, 64, 32, fill=BUTTER, stroke=HONEY, stroke_width=3)])
