"""Art of the nine story pages.

Each page lists its sprites as the page lays them out (image, position, anchor,
initial rotation, frame of a strip). Every picture is drawn in screen
coordinates where the reader sees it - touchable objects over their touch
rectangles, figure parts at their joints - and then cut out around the
sprite's position and anchor. A sprite that moves in from off screen (the
eel and fish of page 9, the clouds of page 4) is drawn where it rests.
People, animals and things are drawn to one world scale: their heights and the
pages' planes are the tables of world.py, a person's build is `cast.Stance`.
"""
import math
import random
from dataclasses import dataclass, field

from PIL import Image

from .core import register, png_bytes, picture_size
from .draw import (Canvas, SS, INK, WHITE, CREAM, RED, ORANGE, YELLOW, PINK, PURPLE, BLUE, GREEN, GOLD, SKIN,
                   SKIN_DARK, GRASS, GRASS_DARK, HILL, HILL_FAR, SKY_TOP, SKY_LOW, WATER, WATER_DARK, SOIL, WOOD,
                   WOOD_DARK, darker, lighter, rgba, frame_strip)
from . import animals, cast, kit, things, world
from .pen import at, edge, fitted, in_box, on_ground
from .cast import PARUK, WIFE, SAMOSIR, VILLAGE_CHILD


@dataclass
class Spr:
    image: str
    pos: tuple
    draw: object = None          # fn(canvas) drawing the picture on screen
    anchor: tuple = (0.5, 0.5)
    rot: float = 0
    frame: tuple = None          # (x, y, w, h) of the first frame in a strip
    size: tuple = None           # fixed image size
    opaque: bool = False
    build: object = None         # fn() -> PIL image, for strips
    region: tuple = None         # canvas extent when drawing far off screen


@dataclass
class Page:
    sprites: list
    rects: list = field(default_factory=list)
    lines: int = 4


PAGES = {}


def page(n, lines=4, rects=()):
    def wrap(fn):
        PAGES[n] = Page(fn(), list(rects), lines)
        for s in PAGES[n].sprites:
            if s.draw is None and s.build is None:
                continue
            if any(o.image == s.image and o is not s and (o.draw or o.build) for o in PAGES[n].sprites
                   if PAGES[n].sprites.index(o) < PAGES[n].sprites.index(s)):
                continue
            register(s.image, lambda name, s=s: _render(s))
        return fn
    return wrap


def _render(s):
    if s.build:
        return png_bytes(s.build())
    c = Canvas(*s.region) if s.region else Canvas()
    # Cut at the size the screen expects, so that redrawing a picture never moves
    # its anchor or changes its touch area.
    size = s.size or picture_size(s.image)
    if size and not s.rot:
        left, bottom = s.pos[0] - s.anchor[0] * size[0], s.pos[1] - s.anchor[1] * size[1]
        c.bounds = (left, bottom, left + size[0], bottom + size[1])
    s.draw(c)
    img = c.sprite(s.pos, s.anchor, size=size, rot=s.rot)
    return png_bytes(img, opaque=s.opaque)


def G(page_no, name):
    return "gfx/SceneRead%d/%sScene%d.png" % (page_no, name, page_no)


# ---------------------------------------------------------------- small drawing helpers

def rock(c, cx, cy, w, h, color=(160, 160, 170)):
    c.ellipse(cx, cy, w / 2, h / 2, color, outline=darker(color, 0.8), width=3)
    c.ellipse(cx - w * 0.15, cy + h * 0.15, w * 0.22, h * 0.14, lighter(color, 0.3))


def bush(c, cx, cy, w, h, color=GREEN, seed=0):
    rnd = random.Random(seed)
    for i in range(6):
        t = i / 5
        c.circle(cx - w / 2 + w * t, cy + rnd.uniform(-h * 0.1, h * 0.15), h * rnd.uniform(0.35, 0.5),
                 darker(color, rnd.uniform(0.88, 1.0)))


def water_band(c, y0, y1, color=WATER, alpha=255, seed=0):
    pts = [(-200, y0)] + [(x, y1 + 6 * math.sin(x / 40 + seed)) for x in range(-200, 1300, 30)] + [(1300, y0)]
    c.poly(pts, rgba(color, alpha))
    rnd = random.Random(seed)
    for _ in range(12):
        x, y = rnd.uniform(0, 1024), rnd.uniform(y0 + 10, y1 - 10)
        c.line([(x - 16, y), (x + 16, y)], rgba(lighter(color, 0.5), min(255, alpha)), 3)


def cloud_at(cx, cy, w, h, seed=0, color=WHITE):
    return lambda c: c.cloud(cx, cy, w, h, color=color, seed=seed)


def ground_strip(c, y_top, color=GRASS, seed=0, wave=10):
    pts = [(-200, -200)] + [(x, y_top + wave * math.sin(x / 70 + seed)) for x in range(-200, 1300, 25)] + \
          [(1300, -200)]
    c.poly(pts, color)


# ---------------------------------------------------------------- page 1: the riverside

def p1_background1(c):
    kit.sky(c)
    kit.sun(c, 640, 690, 40)
    c.hill(200, 520, 900, HILL_FAR)
    c.hill(700, 560, 900, HILL_FAR)
    # waterfall from the far hills on the right
    c.rect(940, 300, 70, 340, (170, 215, 245))
    for i in range(6):
        c.line([(948 + i * 11, 640), (948 + i * 11, 300)], (225, 240, 255), 3)
    c.hill(300, 470, 1200, HILL)
    ground_strip(c, 330, GRASS, seed=1)
    water_band(c, 170, 310, seed=2)
    ground_strip(c, 175, GRASS_DARK, seed=3, wave=6)
    # the bank where Paruk sits: level under him, its shoulder rounding down
    # into the darker meadow on the right
    bank = [(x, 292 + 5 * math.sin(x / 60)) for x in range(-200, 300, 20)]
    bank += [(300 + 460 * t, 292 - 310 * (1 - math.cos(math.pi * t)) / 2) for t in (i / 24 for i in range(1, 25))]
    c.poly([(-200, -200)] + bank + [(760, -200)], GRASS)
    c.line(bank[:-3], darker(GRASS, 0.9), 4)
    # the durian tree above Paruk
    c.rrect(225, 330, 36, 330, 14, WOOD)
    for dx, dy, r in ((-90, 630, 90), (60, 640, 100), (-20, 700, 95), (130, 590, 70), (-160, 580, 60)):
        c.circle(232 + dx, dy, r, darker(GREEN, 0.9))
    c.flowers(0, 330, 30, 150, seed=4, n=10)


def p1_background2(c):
    # bushes and palms on the far bank, in front of the elephant's back
    bush(c, 760, 470, 420, 90, GREEN, seed=5)
    for x in (640, 930):
        c.rrect(x - 8, 430, 16, 170, 8, WOOD)
        for a in range(0, 360, 60):
            c.ellipse(x + 40 * math.cos(math.radians(a)), 605 + 18 * math.sin(math.radians(a)), 44, 14,
                      darker(GREEN, 0.85))


def durian(c, cx, cy, r):
    c.line([(cx, cy + r), (cx, cy + r + 30)], WOOD_DARK, 5)
    for i in range(18):
        a = math.radians(i * 20)
        c.poly([(cx + r * 0.9 * math.cos(a - 0.15), cy + r * 1.1 * math.sin(a - 0.15)),
                (cx + r * 1.22 * math.cos(a), cy + r * 1.35 * math.sin(a)),
                (cx + r * 0.9 * math.cos(a + 0.15), cy + r * 1.1 * math.sin(a + 0.15))], (150, 170, 60))
    c.ellipse(cx, cy, r, r * 1.2, (180, 200, 80), outline=(130, 150, 50), width=3)
    for i in range(3):
        for j in range(4):
            c.circle(cx - r * 0.5 + i * r * 0.5, cy - r * 0.6 + j * r * 0.4, 3, (130, 150, 50))


def p1_paruk_body(c):
    # sitting on the bank, legs crossed
    cast.lap(c, PARUK, 205, 276, 176, 30)
    cast.shirt(c, PARUK, 160, 282, 90, 108, r=30)


def p1_paruk_bahu(c):
    # shoulders, neck and head turn together about the left shoulder
    c.ellipse(205, 380, 48, 16, PARUK.top)
    cast.bust(c, PARUK, 205, 384, 430, 38, mood="happy")


def p1_paruk_lengan(c):
    cast.arm(c, PARUK, (250, 345), (330, 350), width=24)


def p1_paruk_pancing(c):
    c.line([(325, 340), (560, 500)], WOOD, 7)
    c.line([(560, 500), (640, 250)], (120, 120, 120), 2)     # the line down to the water
    c.circle(640, 250, 5, RED)


def p1_creature_frames():
    frames = []
    h = world.tall(1, "meadow", "caterpillar")
    for k in range(2):
        c = Canvas(0, 0, 60, 54)
        on_ground(animals.caterpillar, 30, 12, h * (1 + 0.25 * k), frame=k)(c)
        frames.append(c.sprite((30, 27), size=(60, 54)))
    return frame_strip(frames, 2)


def p1_grass(c):
    rnd = random.Random(9)
    for i in range(26):
        x = rnd.uniform(0, 240)
        hgt = rnd.uniform(80, 170)
        col = darker(GRASS_DARK, rnd.uniform(0.8, 1.05))
        c.poly([(x - 9, 0), (x + rnd.uniform(-20, 20), hgt), (x + 9, 0)], col)
    c.ellipse(120, 20, 130, 40, GRASS_DARK)
    c.flowers(20, 220, 40, 110, seed=2, n=6)


@page(1, rects=[(812, 328, 129, 100), (684, 209, 132, 100), (833, 82, 100, 76), (185, 521, 102, 123),
                (79, 139, 158, 100), (68, 257, 290, 250), (1, 9, 237, 124), (244, 108, 71, 75)])
def page1():
    g = lambda n: G(1, n)
    return [
        Spr(g("Background1"), (512, 384), p1_background1, size=(1024, 768), opaque=True),
        Spr(g("Gajah"), (887, 368), on_ground(animals.elephant, 887, world.ground(1, "far bank"),
                                              world.tall(1, "far bank", "elephant"))),
        Spr(g("Background2"), (791, 526), p1_background2),
        Spr(g("Ikan"), (700, 250), lambda c: cast.fish(c, 700, 250, 96, angle=12, flip=True), rot=180),
        Spr(g("BatuSungai"), (753, 243), lambda c: rock(c, 758, 232, 120, 64)),
        Spr(g("DaunKering"), (880, 123), in_box(things.leaves, (833, 82, 100, 76))),
        Spr(g("Durian"), (232, 581), lambda c: durian(c, 234, 590 - world.tall(1, "tree", "durian") / 2.7,
                                                      world.tall(1, "tree", "durian") / 2.7)),
        Spr(g("ParukBadan"), (203, 324), p1_paruk_body),
        Spr(g("ParukPancing"), (341, 346), p1_paruk_pancing, anchor=(0.1, 0.68)),
        Spr(g("ParukLengan"), (250, 333), p1_paruk_lengan, anchor=(0.1, 0.4)),
        Spr(g("ParukBahu"), (178, 376), p1_paruk_bahu, anchor=(0.2, 0.8)),
        Spr(g("Caping"), (158, 191), lambda c: cast.hat(c, 158, 168, 150, 58)),
        Spr(g("PongPongan"), (282, 143), build=p1_creature_frames, frame=(0, 0, 60, 54)),
        Spr(g("ForegroundRumput"), (128, 95), p1_grass),
    ]


# ---------------------------------------------------------------- page 2: the river bank in the evening

EVENING_TOP = (250, 170, 140)
EVENING_LOW = (255, 220, 170)


def p2_background1(c):
    kit.sky(c, EVENING_TOP, EVENING_LOW)
    c.circle(180, 560, 60, (255, 200, 110))
    c.hill(250, 470, 1000, (200, 190, 150))
    c.hill(800, 500, 900, (180, 180, 140))
    ground_strip(c, 380, (150, 190, 110), seed=2)
    water_band(c, 200, 360, (120, 170, 215), seed=3)


def p2_clouds(c):
    for i, (x, y, w) in enumerate(((1000, 700, 230), (1150, 640, 200), (1400, 690, 260), (1800, 650, 300),
                                   (2150, 700, 220))):
        c.cloud(x, y, w, w * 0.38, color=(255, 236, 230), seed=i)


def p2_foreground2(c):
    # the near bank under Paruk and the grassy bank where the goat stands
    c.poly([(-10, -10), (-10, 250), (200, 240), (380, 215), (700, 200), (1034, 215), (1034, -10)], GRASS)
    # the goat's bank runs out into the river in a rounded spit
    spit = [(1034, 400)] + [(x, 376 + 24 * (x - 700) / 334) for x in range(1000, 700, -50)]
    spit += [(700 - 80 * math.sin(math.radians(a)), 358 + 18 * math.cos(math.radians(a))) for a in range(0, 181, 15)]
    c.poly(spit + [(1034, 340)], (150, 190, 110))
    c.flowers(20, 700, 20, 190, seed=5, n=14)


P2_POT = (375, 186)     # the middle of the pot's rim, where its lid rests


def p2_pot(c):
    x, top = P2_POT
    k = world.tall(2, "bank", "pot") / 110        # drawn 110 high at k = 1
    c.ellipse(x, top - 58 * k, 56 * k, 52 * k, (200, 120, 80), outline=(150, 85, 55), width=3)
    c.rrect(x - 35 * k, top - 26 * k, 70 * k, 26 * k, 8 * k, (200, 120, 80), outline=(150, 85, 55), width=3)
    c.line([(x - 40 * k, top - 66 * k), (x + 40 * k, top - 66 * k)], (230, 160, 110), 6 * k)


def p2_lid(c):
    c.ellipse(376, 190, 26, 8, (180, 105, 70), outline=(140, 80, 50), width=2)
    c.circle(376, 199, 6, (150, 85, 55))


def p2_beetle_frames():
    frames = []
    h = world.tall(2, "sky", "beetle")
    for k in range(2):
        c = Canvas(0, 0, 94, 112)
        fitted(c, animals.beetle, 47, 56, h=h, rot=(8 if k else -8))
        frames.append(c.sprite((47, 56), size=(94, 112)))
    return frame_strip(frames, 2)


# Paruk stands on the bank showing his catch: he holds the rod up in his left hand, the
# fish dangling from its tip by the line in its mouth, the point it swings about, beside
# and above his head; his right arm reaches up, elbow out, to take hold of its tail.
P2_FISH = 100                     # a big one, longer than the river's usual fish
P2_ROD_TIP = (522, 628)
P2_MOUTH = (522, 566)
P2_PARUK = cast.Stance(PARUK, 571, world.ground(2, "bank"), world.tall(2, "bank", "Paruk"))
P2_ROD_HAND = (593, 458)


P2_ELBOW, P2_HAND = (498, 404), (514, 456)


def _p2_arm_roots():
    """Where each raised arm leaves the shirt, and the point it heads for."""
    sx, sy = P2_PARUK.shoulder(-1)
    rx, ry = P2_PARUK.shoulder(1)
    return [((sx + 6, sy + 12), P2_ELBOW), ((rx, ry + 8), P2_ROD_HAND)]


def p2_paruk_body(c):
    # the sleeves' first stretch, under the shirt's shoulders: the arms' own pictures start
    # a little above the shirt, and these join them to it
    for (ax, ay), (bx, by) in _p2_arm_roots():
        k = 24 / math.hypot(bx - ax, by - ay)
        c.capsule((ax, ay), (ax + (bx - ax) * k, ay + (by - ay) * k), P2_PARUK.limb_w, PARUK.top,
                  outline=cast.outline(PARUK.top))
    cast.standing(c, P2_PARUK, mood="happy", look=-1)


def p2_rod(c):
    (hx, hy), (tx, ty) = P2_ROD_HAND, P2_ROD_TIP
    k = 22 / math.hypot(tx - hx, ty - hy)             # the butt shows a little below his fist
    c.line([(hx - (tx - hx) * k, hy - (ty - hy) * k), P2_ROD_TIP], WOOD, 6)
    c.line([P2_ROD_TIP, P2_MOUTH], (100, 100, 100), 2)


def p2_hand_right(c):
    # up from inside the shirt: the upper arm out to the elbow, the forearm up to the tail
    root, elbow = _p2_arm_roots()[0]
    cast.arm(c, PARUK, root, elbow, width=P2_PARUK.limb_w, sleeve=1, with_hand=False)
    cast.arm(c, PARUK, elbow, P2_HAND, width=P2_PARUK.limb_w, sleeve=0)


def p2_hand_left(c):
    cast.arm(c, PARUK, _p2_arm_roots()[1][0], P2_ROD_HAND, width=P2_PARUK.limb_w)


def p2_fish_body(c):
    L, H = P2_FISH / 2, P2_FISH * 0.24
    cast.fish(c, P2_MOUTH[0] + 0.2 * H, P2_MOUTH[1] - 0.92 * L, P2_FISH, angle=-90, flip=True)


def p2_fin(front):
    # two fins low on the fish's right side, swept back towards its tail: one behind the
    # body, one in front
    def d(c):
        if front:
            pts = [(536, 496), (554, 482), (550, 475), (535, 488)]
        else:
            pts = [(540, 494), (566, 484), (562, 474), (540, 484)]
        c.poly(pts, cast.FISH_FIN, outline=cast.outline(cast.FISH_FIN), width=2)
        a, b, f, e = pts
        for k in (0.35, 0.7):
            c.line([(a[0] + (e[0] - a[0]) * k, a[1] + (e[1] - a[1]) * k),
                    (b[0] + (f[0] - b[0]) * k, b[1] + (f[1] - b[1]) * k)], cast.outline(cast.FISH_FIN), 1.5)
    return d


def p2_foreground1(c):
    ground_strip(c, 60, GRASS_DARK, seed=8, wave=10)
    c.grass_tufts(0, 1024, 60, n=40, hgt=24, seed=2)


@page(2, rects=[(846, 384, 100, 100), (800, 255, 200, 100), (52, 503, 105, 128), (313, 73, 112, 163),
                (428, 125, 184, 500)])
def page2():
    g = lambda n: G(2, n)
    return [
        Spr(g("Background1"), (512, 384), p2_background1, size=(1024, 768), opaque=True),
        Spr(g("Awan"), (1655, 645), p2_clouds, region=(800, 400, 2600, 900)),
        Spr(g("Kambing"), (884, 421), on_ground(animals.goat, 896, 386, world.tall(2, "far bank", "goat"))),
        Spr(g("Foreground2"), (512, 384), p2_foreground2, size=(1024, 768)),
        Spr(g("BerangBerang"), (900, 310), at(animals.otter, 900, 300, h=world.tall(2, "river", "otter"))),
        Spr(g("BatuSungai"), (286, 317), lambda c: rock(c, 286, 317, 110, 56)),
        Spr(g("Bejana"), (375, 138), p2_pot),
        Spr(g("BejanaTutup"), (340, 184), p2_lid, anchor=(0.1, 0.1)),
        Spr(g("Kumbang"), (104, 564), build=p2_beetle_frames, frame=(0, 0, 94, 112)),
        Spr(g("ParukPancing"), (545, 446), p2_rod),
        Spr(g("ParukBadan"), (547, 350), p2_paruk_body),
        Spr(g("ParukTanganKanan"), (427, 469), p2_hand_right),
        Spr(g("IkanSirip1"), (560, 479), p2_fin(False)),
        Spr(g("IkanBadan"), (522, 564), p2_fish_body, anchor=(0.6, 0.95)),
        Spr(g("IkanSirip2"), (534, 473), p2_fin(True)),
        Spr(g("ParukTanganKiri"), (552, 591), p2_hand_left),
        Spr(g("Foreground1"), (511, 100), p2_foreground1),
    ]


# ---------------------------------------------------------------- page 3: inside Paruk's house

def p3_inner_wall(c):
    c.rect(-100, -30, 1140, 830, (236, 200, 150))
    for x in range(-90, 1040, 70):
        c.line([(x, -30), (x, 800)], (215, 175, 125), 4)
    # a window showing the evening outside
    c.rrect(380, 470, 240, 190, 16, (250, 190, 150), outline=WOOD_DARK, width=10)
    # a hill seen through the panes, ending at the sill
    sill = 476
    hill = [(x, max(sill, 90 + 450 * math.sqrt(max(0.0, 1 - ((x - 500) / 130) ** 2)))) for x in range(386, 615, 4)]
    c.poly([(386, sill)] + hill + [(614, sill)], HILL)
    c.line([(500, 470), (500, 660)], WOOD_DARK, 8)
    # the shelf the vase stands on, on two brackets
    x0, y = P3_SHELF
    c.rect(x0, y - 12, 96, 12, WOOD, outline=WOOD_DARK, width=2)
    for bx in (x0 + 14, x0 + 82):
        c.poly([(bx - 5, y - 12), (bx + 5, y - 12), (bx, y - 44)], WOOD_DARK)


P3_SHELF = (732, 368)     # the shelf's left end and its top


def p3_outer_wall(c):
    c.rect(0, 66, 40, 702, WOOD)
    c.rect(984, 66, 40, 702, WOOD)
    c.rect(0, 728, 1024, 40, WOOD_DARK)
    c.poly([(40, 728), (140, 728), (40, 660)], WOOD)
    c.poly([(984, 728), (884, 728), (984, 660)], WOOD)
    # a low wooden step along the wall, where the woman stands above the floor
    c.rect(590, 226, 160, 30, WOOD_DARK)
    c.rect(584, 254, 172, 14, WOOD, outline=WOOD_DARK, width=2)
    for x in (620, 670, 720):
        c.line([(x, 230), (x, 252)], darker(WOOD_DARK, 0.85), 2)


def p3_floor(c):
    c.rect(-10, -10, 1044, 250, (200, 150, 100))
    for y in range(20, 230, 40):
        c.line([(-10, y), (1034, y)], (180, 130, 85), 3)
    c.ellipse(640, 150, 300, 60, (230, 120, 100))          # a woven mat
    c.ellipse(640, 150, 270, 48, (245, 160, 120))


def p3_vessel(c):
    c.ellipse(706, 180, 62, 50, (200, 120, 80), outline=(150, 85, 55), width=3)
    c.rrect(672, 210, 68, 24, 8, (200, 120, 80), outline=(150, 85, 55), width=3)
    for x in (690, 706, 722):
        c.circle(x, 232, 9, GOLD, outline=(200, 150, 20), width=2)


def torch_stick(x):
    def d(c):
        c.rrect(x - 10, 440, 20, 150, 8, WOOD, outline=WOOD_DARK, width=2)
        c.rrect(x - 22, 590, 44, 18, 6, (150, 150, 160))
        c.rrect(x - 26, 470, 52, 12, 5, WOOD_DARK)
    return d


def p3_flames():
    frames = []
    for k in range(4):
        c = Canvas(0, 0, 54, 62)
        sway = (-4, 3, -2, 4)[k]
        h = (50, 56, 46, 53)[k]
        c.poly([(10, 10), (27 + sway, 10 + h), (44, 10)], (250, 150, 50))
        c.ellipse(27, 18, 17, 14, (250, 150, 50))
        c.poly([(18, 12), (27 + sway / 2, 12 + h * 0.65), (36, 12)], (255, 220, 90))
        c.ellipse(27, 17, 10, 9, (255, 240, 160))
        frames.append(c.sprite((27, 31), size=(54, 62)))
    return frame_strip(frames, 2, 2)


def bonsai_trunk(x, flowers=False):
    def d(c):
        c.poly([(x - 45, 260), (x + 45, 260), (x + 32, 200), (x - 32, 200)], (190, 100, 70),
               outline=(150, 75, 50), width=3)
        c.rect(x - 50, 256, 100, 12, (170, 85, 60))
        c.line([(x, 268), (x - 10, 320), (x + 10, 360), (x - 20, 400)], WOOD_DARK, 14)
        c.line([(x - 5, 330), (x + 40, 350)], WOOD_DARK, 8)
        c.line([(x - 12, 370), (x - 55, 390)], WOOD_DARK, 8)
    return d


def leaf_cluster(cx, cy, r=26):
    def d(c):
        for dx, dy in ((-0.5, 0), (0.5, 0), (0, 0.45), (0, -0.3)):
            c.circle(cx + dx * r, cy + dy * r, r * 0.62, darker(GREEN, 0.9))
        c.circle(cx - r * 0.2, cy + r * 0.2, r * 0.25, lighter(GREEN, 0.3))
    return d


def p3_vase(c):
    # a little blue vase of tulips standing on the shelf, drawn to the world's scale about its foot
    x, base = 780, P3_SHELF[1]
    k = world.tall(3, "shelf", "vase") / 122        # the vase and its flowers are 122 high at k = 1
    P = lambda dx, dy: (x + dx * k, base + dy * k)
    c.ellipse(*P(0, 26), 26 * k, 26 * k, (120, 170, 230), outline=(70, 120, 190), width=3)
    c.rrect(*P(-10, 44), 20 * k, 20 * k, 5 * k, (120, 170, 230))
    for dx, h in ((-14, 40), (0, 52), (14, 42)):
        c.line([P(0, 59), P(dx, 59 + h)], (80, 150, 80), 3)
        fitted(c, things.tulip, *P(dx, 62 + h), h=17 * k)


P3_WIFE = cast.Stance(WIFE, 668, world.ground(3, "step"), world.tall(3, "step", "wife"))


def p3_woman(c):
    # the woman who was the fish, standing on the step by the broken vessel, hands together
    w = P3_WIFE
    cast.standing(c, w, mood="smile")
    for side in (-1, 1):
        cast.posed_arm(c, w, side, (w.cx + side * w.shirt_w * 0.12, w.hip_y + w.height * 0.08))


# Paruk has sat down hard on the floor in surprise: one leg folded on the floor, the other
# bent up at the knee with its foot on the floor. The thigh turns about the hip.
P3_PARUK = cast.Stance(PARUK, 392, 0, world.tall(3, "floor", "Paruk"))
P3_HIP = (428, 226)
P3_KNEE = (512, 292)
P3_FOOT = (548, 190)


def _p3_seated():
    st = P3_PARUK
    return cast.Stance(st.p, st.cx, P3_HIP[1] - (st.hip_y - st.feet) + 8, st.height)


def p3_paruk_body(c):
    st = _p3_seated()
    lw = st.limb_w * 1.2
    # the folded leg lies along the floor towards the reader's left
    c.capsule((st.cx - 10, st.hip_y - 4), (st.cx - 92, st.hip_y - 26), lw, PARUK.bottom,
              outline=cast.outline(PARUK.bottom))
    c.ellipse(st.cx - 104, st.hip_y - 26, lw * 0.45, lw * 0.72, PARUK.feet)
    c.ellipse(st.cx, st.hip_y - 6, st.shirt_w * 0.55, lw * 0.6, PARUK.bottom, outline=cast.outline(PARUK.bottom),
              width=2)
    cast.posed_arm(c, st, -1, (st.cx - st.shirt_w * 0.95, st.hip_y - 10))      # leaning on one hand
    cast.standing(c, st, mood="happy", look=1, legs_too=False)
    cast.posed_arm(c, st, 1, st.reach(1, 58, 0.84))                                # the other up in surprise


def p3_thigh(c):
    lw = P3_PARUK.limb_w * 1.2
    c.capsule(P3_HIP, P3_KNEE, lw, PARUK.bottom, outline=cast.outline(PARUK.bottom))


def p3_leg(c):
    cast.leg(c, PARUK, P3_KNEE, P3_FOOT, width=P3_PARUK.limb_w * 1.2)


def coin(x, y):
    return at(things.coin, x, y, h=28)


@page(3, lines=5, rects=[(835, 438, 107, 229), (24, 438, 107, 229), (805, 183, 200, 220), (31, 183, 157, 220),
                         (742, 365, 76, 100), (599, 262, 139, 460), (593, 139, 200, 99), (198, 156, 331, 368)])
def page3():
    g = lambda n: G(3, n)
    leaves = [(63, 296), (162, 276), (166, 346), (137, 274), (44, 396), (72, 398)]
    petals = [(842, 248), (965, 286), (844, 331), (962, 380)]
    coins = [(612, 160), (641, 166), (649, 154), (676, 160), (720, 154), (738, 166), (766, 170)]
    sprites = [
        Spr(g("TembokDalamRumah"), (460, 381), p3_inner_wall, size=(1100, 790), opaque=True),
        Spr(g("TembokLuarRumah"), (512, 417), p3_outer_wall),
        Spr(g("Foreground"), (512, 115), p3_floor, size=(1024, 230), opaque=True),
        Spr(g("BejanaPecahan"), (706, 182), p3_vessel),
        Spr(g("Obor2"), (71, 525), torch_stick(71)),
        Spr(g("Api1"), (71, 633), build=p3_flames, frame=(0, 0, 54, 62)),
        Spr(g("Obor"), (884, 525), torch_stick(886)),
        Spr(g("ParukKaki"), (549, 257), p3_leg),
        Spr(g("Api1"), (886, 633), frame=(0, 0, 54, 62)),
        Spr(g("Bonsai1BatangPot"), (119, 283), bonsai_trunk(110)),
    ]
    sprites += [Spr(g("Bonsai1Daun%d" % (i + 1)), p, leaf_cluster(*p)) for i, p in enumerate(leaves)]
    sprites += [Spr(g("Bonsai2BatangPot"), (895, 283), bonsai_trunk(895))]
    sprites += [Spr(g("Bonsai2Kelopak%d" % (i + 1)), p, at(things.blossom, p[0], p[1], h=42))
                for i, p in enumerate(petals)]
    sprites += [
        Spr(g("Vas"), (779, 411), p3_vase),
        Spr(g("CewekIkan"), (702, 489), p3_woman),
        Spr(g("ParukPaha"), (428, 226), p3_thigh, anchor=(0.2, 0.2)),
        Spr(g("ParukBadan"), (376, 346), p3_paruk_body),
    ]
    sprites += [Spr(g("Koin%d" % (i + 1)), p, coin(*p)) for i, p in enumerate(coins)]
    return sprites


# ---------------------------------------------------------------- page 4: the family outdoors

def p4_background1(c):
    kit.sky(c)
    kit.sun(c, 90, 690, 40)
    c.hill(250, 460, 1000, HILL_FAR)
    c.hill(820, 480, 900, HILL_FAR)


def p4_background2(c):
    c.hill(300, 380, 1200, HILL)
    c.hill(900, 360, 900, lighter(HILL, 0.1))
    c.rect(-10, -10, 1044, 300, GRASS)
    c.flowers(0, 1024, 20, 270, seed=3, n=30)
    p4_boulder(c)


CLOUD_RECTS4 = {1: (758, 405, 122, 78), 2: (560, 430, 150, 70), 3: (236, 453, 159, 72), 4: (150, 404, 130, 45),
                5: (138, 652, 148, 66), 6: (441, 552, 137, 71), 7: (31, 544, 200, 81)}


def cloud_in(rect, seed):
    x, y, w, h = rect
    return lambda c: c.cloud(x + w / 2, y + h / 2, w, h, seed=seed)


def p4_tree_crown(c):
    for dx, dy, r in ((0, 0, 120), (-110, -30, 90), (110, -20, 100), (-40, 90, 100), (80, 90, 90),
                      (190, 40, 80)):
        c.circle(800 + dx, 620 + dy, r, darker(GREEN, 0.85 + 0.03 * (dx % 3)))


def p4_tree_trunk(c):
    c.poly([(900, 200), (960, 200), (945, 560), (915, 560)], WOOD, outline=WOOD_DARK, width=3)
    c.line([(930, 480), (860, 560)], WOOD, 18)


# Paruk laughs with one hand up, its forearm turning about the elbow; his wife claps her
# hands under her chin, each forearm turning about its elbow.
P4_PARUK = cast.Stance(PARUK, 279, 80, world.tall(4, "meadow", "Paruk"))
P4_PARUK_ELBOW = (323, 287)
P4_MOTHER = cast.Stance(WIFE, 158, 58, world.tall(4, "meadow", "wife"))
P4_MOTHER_ELBOWS = ((124, 198), (175, 200))
P4_MOTHER_HANDS = ((150, 232), (160, 234))
# Samosir shows off on top of a boulder, one arm up (turning at its elbow), his headband's
# tails fluttering from the knot on the right of his head.
P4_SAMOSIR = cast.Stance(SAMOSIR, 658, 0, world.tall(4, "meadow", "Samosir"), child=True)
P4_SAMOSIR = cast.Stance(SAMOSIR, 658, 444 - P4_SAMOSIR.head_y, P4_SAMOSIR.height, child=True)
P4_SAMOSIR_ELBOW = (723, 447)
P4_SAMOSIR_REACH = (596, 386)     # where his other arm leaves the body's picture
# The crying child is a little one, nearer the reader; a lump rises on his head.
P4_CHILD = cast.Stance(VILLAGE_CHILD, 874, 0, world.tall(4, "near", "village child"), child=True, head=0.17)
P4_CHILD = cast.Stance(VILLAGE_CHILD, 874, 250 - P4_CHILD.head_y, P4_CHILD.height, child=True, head=0.17)


def p4_paruk_body(c):
    st = P4_PARUK
    cast.standing(c, st, mood="laugh")
    cast.posed_arm(c, st, -1, st.reach(-1, 262, 0.9))
    cast.arm(c, PARUK, st.shoulder(1), P4_PARUK_ELBOW, width=st.limb_w, with_hand=False)


def p4_paruk_arm(c):
    cast.arm(c, PARUK, P4_PARUK_ELBOW, (316, 346), width=P4_PARUK.limb_w, sleeve=0)


def p4_mother_body(c):
    st = P4_MOTHER
    cast.standing(c, st, mood="happy")
    for side, elbow in zip((-1, 1), P4_MOTHER_ELBOWS):
        cast.arm(c, WIFE, st.shoulder(side), elbow, width=st.limb_w, with_hand=False)


def p4_mother_arm(k):
    return lambda c: cast.arm(c, WIFE, P4_MOTHER_ELBOWS[k], P4_MOTHER_HANDS[k], width=P4_MOTHER.limb_w, sleeve=0)


def p4_boulder(c):
    top = P4_SAMOSIR.feet
    pts = [(566, 70), (572, top - 70), (600, top - 10), (640, top + 2), (690, top), (724, top - 20),
           (740, top - 90), (744, 70)]
    c.poly(pts, (168, 164, 160), outline=(120, 116, 112), width=3)
    c.poly([(600, top - 18), (640, top - 8), (688, top - 10), (716, top - 28), (700, top - 60), (610, top - 50)],
           (190, 186, 182))
    c.line([(620, 120), (650, 170), (640, 210)], (130, 126, 122), 3)


def p4_samosir_body(c):
    st = P4_SAMOSIR
    cast.arm(c, SAMOSIR, st.shoulder(1), P4_SAMOSIR_ELBOW, width=st.limb_w, sleeve=1, with_hand=False)
    cast.arm(c, SAMOSIR, st.shoulder(-1), P4_SAMOSIR_REACH, width=st.limb_w, sleeve=1, with_hand=False)
    cast.standing(c, st, mood="happy")


def p4_ribbon(dy):
    # the headband's two tails, fluttering from its knot on the right of the head
    def d(c):
        st = P4_SAMOSIR
        x, y = st.cx + st.r * 0.95, st.head_y + st.r * 0.5 + (6 if dy else -6)
        c.poly([(x, y + 4), (x + 24, y - 12 + (0 if dy else -6)), (x + 32, y - 26 + (0 if dy else -8)),
                (x + 8, y - 6)], SAMOSIR.band, outline=cast.outline(SAMOSIR.band), width=2)
    return d


def p4_samosir_arm_r(c):
    cast.arm(c, SAMOSIR, P4_SAMOSIR_REACH, (552, 362), width=P4_SAMOSIR.limb_w, sleeve=0)


def p4_samosir_arm_l(c):
    cast.arm(c, SAMOSIR, P4_SAMOSIR_ELBOW, (714, 504), width=P4_SAMOSIR.limb_w, sleeve=0)


def p4_foreground(c):
    c.poly([(-10, -10), (-10, 90)] + [(x, 80 + 14 * math.sin(x / 50)) for x in range(0, 1030, 30)] +
           [(1034, 90), (1034, -10)], GRASS_DARK)
    bush(c, 80, 70, 200, 60, GREEN, seed=2)
    bush(c, 960, 60, 160, 60, GREEN, seed=3)
    c.flowers(200, 800, 10, 70, seed=4, n=14)


def p4_wing(a, b):
    return lambda c: c.ellipse((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, abs(a[0] - b[0]) / 2 + 8, 10,
                               (250, 200, 80), outline=(210, 160, 50), width=2)


def p4_child_body(c):
    st = P4_CHILD
    cast.standing(c, st, mood="cry", mouth=False)
    for side in (-1, 1):
        cast.posed_arm(c, st, side, st.reach(side, 270 - side * 22, 0.9))


def p4_mouth(c):
    st = P4_CHILD
    x, y = st.cx + 6, st.head_y - st.r * 0.42
    c.ellipse(x, y, st.r * 0.26, st.r * 0.17, cast.LIPS, outline=darker(cast.LIPS, 0.8), width=2)
    c.ellipse(x, y - st.r * 0.07, st.r * 0.14, st.r * 0.07, (236, 120, 120))


def p4_snot(c):
    st = P4_CHILD
    c.ellipse(st.cx - 2, st.head_y - st.r * 0.27, 4, 6, (190, 230, 160, 230))


def p4_bump(c):
    # a lump rising out of the hair; its lower half is behind the head
    st = P4_CHILD
    x, y = st.cx - st.r * 0.45, st.head_y + st.r * 0.92
    c.circle(x, y, 13, (240, 150, 120), outline=(210, 110, 90), width=2)
    c.circle(x - 3, y + 5, 4, (255, 200, 180))


@page(4, rects=[(759, 598, 100, 100), (769, 31, 230, 300), (758, 405, 122, 78), (236, 453, 159, 72),
                (150, 404, 130, 45), (138, 652, 148, 66), (441, 552, 137, 71), (31, 544, 200, 81),
                (882, 337, 142, 439), (224, 101, 100, 227), (103, 94, 100, 200), (510, 139, 230, 390)])
def page4():
    g = lambda n: G(4, n)
    cloud_pos = {1: (1836, 442), 2: (1616, 466), 3: (1336, 488), 4: (1236, 423), 5: (1236, 684), 6: (1536, 584),
                 7: (1153, 584)}
    sprites = [Spr(g("Background1"), (512, 385), p4_background1, size=(1024, 770), opaque=True)]
    sprites += [Spr(g("Awan%d" % i), cloud_pos[i], cloud_in(CLOUD_RECTS4[i], i), region=(-20, 350, 2000, 760))
                for i in range(1, 8)]
    sprites += [
        Spr(g("Background2"), (512, 207), p4_background2, size=(1024, 414)),
        Spr(g("PohonDaun"), (769, 625), p4_tree_crown),
        Spr(g("PohonBatang"), (837, 375), p4_tree_trunk),
        Spr(g("ParukBadan"), (279, 186), p4_paruk_body),
        Spr(g("ParukTangan"), (323, 287), p4_paruk_arm, anchor=(0.9, 0.1)),
        Spr(g("IbuBadan"), (158, 168), p4_mother_body),
        Spr(g("IbuTanganKanan"), (124, 198), p4_mother_arm(0), anchor=(0.1, 0.1)),
        Spr(g("IbuTanganKiri"), (175, 200), p4_mother_arm(1), anchor=(0.9, 0.1)),
        Spr(g("SamosirIkatKepala2"), (623, 439), p4_ribbon(0), anchor=(0, 1)),
        Spr(g("SamosirIkatKepala1"), (633, 480), p4_ribbon(38), anchor=(0, 1)),
        Spr(g("SamosirBadan"), (647, 298), p4_samosir_body),
        Spr(g("SamosirTanganKanan"), (508, 333), p4_samosir_arm_r, anchor=(0.3, 0.2)),
        Spr(g("SamosirTanganKiri"), (723, 447), p4_samosir_arm_l, anchor=(0.95, 0.05)),
        Spr(g("Foreground"), (512, 152), p4_foreground, size=(1024, 304)),
        Spr(g("BurungSayap2"), (819, 652), p4_wing((822, 656), (850, 680)), anchor=(0.1, 0.1)),
        Spr(g("BurungBadan"), (811, 667), at(animals.bird, 811, 667, h=46)),
        Spr(g("BurungSarang"), (811, 625), lambda c: (c.ellipse(811, 628, 52, 18, (150, 100, 60)),
                                                      c.ellipse(811, 636, 44, 8, (110, 70, 40)))),
        Spr(g("BurungSayap1"), (810, 654), p4_wing((806, 656), (776, 680)), anchor=(0.9, 0.1)),
        Spr(g("AnakMewekBenjol"), (836, 303), p4_bump),
        Spr(g("AnakMewekBadan"), (884, 184), p4_child_body),
        Spr(g("AnakMewekMulut"), (880, 221), p4_mouth),
        Spr(g("AnakMewekUmble"), (872, 253), p4_snot),
    ]
    return sprites


# ---------------------------------------------------------------- page 5: the village yard

def p5_background1(c):
    kit.sky(c)
    c.hill(200, 520, 900, HILL_FAR)
    c.hill(800, 500, 900, HILL_FAR)


def p5_clouds(c):
    for i, (x, y, w) in enumerate(((560, 690, 170), (820, 640, 150), (1000, 700, 190), (1400, 660, 220),
                                   (1900, 690, 200), (2300, 650, 180))):
        c.cloud(x, y, w, w * 0.38, seed=i + 10)


def p5_background2(c):
    c.hill(500, 420, 1300, HILL)
    c.rect(-10, -10, 1044, 330, GRASS)
    # the house on stilts behind the mother
    c.rect(150, 260, 220, 170, (236, 200, 150), outline=WOOD_DARK, width=4)
    c.poly([(120, 430), (260, 540), (400, 430)], (200, 110, 80), outline=(150, 80, 60), width=4)
    c.rrect(200, 300, 50, 90, 6, WOOD_DARK)
    c.rrect(290, 330, 50, 50, 6, (170, 215, 245), outline=WOOD_DARK, width=4)
    for x in (160, 360):
        c.rect(x - 6, 200, 12, 60, WOOD_DARK)
    c.flowers(400, 1024, 20, 300, seed=6, n=18)
    p5_bench(c)


def p5_banana_heart(c):
    c.line([(830, 420), (822, 380)], (120, 150, 60), 5)
    c.ellipse(819, 348, 20, 34, (150, 60, 110), outline=(110, 40, 80), width=2)


def p5_banana_tree(c):
    c.poly([(852, 218), (888, 218), (880, 470), (860, 470)], (150, 180, 90), outline=(110, 140, 60), width=3)
    for ang, ln in ((150, 150), (110, 130), (70, 140), (30, 130), (190, 120)):
        a = math.radians(ang)
        ex, ey = 870 + ln * math.cos(a), 470 + ln * math.sin(a) * 0.9
        c.line([(870, 470), (ex, ey)], (110, 170, 70), 30)
        c.line([(870, 470), (ex, ey)], (80, 140, 50), 4)
    for k in range(3):
        c.ellipse(840 - k * 4, 430 - k * 16, 22, 8, YELLOW, outline=(200, 160, 40), width=2)


# The mother stands in the yard holding out the rice; her arm turns about her shoulder.
P5_MOTHER = cast.stance_from_shoulder(WIFE, (330, 290), 1, world.tall(5, "yard", "wife"))
# Samosir stamps his foot on the bamboo bench in front of the house; the stamping leg
# turns about its hip.
P5_KICK_HIP = (560, 313)
P5_SAMOSIR = cast.Stance(SAMOSIR, 546, 0, world.tall(5, "yard", "Samosir"), child=True)
P5_SAMOSIR = cast.Stance(SAMOSIR, 546, P5_KICK_HIP[1] + 4 - (P5_SAMOSIR.hip_y - P5_SAMOSIR.feet),
                         P5_SAMOSIR.height, child=True)
P5_BENCH = (410, 600, P5_SAMOSIR.feet)        # its left and right ends and its top


def p5_bench(c):
    x0, x1, top = P5_BENCH
    for x in (x0 + 14, x1 - 14):
        c.rect(x - 6, 150, 12, top - 150, WOOD_DARK)
    c.rect(x0 - 6, top - 14, x1 - x0 + 12, 14, WOOD, outline=WOOD_DARK, width=2)
    for k in range(1, 8):
        c.line([(x0 + (x1 - x0) * k / 8, top - 13), (x0 + (x1 - x0) * k / 8, top - 1)], darker(WOOD, 0.85), 2)


def p5_mother_body(c):
    cast.standing(c, P5_MOTHER, bust_too=False)


def p5_mother_shoulder(c):
    st = P5_MOTHER
    c.ellipse(st.cx, st.neck_y - 4, st.shirt_w * 0.42, 10, WIFE.top)
    cast.bust(c, WIFE, st.cx, st.neck_y, st.head_y, st.r, mood="worried", look=1)


def p5_mother_arm(c):
    st = P5_MOTHER
    hand = st.reach(1, 48, 0.95)
    cast.posed_arm(c, st, 1, hand)
    fitted(c, things.rice_bowl, hand[0] + 6, hand[1] + st.r * 0.6, h=world.tall(5, "yard", "rice bowl"))


def p5_samosir_body(c):
    st = P5_SAMOSIR
    lw = st.limb_w * 1.2
    # the standing leg: shorts, then the bare leg down to the bench
    hx = st.cx - st.shirt_w * 0.21
    cast.leg(c, SAMOSIR, (hx, p5_leg_top(st)), (hx - 2, st.feet + 4 + lw * 0.36), width=lw)
    cast.shirt(c, SAMOSIR, st.cx - st.shirt_w / 2, st.hip_y - 10, st.shirt_w, st.neck_y - st.hip_y + 10,
               r=st.shirt_w * 0.3)
    cast.posed_arm(c, st, -1, st.reach(-1, 242, 0.85))       # fists down at his sides in a huff
    cast.posed_arm(c, st, 1, st.reach(1, 276, 0.85))
    cast.bust(c, SAMOSIR, st.cx, st.neck_y, st.head_y, st.r, mood="huffy", look=-1)


def p5_samosir_leg(c):
    st = P5_SAMOSIR
    lw = st.limb_w * 1.2
    x, y = P5_KICK_HIP
    cast.leg(c, SAMOSIR, (x, p5_leg_top(st)), (x + 2, st.feet + 4 + lw * 0.36), width=lw)


def p5_leg_top(st):
    """Where a leg's shorts start: their rounded top just meets the shirt's hem, so they never cover it."""
    return st.hip_y - 10 - (st.limb_w * 1.2 + 8) / 2


def p5_foreground(c):
    c.poly([(-10, -10), (-10, 120)] + [(x, 110 + 16 * math.sin(x / 60 + 1)) for x in range(0, 1030, 30)] +
           [(1034, 120), (1034, -10)], GRASS_DARK)
    c.grass_tufts(0, 1024, 118, n=40, hgt=22, seed=5)


def p5_stalk(c):
    c.line([(46, 150), (44, 300)], (80, 150, 80), 7)


def p5_leaf(c):
    c.ellipse(92, 212, 28, 12, (90, 170, 90), outline=(60, 130, 60), width=2)


def p5_flower(c):
    fitted(c, things.sunflower, 62, 302, h=70)


def p5_chicken_frames():
    frames = []
    h = world.tall(5, "yard", "hen")
    for k in range(2):
        c = Canvas(0, 0, 216, 176)
        on_ground(animals.hen, 108, 4, h, rot=(0 if k == 0 else 8))(c)
        frames.append(c.sprite((108, 88), size=(216, 176)))
    return frame_strip(frames, 2)


@page(5, rects=[(660, 167, 162, 142), (606, 110, 100, 58), (169, 120, 69, 100), (742, 218, 240, 300),
                (12, 202, 100, 121), (382, 154, 161, 268), (242, 112, 100, 300)])
def page5():
    g = lambda n: G(5, n)
    return [
        Spr(g("Background1"), (512, 384), p5_background1, size=(1024, 768), opaque=True),
        Spr(g("Awan"), (1536, 421), p5_clouds, region=(400, 250, 2700, 800)),
        Spr(g("Background2"), (512, 218), p5_background2, size=(1024, 436)),
        Spr(g("PisangJantung"), (819, 345), p5_banana_heart),
        Spr(g("PisangPohon"), (861, 336), p5_banana_tree),
        Spr(g("BungaTangkai"), (42, 215), p5_stalk),
        Spr(g("IbuBahu"), (318, 311), p5_mother_shoulder),
        Spr(g("IbuBadan"), (283, 241), p5_mother_body),
        Spr(g("IbuTangan"), (330, 290), p5_mother_arm, anchor=(0.1, 0)),
        Spr(g("Monyet"), (206, 167), in_box(animals.monkey, (169, 120, 69, 100))),
        Spr(g("SamosirBadan"), (489, 310), p5_samosir_body),
        Spr(g("SamosirKaki"), (560, 313), p5_samosir_leg, anchor=(0.5, 0.9)),
        Spr(g("Foreground"), (512, 137), p5_foreground, size=(1024, 274)),
        Spr(g("BungaDaun"), (92, 212), p5_leaf),
        Spr(g("BungaKelopak"), (59, 298), p5_flower, anchor=(0.2, 0.8)),
        Spr(g("Ayam"), (741, 237), build=p5_chicken_frames, frame=(0, 0, 216, 176)),
        Spr(g("Siput"), (654, 145), on_ground(animals.snail, 654, world.ground(5, "near"),
                                              world.tall(5, "near", "snail"), flip=True)),
    ]


# ---------------------------------------------------------------- page 6: the flooded rice field

# The field is flooded for the rice: plots of water with rows of young rice standing in
# it, divided by low earth banks. Samosir sits on the broad bank across the front; the
# plot on its left is where the fish swims and the peel boat floats.
P6_BANK = [(392, 262), (1040, 268), (1040, 196), (420, 200)]      # the bank's top: back edge, then front edge
P6_PLOT = [(52, -20), (52, 334), (404, 334), (408, 262), (420, 200), (440, -20)]     # the water on its left
PADDY = (150, 196, 210)
HAZE = (178, 214, 222)           # the far plots under the hills, seen through the air
BANK = (176, 160, 104)
RICE = (104, 168, 76)
RICE_HEIGHT = 14                  # young rice a few weeks after planting, centimetres above the water
P6_HORIZON = 530                  # where the field's plots would meet, behind the hills


def p6_distance(y):
    """How far from the reader a point of the field at height y on the page is (the bank at 230 is 1)."""
    g = world.ground(6, "field")
    return (P6_HORIZON - g) / (P6_HORIZON - y)


def _blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def rice_rows(c, x0, x1, y0, y1, seed=0, skip=0.12):
    """Rows of young rice standing in water from y0 up to y1, drawn to their distance: nearer rows
    larger and further apart, far ones small, close and fading into the haze; the planting is by
    hand, so the rows wander a little and leave gaps."""
    rnd = random.Random(seed)
    s = world.DEPTH[6].scale
    y = y0
    while y < y1:
        d = p6_distance(y)
        h = RICE_HEIGHT * s / d
        fade = min(0.85, max(0.0, (d - 1.05) / 1.1))
        leaf, mid = _blend(RICE, HAZE, fade), _blend(lighter(RICE, 0.12), HAZE, fade)
        ripple = _blend((196, 226, 238), HAZE, fade)
        w = max(1.5, h * 0.13)
        x = x0 + rnd.uniform(0, h * 1.6)
        while x < x1:
            if rnd.random() > skip + 0.2 * fade:
                k = h * rnd.uniform(0.8, 1.15)
                yy = y + rnd.uniform(-0.08, 0.08) * h
                lean = rnd.uniform(-0.12, 0.12) * k
                c.line([(x - 0.3 * k, yy - 0.04 * k), (x + 0.3 * k, yy - 0.04 * k)], ripple, max(1.5, w * 0.7))
                for dx, top, reach, col in ((-0.12, 0.62, -0.5, leaf), (0.12, 0.58, 0.52, leaf),
                                            (-0.05, 0.9, -0.2, mid), (0.05, 0.86, 0.24, mid), (0, 1, 0.02, mid)):
                    c.line([(x + dx * k, yy), (x + (dx + reach * 0.5) * k + lean, yy + top * k * 0.6),
                            (x + reach * k + lean, yy + top * k)], col, w)
            x += h * rnd.uniform(1.5, 2.4)
        y += h * rnd.uniform(0.75, 1.0)


def p6_background(c):
    kit.sky(c)
    c.hill(300, 500, 1000, HILL_FAR)
    c.hill(850, 520, 900, HILL_FAR)
    c.gradient(-10, 262, 1044, 182, HAZE, PADDY)
    c.rect(-10, -10, 1044, 274, PADDY)
    rice_rows(c, -10, 1040, 268, 440, seed=1)
    # the low banks between the far plots, thinner and paler further back
    for y0, y1 in ((334, 330), (384, 388), (420, 418)):
        fade = min(0.85, (p6_distance(y0) - 1.05) / 1.1)
        c.line([(-10, y0), (500, (y0 + y1) / 2 + 2), (1040, y1)], _blend(BANK, HAZE, fade),
               max(2, 7 / p6_distance(y0)))
    c.poly([(405, 334), (409, 262), (420, 262), (415, 334)], _blend(BANK, HAZE, 0.2))   # the plot's far right
    rice_rows(c, 440, 1040, -20, 190, seed=2)
    c.poly(P6_BANK, BANK)
    c.poly([(30, -20), (30, 334), (52, 334), (52, -20)], BANK)       # the bank along the plot's far left
    c.line([P6_BANK[3], P6_BANK[2]], darker(BANK, 0.8), 4)
    c.line([P6_BANK[0], P6_BANK[1]], lighter(BANK, 0.3), 3)
    c.grass_tufts(430, 1030, 200, n=22, hgt=12, seed=6, color=(120, 170, 80))


def p6_water(c):
    c.poly(P6_PLOT, (110, 170, 214, 150))
    rice_rows(c, 60, 400, -20, 250, seed=3, skip=0.3)
    for y in range(30, 250, 46):                       # light on the still water
        c.line([(20, y + 8), (90, y + 10)], (220, 240, 250, 170), 3)


# The duck stands in a far plot, drawn about the base of its neck, where its head turns.
P6_NECK = (792, 405)
P6_DUCK = world.tall(6, "far", "duck") / 123.5        # the duck is 123.5 high at 1


def _duck(x, y):
    k = P6_DUCK
    return (P6_NECK[0] + k * (x - P6_NECK[0]), P6_NECK[1] + k * (y - P6_NECK[1]))


def p6_duck_body(c):
    k = P6_DUCK
    c.ellipse(*_duck(818, 372), 48 * k, 28 * k, WHITE, outline=(190, 190, 200), width=3)
    c.poly([_duck(858, 378), _duck(880, 396), _duck(862, 364)], WHITE, outline=(190, 190, 200), width=2)
    c.ellipse(*_duck(822, 376), 24 * k, 12 * k, (235, 235, 240))


def p6_duck_head(c):
    k = P6_DUCK
    c.line([_duck(792, 400), _duck(792, 440)], WHITE, 18 * k)
    c.circle(*_duck(792, 448), 17 * k, WHITE, outline=(190, 190, 200), width=2)
    c.circle(*_duck(786, 452), 3 * k, INK)
    c.poly([_duck(776, 446), _duck(760, 442), _duck(776, 438)], ORANGE)


# Samosir sits on the bank, eating the rice; his mouth, hands and the rice ball move on their own.
P6_SAMOSIR = cast.Stance(SAMOSIR, 486, 0, world.tall(6, "field", "Samosir"), child=True)
P6_SAMOSIR = cast.Stance(SAMOSIR, 486, 442 - P6_SAMOSIR.head_y, P6_SAMOSIR.height, child=True)


def p6_samosir_body(c):
    st = P6_SAMOSIR
    # crossed legs as wide as the picture the page keeps for him (436 to 563)
    cast.lap(c, SAMOSIR, st.cx + 13, st.hip_y - 4, 116, st.height * 0.09)
    cast.shirt(c, SAMOSIR, st.cx - st.shirt_w / 2, st.hip_y, st.shirt_w, st.neck_y - st.hip_y, r=st.shirt_w * 0.3)
    cast.arm(c, SAMOSIR, st.shoulder(-1), (420, 389), width=st.limb_w, with_hand=False)  # the upper arm
    cast.bust(c, SAMOSIR, st.cx, st.neck_y, st.head_y, st.r, mood="happy", mouth=False, look=-1)


def p6_mouth(c):
    r = P6_SAMOSIR.r
    c.ellipse(486, 424, r * 0.3, r * 0.2, cast.LIPS, outline=darker(cast.LIPS, 0.8), width=2)


def p6_chicken(c):
    # a ball of rice at his mouth, below his eye
    x, y, r = 450, 418, 12
    c.circle(x, y, r, (252, 250, 244), outline=(200, 196, 184), width=2)
    for dx, dy in ((-5, 3), (3, 6), (5, -3), (-2, -5)):
        c.ellipse(x + dx, y + dy, 2.4, 1.4, (226, 222, 208))


def p6_hand_r(c):
    cast.arm(c, SAMOSIR, (420, 389), (446, 410), width=P6_SAMOSIR.limb_w, sleeve=0)


def rice_parcel(c, x, y, w):
    """Rice in an opened banana-leaf parcel, `w` wide, centred at (x, y)."""
    leaf = (90, 160, 80)
    c.poly([(x - w / 2, y + w * 0.1), (x - w * 0.3, y - w * 0.28), (x + w * 0.3, y - w * 0.28),
            (x + w / 2, y + w * 0.1)], leaf, outline=darker(leaf, 0.75), width=2)
    c.ellipse(x, y + w * 0.06, w * 0.34, w * 0.16, (252, 250, 244), outline=(210, 206, 194), width=1)
    c.line([(x - w * 0.3, y - w * 0.2), (x + w * 0.3, y - w * 0.2)], darker(leaf, 0.8), 2)


def p6_hand_l(c):
    st = P6_SAMOSIR
    hand = (522, 342)
    cast.arm(c, SAMOSIR, (st.shoulder(1)[0], 370), hand, width=st.limb_w, sleeve=0.3)
    rice_parcel(c, hand[0] + 4, hand[1] + 8, world.tall(6, "field", "rice parcel"))


def p6_boat(c):
    c.poly([(272, 200)] + c.arc_path(312, 200, 40, 180, 360, 16)[1:], ORANGE, outline=(210, 120, 30), width=3)
    c.line([(312, 200), (312, 258)], WOOD_DARK, 3)
    c.poly([(314, 256), (314, 214), (346, 222)], WHITE, outline=(200, 200, 200), width=2)


def shadow_at(x, y, w=28, h=8):
    return lambda c: c.ellipse(x + 4, y - 20, w, h, (40, 60, 30, 90))


@page(6, rects=[(270, 174, 84, 90), (373, 263, 74, 89), (599, 184, 59, 100), (666, 214, 84, 92),
                (880, 108, 100, 100), (764, 338, 100, 132), (450, 131, 124, 380)])
def page6():
    g = lambda n: G(6, n)
    return [
        Spr(g("Background"), (512, 384), p6_background, size=(1024, 768), opaque=True),
        Spr(g("Ikan"), (412, 304), lambda c: cast.fish(c, 394, 296, 50, angle=32, flip=True)),
        Spr(g("AirSawah"), (346, 288), p6_water),
        Spr(g("BayanganApel"), (624, 239), shadow_at(622, 245, 14, 5)),
        Spr(g("BayanganTulang"), (696, 259), shadow_at(696, 262, 18, 5)),
        Spr(g("Apel"), (624, 239), at(things.apple, 626, 236, h=world.tall(6, "field", "apple"))),
        Spr(g("ItikBadan"), (812, 380), p6_duck_body),
        Spr(g("ItikKepala"), (792, 405), p6_duck_head, anchor=(0.5, 0.1)),
        Spr(g("SamosirBadan"), (500, 302), p6_samosir_body),
        Spr(g("SamosirAyam"), (466, 427), p6_chicken, anchor=(0.8, 0.4)),
        Spr(g("SamosirMulut"), (478, 428), p6_mouth),
        Spr(g("SamosirTanganKanan"), (416, 389), p6_hand_r, anchor=(0.1, 0.8)),
        Spr(g("SamosirTanganKiri"), (526, 355), p6_hand_l),
        Spr(g("Tulang"), (696, 259), at(things.bone, 700, 258, h=world.tall(6, "field", "bone"))),
        Spr(g("Kodok"), (932, 163), on_ground(animals.frog, 930, 122, world.tall(6, "near", "frog"))),
        Spr(g("KapalKulitJeruk"), (312, 213), p6_boat),
    ]


# ---------------------------------------------------------------- page 7: the field at the hut

def p7_background(c):
    kit.sky(c)
    c.hill(250, 420, 1000, HILL_FAR)
    c.hill(800, 440, 1000, HILL)
    c.rect(-10, -10, 1044, 300, GRASS)
    c.line([(60, 120), (60, 285)], WOOD_DARK, 6)          # the pinwheel's pole
    c.flowers(380, 1024, 60, 260, seed=7, n=16)


def p7_bird_frames():
    frames = []
    for k in range(2):
        c = Canvas(0, 0, 38, 48)
        up = k == 1
        c.ellipse(19, 22, 9, 6, (90, 90, 110))
        for s in (-1, 1):
            c.line([(19, 24), (19 + s * 9, 24 + (12 if up else -6)), (19 + s * 17, 24 + (16 if up else -10))],
                   (90, 90, 110), 4)
        frames.append(c.sprite((19, 24), size=(38, 48)))
    return frame_strip(frames, 2)


def p7_pinwheel(c):
    for k, col in enumerate((RED, YELLOW, BLUE, GREEN)):
        a = math.radians(k * 90)
        b = math.radians(k * 90 + 60)
        c.poly([(60, 285), (60 + 32 * math.cos(a), 285 + 32 * math.sin(a)),
                (60 + 30 * math.cos(b), 285 + 30 * math.sin(b))], col)
    c.circle(60, 285, 5, WHITE)


# Paruk stands over his son, the arm he will raise hanging from its shoulder, where it turns.
P7_PARUK = cast.stance_from_shoulder(PARUK, (222, 440), -1, world.tall(7, "field", "Paruk"))
# Samosir sits crying in the grass, one hand at his eyes.
P7_SAMOSIR = cast.Stance(SAMOSIR, 700, 0, world.tall(7, "field", "Samosir"), child=True)
P7_SAMOSIR = cast.Stance(SAMOSIR, 700, 118 - (P7_SAMOSIR.hip_y - P7_SAMOSIR.feet), P7_SAMOSIR.height, child=True)


def p7_paruk_body(c):
    st = P7_PARUK
    cast.posed_arm(c, st, 1, st.reach(1, 284, 0.92))
    cast.standing(c, st, mood="angry", look=1)


def p7_paruk_arm(c):
    st = P7_PARUK
    cast.posed_arm(c, st, -1, st.reach(-1, 273, 0.9))


def p7_samosir_body(c):
    st = P7_SAMOSIR
    cast.lap(c, SAMOSIR, st.cx, st.hip_y - 10, st.shirt_w * 1.55, st.height * 0.1)
    cast.shirt(c, SAMOSIR, st.cx - st.shirt_w / 2, st.hip_y - 6, st.shirt_w, st.neck_y - st.hip_y + 6,
               r=st.shirt_w * 0.3)
    cast.bust(c, SAMOSIR, st.cx, st.neck_y, st.head_y, st.r, mood="cry", look=-1)
    cast.posed_arm(c, st, 1, (st.cx + st.shirt_w * 0.95, st.hip_y + 6))        # leaning on one hand


def p7_samosir_arm(c):
    st = P7_SAMOSIR
    sx, sy = st.shoulder(-1)
    cast.arm(c, SAMOSIR, (max(sx, 622), sy), (st.cx - st.r * 0.42, st.head_y - st.r * 0.05), width=st.limb_w)


def p7_ground(c):
    c.poly([(-10, -10), (-10, 70)] + [(x, 66 + 8 * math.sin(x / 40)) for x in range(0, 1030, 30)] +
           [(1034, 70), (1034, -10)], SOIL)


def p7_grass(c):
    c.grass_tufts(-10, 1034, 0, n=70, hgt=60, seed=3, color=GRASS_DARK)
    c.grass_tufts(-10, 1034, 0, n=50, hgt=40, seed=4, color=GRASS)


def p7_lunchbox(c):
    on_ground(things.tiffin, 947, 62, world.tall(7, "field", "tiffin"))(c)


def p7_beetle_frames():
    frames = []
    for k in range(2):
        c = Canvas(0, 0, 114, 102)
        fitted(c, animals.beetle, 57, 51, h=world.tall(7, "sky", "beetle"), rot=(6 if k else -6), flip=True)
        frames.append(c.sprite((57, 51), size=(114, 102)))
    return frame_strip(frames, 2)


@page(7, rects=[(594, 446, 337, 292), (896, 62, 100, 145), (-2, 123, 82, 100), (19, 256, 85, 67),
                (377, 84, 100, 100), (217, 56, 150, 526), (492, 63, 378, 300)])
def page7():
    g = lambda n: G(7, n)
    birds = [((912, 466), "R"), ((612, 584), "L"), ((666, 563), "R"), ((732, 536), "L"), ((792, 516), "R"),
             ((848, 482), "L"), ((668, 637), "R"), ((733, 660), "L"), ((792, 691), "R"), ((847, 711), "L")]
    sprites = [Spr(g("Background"), (512, 384), p7_background, size=(1024, 768), opaque=True)]
    for i, (p, f) in enumerate(birds):
        sprites.append(Spr(g("Burung10"), p, build=p7_bird_frames if i == 0 else None,
                           frame=(0 if f == "L" else 38, 0, 38, 48)))
    sprites += [
        Spr(g("Sapi"), (342, 108), on_ground(animals.cow, 412, 46, world.tall(7, "back", "calf"), flip=True)),
        Spr(g("Kitiran"), (60, 285), p7_pinwheel),
        Spr(g("Gubug"), (130, 159), on_ground(things.hut, 130, world.ground(7, "far"), world.tall(7, "far", "hut"))),
        Spr(g("ParukBadan"), (286, 291), p7_paruk_body),
        Spr(g("ParukTangan"), (217, 440), p7_paruk_arm, anchor=(0.2, 0.9)),
        Spr(g("SamosirBadan"), (693, 197), p7_samosir_body),
        Spr(g("SamosirTangan"), (634, 209), p7_samosir_arm, anchor=(0.3, 0.2)),
        Spr(g("Foreground2Tanah"), (512, 43), p7_ground, size=(1024, 86)),
        Spr(g("Rantang"), (947, 126), p7_lunchbox),
        Spr(g("Foreground1Rumput"), (512, 70), p7_grass, size=(1024, 140)),
        Spr(g("Kumbang"), (56, 172), build=p7_beetle_frames, frame=(0, 0, 114, 102)),
    ]
    return sprites


# ---------------------------------------------------------------- page 8: the yard under the clouds

def p8_background1(c):
    kit.sky(c, (150, 170, 220), (220, 225, 245))


CLOUDS8 = [(369, 449, 190), (712, 403, 170), (682, 484, 200), (412, 582, 210), (217, 513, 170), (550, 684, 230),
           (125, 639, 180), (310, 705, 170), (213, 388, 150)]


def p8_background2(c):
    c.hill(700, 330, 1100, (150, 200, 120))
    c.rect(-10, -10, 1044, 260, GRASS)
    # the house on the left and the swing's branch above
    c.rect(-10, 150, 200, 260, (236, 200, 150), outline=WOOD_DARK, width=4)
    c.poly([(-40, 410), (90, 520), (230, 410)], (200, 110, 80), outline=(150, 80, 60), width=4)
    c.line([(560, 718), (900, 718)], WOOD, 22)
    c.rrect(880, 150, 44, 600, 16, WOOD, outline=WOOD_DARK, width=3)
    for dx, dy, r in ((900, 740, 90), (820, 760, 70), (980, 700, 80)):
        c.circle(dx, dy, r, darker(GREEN, 0.9))


# The mother stands with her hand on her son's head; her forearm turns about the elbow,
# his arm about its shoulder.
P8_MOTHER = cast.Stance(WIFE, 306, world.ground(8, "yard"), world.tall(8, "yard", "wife"))
P8_SAMOSIR = cast.Stance(SAMOSIR, 382, world.ground(8, "yard"), world.tall(8, "yard", "Samosir"), child=True)
P8_ELBOW = (308, 340)


def p8_mother_and_son(c):
    m, s = P8_MOTHER, P8_SAMOSIR
    cast.standing(c, m, mood="worried", look=1)
    cast.arm(c, WIFE, m.shoulder(1), P8_ELBOW, width=m.limb_w, with_hand=False)
    cast.standing(c, s, mood="sad", look=-1)
    cast.posed_arm(c, s, 1, s.reach(1, 276, 0.85))


def p8_mother_hand(c):
    # raised just above his hair; the forearm's turn brings the hand down onto his head
    s = P8_SAMOSIR
    cast.arm(c, WIFE, P8_ELBOW, (s.cx - s.r * 0.7, s.feet + s.height + 10), width=P8_MOTHER.limb_w, sleeve=0)


def p8_samosir_hand(c):
    s = P8_SAMOSIR
    cast.posed_arm(c, s, -1, (s.cx - s.shirt_w * 0.55, s.hip_y + s.height * 0.02))


def p8_foreground2(c):
    for x in range(420, 1040, 46):                    # a picket fence behind the wolf's path
        c.rrect(x, 205, 26, 100, 8, (250, 240, 220), outline=(200, 180, 150), width=2)
    c.rect(410, 235, 640, 14, (240, 225, 200))
    bush(c, 520, 225, 160, 50, GREEN, seed=8)


def p8_foreground1(c):
    c.poly([(-10, -10), (-10, 80)] + [(x, 70 + 10 * math.sin(x / 45)) for x in range(0, 1030, 30)] +
           [(1034, 80), (1034, -10)], GRASS_DARK)
    c.grass_tufts(0, 1024, 74, n=50, hgt=26, seed=9)
    c.flowers(200, 700, 10, 60, seed=9, n=10)


def p8_swing(c):
    for x in (666, 758):
        c.line([(x, 710), (x, 318)], (150, 110, 70), 4)
    c.rrect(652, 300, 120, 20, 6, WOOD, outline=WOOD_DARK, width=2)


def fly(x, y):
    # the flies buzz close to the reader, so they show larger than their size in the yard
    return at(animals.fly, x, y, h=world.tall(8, "buzzing", "fly"))


def p8_hibiscus(c):
    c.line([(880, 140), (870, 200)], (80, 150, 80), 8)
    fitted(c, things.hibiscus, 865, 236, h=150)


def pollen(x, y):
    return lambda c: c.circle(x, y, 5, YELLOW, outline=(220, 170, 40), width=1)


@page(8, rects=[(0, 0, 170, 230), (785, 140, 167, 175), (657, 296, 109, 415), (241, 112, 200, 370),
                (673, 97, 140, 100)])
def page8():
    g = lambda n: G(8, n)
    sprites = [Spr(g("Background1"), (512, 384), p8_background1, size=(1024, 768), opaque=True)]
    sprites += [Spr(g("Awan%d" % (i + 1)), (x, y), cloud_at(x, y, w, w * 0.4, seed=i, color=(245, 245, 250)))
                for i, (x, y, w) in enumerate(CLOUDS8)]
    sprites += [
        Spr(g("Background2"), (512, 429), p8_background2, size=(1024, 858)),
        Spr(g("IbuSamosirBadan"), (341, 297), p8_mother_and_son),
        Spr(g("IbuSamosirTanganIbu"), (308, 340), p8_mother_hand, anchor=(0.1, 0.1)),
        Spr(g("IbuSamosirTanganSamosir"), (373, 333), p8_samosir_hand, anchor=(0.9, 0.8)),
        Spr(g("Serigala"), (743, 147), in_box(animals.wolf, (673, 97, 140, 100), flip=True)),
        Spr(g("Foreground2"), (512, 384), p8_foreground2, size=(1024, 768)),
        Spr(g("Foreground1"), (512, 116), p8_foreground1, size=(1024, 232)),
        Spr(g("Ayunan"), (712, 710), p8_swing, anchor=(0.5, 1)),
        Spr(g("Lalat1"), (63, 228), fly(63, 228)),
        Spr(g("Lalat2"), (60, 151), fly(60, 151)),
        Spr(g("Lalat3"), (169, 140), fly(169, 140)),
        Spr(g("Lalat4"), (142, 130), fly(142, 130)),
        Spr(g("BungaSepatuKelopak"), (865, 232), p8_hibiscus),
    ]
    for i, p in enumerate([(802, 300), (795, 307), (799, 305), (797, 318), (790, 320), (803, 309)]):
        sprites.append(Spr(g("BungaSepatuSerbuk%d" % (i + 1)), p, pollen(*p)))
    return sprites


# ---------------------------------------------------------------- page 9: the flood

def p9_background1(c):
    kit.sky(c, (110, 140, 190), (190, 205, 230))
    c.line([(840, 720), (800, 650), (830, 640), (790, 560)], (255, 240, 150), 6)   # lightning


P9_HILL = (470, 382)     # the top of the hill that becomes the island, where Samosir stands


def p9_hill(c):
    x, top = P9_HILL
    # a broad hill with a rounded top, rising out of the valley
    green = (140, 190, 110)

    def profile(w, drop, dx=0):
        return [(x + dx - w + 2 * w * i / 40, top - drop - 260 * (abs(i - 20) / 20) ** 1.7) for i in range(41)]

    c.poly([(x - 330, -100)] + profile(330, 0) + [(x + 330, -100)], green)
    # the light from the upper left: layers a little lighter each, narrower and further down
    # its left slope, so the hill brightens gently towards the sunny side of its top
    for k in range(1, 13):
        w = 330 - 17 * k
        c.poly([(x - 5 * k - w, -100)] + profile(w, k, -5 * k) + [(x - 5 * k + w, -100)],
               lighter(green, 0.018 * k))
    for dx in (-80, 122):                # two small trees on its slopes, clear of the resting birds
        tx = x + dx
        ty = top - 260 * (abs(dx) / 330) ** 1.7 - 4
        c.rrect(tx - 3, ty, 6, 22, 2, WOOD_DARK)
        c.circle(tx, ty + 26, 12, darker(GREEN, 0.85))


def p9_samosir(c):
    """Samosir safe on the hilltop, small in the distance, his arms up to call his mother."""
    x, top = P9_HILL
    st = cast.Stance(SAMOSIR, x, top, world.tall(9, "hill", "Samosir"), child=True)
    for side in (-1, 1):
        cast.posed_arm(c, st, side, st.reach(side, 90 - side * 35, 0.9))
    cast.standing(c, st, mood="sad")


def p9_background2(c):
    # the far side of the valley, a line of low hills behind the others
    c.poly([(-10, 200)] + [(x, 300 + 14 * math.sin(x / 90 + 1)) for x in range(-10, 1050, 30)] + [(1040, 200)],
           HILL_FAR)
    c.hill(100, 330, 600, HILL)
    c.hill(930, 320, 600, HILL)
    ground_strip(c, 226, (150, 190, 120), seed=1, wave=9)      # the valley floor, meeting the hills along a swell
    p9_hill(c)
    p9_samosir(c)


CLOUDS9 = {1: (145, 506, 180), 2: (477, 581, 220), 3: (802, 594, 200), 4: (712, 450, 170), 6: (280, 410, 170)}


EEL = (150, 120, 90)


def p9_eel(c):
    # a long wavy body with a fin along its back, outlined like the other animals
    pts = [(180 + k * 12, 150 + 14 * math.sin(k / 2.2)) for k in range(15)]
    c.line([(x, y + 8) for x, y in pts[2:-2]], edge(lighter(EEL, 0.2)), 10)
    c.line([(x, y + 8) for x, y in pts[2:-2]], lighter(EEL, 0.2), 6)
    c.line(pts, edge(EEL), 26)
    c.line(pts, EEL, 21)
    c.line([(x, y - 4) for x, y in pts[1:-1]], lighter(EEL, 0.3), 7)
    hx, hy = pts[-1]
    c.ellipse(hx + 4, hy, 18, 14, EEL, outline=edge(EEL), width=2)
    c.circle(hx + 8, hy + 5, 4.5, INK)
    c.circle(hx + 9.5, hy + 6.5, 1.6, WHITE)
    c.line(c.arc_path(hx + 14, hy + 2, 8, 230, 300, 6), edge(EEL), 2)


def p9_fish(c):
    # Paruk's wife, a fish again, swimming away into the lake
    cast.fish(c, 707, 159, 150, flip=True)


# The water's motions on the page: built with its centre at P9_WATER_START, it climbs by
# the steps of P9_RISE (rise, seconds) while it rocks by P9_ROCKING for as long as the page shows.
P9_WATER_START = (512, -146)
P9_RISE = [(100, 2.0), (-32, 1.0)] * 4 + [(68, 1.8)]
P9_ROCKING = [(-18, 2.0), (18, 2.0)]
P9_WATER_REST = (512, P9_WATER_START[1] + sum(d for d, _ in P9_RISE))
P9_SURFACE = 124         # the surface's mean height above the picture's centre
P9_WAVE = 6


def p9_water(c):
    """Deep flood water, drawn where its centre is highest: clear and light under its surface,
    darker with depth; the hills it has drowned show through it."""
    x, y = P9_WATER_REST
    top = y + P9_SURFACE
    surface = [(sx, top + P9_WAVE * math.sin(sx / 38) * 0.7 + P9_WAVE * 0.3 * math.sin(sx / 13))
               for sx in range(-40, 1071, 10)]
    bottom = y - 212
    bands = 16
    for k in range(bands):
        # each band covers the water from its own depth down, so the colour deepens towards the bottom
        t = k / (bands - 1)
        d = (top - bottom) * 0.8 * k / bands
        col = (int(80 - 44 * t), int(150 - 66 * t), int(212 - 56 * t), int(120 + 60 * t))
        pts = [(sx, sy - d) for sx, sy in surface]
        c.poly([(-40, bottom)] + pts + [(1070, bottom)], col)
    c.line(surface, (214, 236, 250, 230), 4)
    rnd = random.Random(9)
    for _ in range(26):                 # ripples on the surface and glints in the water below it
        rx = rnd.uniform(-20, 1050)
        ry = top - rnd.uniform(10, 150)
        w = rnd.uniform(14, 34)
        c.line([(rx - w, ry), (rx, ry + 3), (rx + w, ry)], (190, 225, 248, 150), 3)


def p9_water_centre(t):
    """The water picture's centre (y, design units) t seconds after the page opens, from its motions."""
    y = P9_WATER_START[1]
    for steps, looping in ((P9_RISE, False), (P9_ROCKING, True)):
        left = t
        while left > 0:
            for dy, secs in steps:
                y += dy * min(left, secs) / secs
                left -= secs
                if left <= 0:
                    break
            if not looping:
                break
    return y


def p9_water_surface(t):
    """The highest point of the water's surface t seconds after the page opens."""
    return p9_water_centre(t) + P9_SURFACE + P9_WAVE + 2


def bird9(x, y):
    return lambda c: (c.line([(x - 12, y + 6), (x - 4, y), (x, y + 3), (x + 4, y), (x + 12, y + 6)], (60, 60, 80), 3))


BIRDS9 = {10: (512, 481), 11: (612, 508), 12: (712, 384), 13: (660, 346), 14: (662, 584), 15: (873, 584),
          16: (566, 384), 17: (512, 446), 18: (750, 489), 19: (555, 629), 1: (287, 342), 20: (552, 384),
          2: (167, 434), 3: (246, 422), 4: (377, 364), 5: (296, 394), 6: (334, 434), 7: (212, 342),
          8: (336, 367), 9: (112, 373)}


# The lake's water plants, deep under the flood: tufts of long ribbon leaves swaying up
# from the drowned ground, and among them a lotus bud that will not open down there.
WEED = (84, 152, 110)


def p9_weed_sprite(x, y, r, seed):
    def d(c):
        rnd = random.Random(seed)
        for k in range(4):
            bx = x + (k - 1.5) * r * 0.28
            length = r * rnd.uniform(1.4, 1.85)
            lean = rnd.uniform(-0.25, 0.25) + (k - 1.5) * 0.12
            phase = rnd.uniform(0, 6.28)
            pts = [(bx + lean * length * t + r * 0.16 * math.sin(phase + t * 5) * t, y - r * 0.92 + length * t)
                   for t in (i / 12 for i in range(13))]
            col = darker(WEED, rnd.uniform(0.85, 1.0))
            for part, w in ((pts[:9], 1.0), (pts[7:12], 0.7), (pts[10:], 0.4)):     # narrowing to its tip
                c.line(part, darker(col, 0.75), r * 0.08 + r * 0.16 * w)
            for part, w in ((pts[:9], 1.0), (pts[7:12], 0.7), (pts[10:], 0.4)):
                c.line(part, col, r * 0.16 * w)
    return d


def p9_bud(c):
    x, y = 101, 121
    c.line([(x + 3, y - 34), (x - 2, y - 12), (x, y)], darker(WEED, 0.8), 4)
    c.poly([(x - 11, y + 2), (x - 8, y + 15), (x, y + 28), (x + 8, y + 15), (x + 11, y + 2), (x, y - 7)],
           (222, 150, 180), outline=(180, 110, 140), width=2)
    c.line([(x, y - 4), (x, y + 24)], (200, 126, 158), 2)
    for s in (-1, 1):                   # the green sepals holding it
        c.poly([(x, y - 8), (x + s * 11, y + 1), (x + s * 14, y - 5), (x + s * 5, y - 11)], WEED,
               outline=darker(WEED, 0.75), width=2)


@page(9, rects=[(561, 111, 240, 100), (174, 112, 189, 88), (25, 58, 137, 125), (63, 343, 900, 400)])
def page9():
    g = lambda n: G(9, n)
    sprites = [
        Spr(g("Background1"), (512, 384), p9_background1, size=(1024, 768), opaque=True),
        Spr(g("Background2"), (512, 220), p9_background2, size=(1024, 600)),
    ]
    sprites += [Spr(g("Awan%d" % i), (x, y), cloud_at(x, y, w, w * 0.42, seed=i, color=(230, 232, 240)))
                for i, (x, y, w) in CLOUDS9.items()]
    # the eel and the fish are drawn where they rest after swimming in
    sprites += [Spr(g("Belut"), (-154, 152), p9_eel), ]
    sprites[-1].pos = (212, 152)
    sprites += [
        Spr(g("BungaDaun1"), (61, 125), p9_weed_sprite(61, 125, 30, 1)),
        Spr(g("BungaDaun3"), (120, 130), p9_weed_sprite(120, 130, 26, 3)),
        Spr(g("BungaDaun2"), (86, 99), p9_weed_sprite(86, 99, 30, 2)),
        Spr(g("BungaDaun4"), (131, 126), p9_weed_sprite(131, 126, 22, 4)),
        Spr(g("BungaKelopak"), (101, 121), p9_bud),
    ]
    sprites += [Spr(g("Burung%d" % i), p, bird9(*p)) for i, p in BIRDS9.items()]
    sprites += [Spr(g("Ikan"), (707, 159), p9_fish), Spr(g("Air"), P9_WATER_REST, p9_water, size=(1100, 420))]
    return sprites


# Sprites drawn at their resting place start elsewhere when the page is built.
BUILT_AT = {G(9, "Belut"): (-154, 152), G(9, "Ikan"): (1174, 159), G(9, "Air"): P9_WATER_START}
