"""The book's objects and flowers, drawn in the same flat, outlined way as the people and animals.

Each model takes a canvas, its centre and its height in design units, like the
animals, so `pen.fitted` can size any of them to the place a page gives it.
"""
import math

from .draw import WHITE, GOLD, darker, lighter
from .pen import edge, figure

GOLD_RIM = (226, 164, 30)
APPLE = (226, 60, 56)
LEAF = (96, 168, 80)
STEM = (120, 84, 50)


def coin(c, cx, cy, h):
    """A gold coin with a raised rim and a shine."""
    p = figure(c, cx, cy, h)
    p.circle(0, 0, 48, GOLD_RIM)
    p.circle(0, 0, 36, GOLD)
    p.circle(0, 0, 14, GOLD_RIM)
    p.oval(-16, 20, 10, 5, lighter(GOLD, 0.6), tilt=35, line=False)


def apple(c, cx, cy, h):
    """A red apple with a stem and one leaf."""
    p = figure(c, cx, cy, h)
    p.stroke([(0, 26), (4, 46)], STEM, 6)
    p.oval(18, 40, 14, 7, LEAF, tilt=20)
    for s in (-1, 1):
        p.oval(s * 18, -4, 30, 38, APPLE)
    p.oval(0, -6, 24, 34, APPLE, line=False)
    p.oval(-22, 10, 7, 12, lighter(APPLE, 0.5), tilt=-20, line=False)


def bone(c, cx, cy, h, rot=30):
    """A white bone lying at a slant."""
    p = figure(c, cx, cy, h, rot=rot)
    ivory = (250, 246, 232)
    p.limb([(-36, 0), (36, 0)], 20, ivory)
    for s in (-1, 1):
        for dy in (-12, 12):
            p.circle(s * 44, dy, 13, ivory)
    p.stroke([(-40, 0), (40, 0)], ivory, 20)
    for s in (-1, 1):
        for dy in (-12, 12):
            p.circle(s * 44, dy, 11, ivory, line=False)


def drumstick(c, cx, cy, h, rot=0, flip=False):
    """A roast chicken leg, its bone end pointing up to the right (to the left when `flip`)."""
    p = figure(c, cx, cy, h, flip, rot)
    meat = (206, 120, 60)
    ivory = (250, 246, 232)
    p.limb([(14, 14), (36, 36)], 12, ivory)
    for dx, dy in ((40, 44), (46, 36)):
        p.circle(dx, dy, 9, ivory)
    p.oval(-12, -12, 32, 42, meat, tilt=45)
    p.oval(-20, -6, 11, 18, lighter(meat, 0.35), tilt=45, line=False)


def rice_bowl(c, cx, cy, h):
    """A blue bowl heaped with white rice."""
    p = figure(c, cx, cy, h)
    for x, y, r in ((-22, 6, 22), (22, 6, 22), (0, 18, 26)):
        p.circle(x, y, r, WHITE)
    bowl = (90, 150, 220)
    p.poly([(-48, 6)] + [(48 * math.cos(math.radians(a)), 6 + 42 * math.sin(math.radians(a)))
                         for a in range(180, 361, 10)][1:], bowl)
    p.stroke([(-32, -12), (32, -12)], lighter(bowl, 0.5), 5)


def tiffin(c, cx, cy, h):
    """Paruk's lunch carrier: three round tins stacked in a frame with a handle on top."""
    p = figure(c, cx, cy, h)
    steel = (150, 150, 160)
    p.stroke([(-30, 34), (-26, 50), (26, 50), (30, 34)], steel, 4)
    for k, col in enumerate(((120, 170, 230), (250, 170, 60), (120, 170, 230))):
        y = -50 + k * 28
        pts = [(-29, y), (29, y), (29, y + 28), (-29, y + 28)]
        p.poly(pts, col)
        p.stroke([(-22, y + 20), (22, y + 20)], lighter(col, 0.4), 3)
    for s in (-1, 1):                                     # the frame's side bars, holding the tins together
        p.stroke([(s * 30, -46), (s * 30, 34)], steel, 3)


def leaves(c, cx, cy, h):
    """A few dry autumn leaves on the ground."""
    p = figure(c, cx, cy, h)
    for x, y, tilt, col in ((-26, -6, 30, (214, 110, 50)), (24, 12, -20, (236, 160, 60)),
                            (8, -22, 80, (180, 80, 50))):
        p.oval(x, y, 30, 15, col, tilt=tilt)
        a = math.radians(tilt)
        p.stroke([(x - 30 * math.cos(a), y - 30 * math.sin(a)), (x + 26 * math.cos(a), y + 26 * math.sin(a))],
                 edge(col), 2.5)
        for k in (-1, 1):
            mx, my = x + k * 10 * math.cos(a), y + k * 10 * math.sin(a)
            for s in (-1, 1):
                b = a + s * math.radians(50)
                p.stroke([(mx, my), (mx + 10 * math.cos(b), my + 10 * math.sin(b))], edge(col), 1.5)


def tulip(c, cx, cy, h, color=(236, 96, 130)):
    """A tulip's cup of three pointed petals."""
    p = figure(c, cx, cy, h)
    p.poly([(-34, 30), (-16, 14), (0, 40), (16, 14), (34, 30), (30, -16), (0, -40), (-30, -16)], color)
    p.poly([(-12, 10), (0, 36), (12, 10), (0, -30)], lighter(color, 0.3), line=False)


def blossom(c, cx, cy, h, color=(248, 170, 200)):
    """A five-petalled blossom with a yellow heart."""
    p = figure(c, cx, cy, h)
    for k in range(5):
        a = math.radians(90 + k * 72)
        p.oval(26 * math.cos(a), 26 * math.sin(a), 24, 18, color, tilt=math.degrees(a))
    for k in range(5):
        a = math.radians(90 + k * 72)
        p.stroke([(10 * math.cos(a), 10 * math.sin(a)), (30 * math.cos(a), 30 * math.sin(a))],
                 darker(color, 0.85), 2.5)
    p.circle(0, 0, 12, (250, 210, 80))


def sunflower(c, cx, cy, h):
    """A sunflower's head: yellow petals around a brown seed heart."""
    p = figure(c, cx, cy, h)
    for k in range(14):
        a = math.radians(k * 360 / 14)
        p.oval(34 * math.cos(a), 34 * math.sin(a), 16, 7, (252, 200, 50), tilt=math.degrees(a))
    p.circle(0, 0, 24, (130, 84, 46))
    for k in range(8):
        a = math.radians(k * 45)
        p.circle(12 * math.cos(a), 12 * math.sin(a), 2.5, darker((130, 84, 46), 0.7), line=False)


def hibiscus(c, cx, cy, h):
    """A big red hibiscus with leaves behind and a long stamen reaching up to the left."""
    p = figure(c, cx, cy, h)
    for x, y, t in ((30, -34, -30), (-40, -30, 30)):
        p.oval(x, y, 26, 12, LEAF, tilt=t)
    red = (236, 76, 110)
    for k in range(5):
        a = math.radians(-54 + k * 72)
        p.oval(28 * math.cos(a), 28 * math.sin(a), 30, 26, red, tilt=math.degrees(a))
    p.circle(0, 0, 18, darker(red, 0.8), line=False)
    p.limb([(0, 0), (-22, 26), (-40, 44)], 4, (250, 220, 120))
    for x, y in ((-40, 46), (-46, 42), (-36, 52)):
        p.circle(x, y, 4, (250, 210, 60))


def lotus(c, cx, cy, h):
    """A pink water lily opening on the water."""
    p = figure(c, cx, cy, h)
    pink = (240, 150, 190)
    for a, ln in ((160, 40), (20, 40), (130, 44), (50, 44), (90, 46)):
        r = math.radians(a)
        p.oval(ln * 0.55 * math.cos(r), -18 + ln * 0.55 * math.sin(r), 12, 26, pink if a != 90 else lighter(pink, 0.2),
               tilt=a - 90)
    p.oval(0, -26, 34, 9, darker(pink, 0.9))


def hut(c, cx, cy, h):
    """A field hut of woven walls under a thick thatch, its door open."""
    p = figure(c, cx, cy, h)
    wall = (236, 140, 80)
    thatch = (196, 150, 96)
    p.poly([(-40, -50), (40, -50), (40, 8), (-40, 8)], wall)
    for y in range(-40, 8, 10):
        p.stroke([(-38, y), (38, y)], darker(wall, 0.9), 1.5)
    p.poly([(-14, -50), (10, -50), (10, -10), (-14, -10)], (110, 70, 44))
    p.poly([(-56, 0), (0, 52), (56, 0), (48, -6), (-48, -6)], thatch)
    for k in range(-5, 6):                                # straw lines from under the ridge to the eaves
        p.stroke([(k * 4, 46 - abs(k) * 4.6), (k * 9.5, -2)], darker(thatch, 0.85), 1.5)
