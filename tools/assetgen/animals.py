"""The book's animals, each drawn by one model so the same creature looks alike on every page and game.

Every model takes a canvas, the figure's centre, its height in design units
and a facing: side views face left unless `flip` is set. Models are drawn in
their own units, 100 to the figure's height, through a `Pen`.
"""
import math

from . import cast
from .draw import INK, WHITE, darker, lighter
from .pen import edge, figure

GREY = (168, 176, 196)
PINK_EAR = (240, 184, 190)
TAN = (206, 160, 112)
BROWN = (150, 100, 66)
HOOF = (92, 70, 60)
ORANGE_BEAK = (250, 160, 50)
COMB = (230, 70, 64)


def elephant(c, cx, cy, h, flip=False):
    """A grey elephant seen from the side, trunk down and curled, about 1.3 times as wide as high."""
    p = figure(c, cx, cy, h, flip)
    far = darker(GREY, 0.88)
    for x in (-6, 40):                                    # the far legs, a shade darker
        p.poly([(x - 8, -20), (x + 8, -20), (x + 8, -48), (x - 8, -48)], far)
    p.limb([(52, 2), (60, -14), (58, -22)], 3, GREY)       # the tail
    p.oval(16, -6, 46, 30, GREY)
    for x in (-18, 28):
        p.poly([(x - 9, -18), (x + 9, -18), (x + 9, -50), (x - 9, -50)], GREY)
        p.oval(x, -49, 9, 3, lighter(GREY, 0.4), line=False)
    p.limb([(-44, 6), (-54, -12), (-56, -30), (-50, -38)], 12, GREY)     # the trunk
    p.circle(-32, 14, 26, GREY)
    p.poly([(-44, -4), (-54, -14), (-42, -10)], WHITE)     # a tusk
    p.oval(-6, 12, 20, 26, GREY, tilt=8)                   # the ear, over the neck
    p.oval(-6, 12, 13, 18, PINK_EAR, tilt=8, line=False)
    p.eye(-38, 22, 3.6)
    p.cheek(-44, 10, 5)


def goat(c, cx, cy, h, flip=False):
    """A brown goat with a pale beard and curved horns, standing side on."""
    p = figure(c, cx, cy, h, flip)
    body = (196, 150, 104)
    for x in (-6, 34):
        p.limb([(x, -14), (x, -44)], 7, darker(body, 0.88))
    p.oval(14, -6, 34, 20, body)
    p.poly([(44, 4), (54, 16), (46, -2)], body)            # the tail
    for x in (-14, 24):
        p.limb([(x, -14), (x, -44)], 7, body)
        p.oval(x, -46, 5, 3, HOOF, line=False)
    p.poly([(-20, 0), (-6, 6), (-16, 28), (-30, 24)], body)            # the neck
    p.limb([(-22, 38), (-12, 48), (-2, 44)], 4, (170, 140, 110))        # a horn
    p.oval(-32, 26, 13, 16, body, tilt=-30)
    p.oval(-42, 16, 8, 7, lighter(body, 0.35), tilt=-30)               # the muzzle
    p.poly([(-42, 10), (-46, -6), (-36, 8)], (244, 236, 220))          # the beard
    p.oval(-16, 32, 10, 4, darker(body, 0.9), tilt=-25)                # an ear
    p.eye(-32, 30, 3)
    p.circle(-47, 18, 1.6, INK, line=False)


def otter(c, cx, cy, h, flip=False):
    """A brown otter swimming with its head up, about 1.8 times as wide as high."""
    p = figure(c, cx, cy, h, flip)
    fur = (146, 100, 70)
    pale = (222, 192, 156)
    p.poly([(60, -12), (80, -26), (84, -20), (62, 2)], fur)            # the tapering tail
    p.oval(16, -12, 52, 22, fur, tilt=-4)
    p.oval(-8, -20, 34, 10, pale, tilt=-4, line=False)                 # the pale throat and belly
    for x in (-30, -16):
        p.oval(x, -16, 7, 5, darker(fur, 0.85))                        # the front paws
    p.circle(-46, 16, 24, fur)
    for x in (-58, -32):
        p.circle(x, 36, 5, fur)
    p.oval(-60, 8, 14, 10, pale)
    p.oval(-70, 12, 5, 3.5, INK, line=False)
    for dy in (-2, 3):
        p.stroke([(-58, 8 + dy), (-42, 10 + dy * 2)], darker(fur, 0.7), 1.2)
    p.eye(-50, 24, 3.6)
    p.cheek(-40, 12, 5)


def beetle(c, cx, cy, h, rot=0, flip=False):
    """A green beetle seen from above, head up, about 0.8 times as wide as high."""
    p = figure(c, cx, cy, h, flip, rot)
    shell = (70, 170, 96)
    leg = (60, 52, 44)
    for s in (-1, 1):
        for y0, dx, dy in ((14, 30, 16), (0, 36, 0), (-14, 30, -22)):
            p.stroke([(s * 18, y0), (s * dx, y0 + dy * 0.4), (s * (dx + 6), y0 + dy)], leg, 3.5)
        p.stroke([(s * 5, 42), (s * 12, 50), (s * 20, 50)], leg, 2.5)   # the feelers
    p.oval(0, 38, 12, 9, (44, 96, 64))
    p.oval(0, 24, 22, 12, darker(shell, 0.8))
    p.oval(0, -10, 28, 34, shell)
    p.stroke([(0, 22), (0, -42)], edge(shell), 2)
    for s in (-1, 1):
        p.oval(s * 13, 2, 6, 12, lighter(shell, 0.4), line=False)       # the shine on each wing case
        p.circle(s * 6, 42, 2.6, WHITE, line=False)
        p.circle(s * 6, 42.5, 1.4, INK, line=False)


def caterpillar(c, cx, cy, h, frame=0, flip=False):
    """A plump green caterpillar inching along to the left: frame 0 lies flat, frame 1 humps its back."""
    p = figure(c, cx, cy, h, flip)
    green = (132, 200, 84)
    n = 5
    step = 17 if frame == 0 else 13
    for i in range(n - 1, -1, -1):
        x = -18 + i * step
        y = -22 + (22 * math.sin(math.pi * i / (n - 1)) if frame else 0)
        p.circle(x + 3, y - 15, 4, (90, 150, 60), line=False)           # a little foot
        p.circle(x, y, 17, green if i % 2 else lighter(green, 0.2))
    hx, hy = -40, -6
    for s in (-1, 1):
        p.stroke([(hx + s * 6, hy + 18), (hx + s * 11, hy + 34)], (90, 150, 60), 3)
        p.circle(hx + s * 11, hy + 35, 4, (250, 120, 80), line=False)
    p.circle(hx, hy, 22, (160, 220, 100))
    p.eyes(hx - 1.5, hy + 5, 15, 4.5)
    p.smile(hx - 2, hy - 7, 7)
    p.cheek(hx - 13, hy - 5, 4.5)


BIRD = (250, 204, 80)


def bird(c, cx, cy, h, wings=False):
    """The little yellow bird seen from the front; with `wings` it spreads them (the nest page draws its own)."""
    p = figure(c, cx, cy, h)
    if wings:
        for s in (-1, 1):
            p.oval(s * 34, 4, 26, 11, BIRD, tilt=s * 25)
    for s in (-1, 1):
        p.stroke([(s * 8, -40), (s * 10, -50)], ORANGE_BEAK, 3)
    p.oval(0, -14, 30, 30, BIRD)
    p.oval(0, -22, 18, 18, lighter(BIRD, 0.5), line=False)
    p.circle(0, 22, 22, BIRD)
    p.poly([(-4, 42), (2, 54), (6, 42)], BIRD)                          # a tuft on the crown
    p.eyes(0, 26, 18, 4)
    p.poly([(-6, 16), (6, 16), (0, 6)], ORANGE_BEAK)
    p.cheeks(0, 14, 30, 4.5)


def hen(c, cx, cy, h, rot=0, flip=False):
    """A white hen with a red comb, standing side on."""
    p = figure(c, cx, cy, h, flip, rot)
    white = (250, 248, 240)
    for x in (4, 20):
        p.stroke([(x, -30), (x, -48)], ORANGE_BEAK, 4)
        p.stroke([(x - 8, -48), (x + 6, -48)], ORANGE_BEAK, 3)
    for x, y, tilt in ((44, 8, -40), (38, 16, -20), (30, 20, 0)):       # a fan of tail feathers
        p.oval(x, y, 9, 20, darker(white, 0.94), tilt=tilt)
    p.oval(12, -10, 38, 26, white)
    p.oval(16, -8, 20, 12, darker(white, 0.93), tilt=-10)              # the wing
    for k in range(3):
        p.stroke([(6 + k * 8, -10), (14 + k * 8, -16)], edge(white), 1.4)
    p.poly([(-24, 4), (-10, 8), (-22, 30), (-36, 24)], white)           # the neck
    for x, y, r in ((-38, 44, 6), (-30, 47, 7), (-21, 44, 6)):
        p.circle(x, y, r, COMB)
    p.circle(-30, 30, 15, white)
    p.poly([(-44, 32), (-58, 27), (-44, 22)], ORANGE_BEAK)
    p.oval(-42, 16, 4.5, 7, COMB)                                       # the wattle
    p.eye(-34, 33, 3.2)
    p.oval(-26, 24, 4, 2.6, (250, 196, 196), line=False)                # a solid blush: a see-through one greys on white


def monkey(c, cx, cy, h, flip=False):
    """A brown monkey sitting and looking at the reader, tail curled up beside it."""
    p = figure(c, cx, cy, h, flip)
    fur = (160, 104, 64)
    face = (236, 196, 150)
    p.limb([(16, -36), (34, -28), (36, -4), (26, 6)], 5, fur)          # the tail
    p.oval(0, -22, 22, 26, fur)
    p.oval(0, -26, 13, 17, face, line=False)
    for s in (-1, 1):
        p.oval(s * 12, -44, 10, 6, fur)                                 # the feet
        p.limb([(s * 16, -8), (s * 10, -28)], 7, fur)                   # the arms, hands on the knees
    for s in (-1, 1):
        p.circle(s * 22, 22, 8, fur)
        p.circle(s * 22, 22, 4.5, face, line=False)
    p.circle(0, 22, 22, fur)
    p.oval(0, 18, 16, 15, face)
    p.eyes(0, 24, 12, 2.8)
    p.smile(0, 12, 5, darker(fur, 0.7))
    p.cheeks(0, 15, 20, 3)


def snail(c, cx, cy, h, flip=False):
    """A snail with an orange spiral shell, crawling left, about 1.7 times as wide as high."""
    p = figure(c, cx, cy, h, flip)
    body = (232, 204, 160)
    for x, y in ((-78, 40), (-60, 42)):                                 # the eye stalks
        p.limb([(-68 + (x + 68) * 0.4, 10), (x, y)], 4, body)
        p.circle(x, y, 5, body)
        p.circle(x - 1, y, 2.5, INK, line=False)
    p.poly([(-84, -36), (-80, -4), (-68, 14), (-54, 4), (-44, -30), (70, -36), (88, -50), (-76, -50)], body)
    shell = (232, 140, 72)
    p.circle(14, 2, 46, shell)
    pts = []
    for i in range(60):
        a = math.radians(90 + i * 12)
        r = 38 * (1 - i / 66)
        pts.append((14 + r * math.cos(a), 2 + r * math.sin(a)))
    p.stroke(pts, edge(shell), 3)
    p.eye(-72, 0, 3)
    p.smile(-74, -12, 5)


FROG = (120, 198, 88)


def frog(c, cx, cy, h):
    """The green frog, sitting and facing the reader, a little wider than high."""
    p = figure(c, cx, cy, h)
    belly = (214, 236, 150)
    for s in (-1, 1):
        p.oval(s * 34, -32, 20, 14, FROG)                                # the folded back legs
        p.oval(s * 44, -44, 12, 6, darker(FROG, 0.9))
    p.oval(0, -20, 34, 28, FROG)
    p.oval(0, -24, 22, 18, belly, line=False)
    for s in (-1, 1):
        p.oval(s * 16, -44, 9, 5, darker(FROG, 0.9))                    # the front feet
    p.oval(0, 14, 44, 26, FROG)
    for s in (-1, 1):
        p.circle(s * 24, 34, 15, FROG)
        p.circle(s * 24, 34, 10, WHITE, line=False)
        p.circle(s * 23, 34, 6, INK, line=False)
        p.circle(s * 23 + 2, 36, 2.2, WHITE, line=False)
        p.cheek(s * 30, 10, 6)
    p.arc(0, 22, 26, 215, 325, edge(FROG), 3)


def cow(c, cx, cy, h, flip=False):
    """A black-and-white cow standing side on, about 1.35 times as wide as high."""
    p = figure(c, cx, cy, h, flip)
    white = (250, 248, 244)
    black = (60, 56, 60)
    for x in (-8, 36):
        p.poly([(x - 6, -14), (x + 6, -14), (x + 6, -46), (x - 6, -46)], darker(white, 0.88))
    p.limb([(52, 10), (58, -16)], 3, white)
    p.circle(58, -18, 4, black)
    p.oval(14, -2, 42, 24, white)
    p.oval(24, 4, 12, 9, black, line=False)                             # patches, inside the body
    p.oval(-4, -10, 10, 7, black, line=False, tilt=20)
    p.oval(40, -12, 7, 6, black, line=False)
    for x in (-18, 26):
        p.poly([(x - 7, -14), (x + 7, -14), (x + 7, -46), (x - 7, -46)], white)
        p.oval(x, -46, 7, 3, HOOF, line=False)
    p.oval(12, -22, 8, 5, PINK_EAR)                                     # the udder
    for s in (-1, 1):
        p.oval(-36 + s * 14, 30, 9, 4, white, tilt=-s * 20)             # ears
    p.poly([(-40, 34), (-44, 44), (-36, 36)], (230, 214, 170))          # horns
    p.poly([(-32, 34), (-28, 44), (-28, 34)], (230, 214, 170))
    p.oval(-36, 18, 16, 18, white)
    p.oval(-38, 4, 14, 9, (246, 176, 176))                               # the muzzle
    for s in (-1, 1):
        p.circle(-38 + s * 5, 4, 1.8, darker((246, 176, 176), 0.6), line=False)
    p.oval(-30, 26, 6, 5, black, line=False)
    p.eyes(-36, 22, 12, 3)


def wolf(c, cx, cy, h, flip=False):
    """A grey wolf sitting up, turned a little to the left, its bushy tail curled round its feet."""
    p = figure(c, cx, cy, h, flip)
    fur = (150, 156, 172)
    pale = (226, 228, 236)
    p.poly([(16, -44), (44, -40), (52, -24), (40, -30), (14, -34)], fur)          # the tail along the ground
    p.poly([(40, -30), (52, -24), (46, -34)], pale, line=False)
    p.oval(8, -14, 26, 32, fur)
    p.oval(14, -40, 14, 7, darker(fur, 0.9))                                      # the far hind foot
    p.oval(-4, -14, 12, 24, pale, line=False)                                     # the pale chest
    for x in (-12, 4):
        p.limb([(x, -10), (x, -42)], 8, fur)                                      # the front legs
        p.oval(x - 2, -44, 7, 4, darker(fur, 0.8), line=False)
    for x in (-20, 8):
        p.poly([(x - 8, 34), (x - 2, 56), (x + 8, 34)], fur)                       # ears
        p.poly([(x - 4, 36), (x - 2, 49), (x + 3, 36)], PINK_EAR, line=False)
    p.circle(-6, 26, 20, fur)
    p.poly([(-16, 24), (-42, 16), (-42, 8), (-14, 10)], fur)                      # the snout
    p.oval(-26, 10, 14, 6, pale, line=False)
    p.circle(-42, 13, 3.5, INK, line=False)
    p.eyes(-7, 30, 18, 3.2)
    p.cheek(4, 18, 4)


def fly(c, cx, cy, h):
    """A small fly seen from above, with big red eyes and see-through wings."""
    p = figure(c, cx, cy, h)
    for s in (-1, 1):
        p.oval(s * 22, 4, 22, 12, (220, 236, 250, 200), tilt=s * 30)
    p.oval(0, -10, 14, 22, (70, 70, 84))
    for y in (-4, -14):
        p.stroke([(-10, y), (10, y)], (110, 110, 130), 2.5)
    p.circle(0, 16, 11, (70, 70, 84))
    for s in (-1, 1):
        p.circle(s * 10, 20, 8, (210, 70, 60))
        p.circle(s * 10 + 2, 23, 2.5, WHITE, line=False)


def rabbit(c, cx, cy, h):
    """A pale brown rabbit sitting and facing the reader, its long ears up."""
    p = figure(c, cx, cy, h)
    fur = (226, 206, 184)
    for s in (-1, 1):
        p.oval(s * 12, 34, 8, 20, fur, tilt=-s * 10)
        p.oval(s * 12, 34, 4, 14, PINK_EAR, tilt=-s * 10, line=False)
    for s in (-1, 1):
        p.oval(s * 22, -42, 12, 6, fur)
    p.oval(0, -24, 26, 24, fur)
    p.oval(0, -28, 15, 15, lighter(fur, 0.5), line=False)
    p.circle(0, 4, 20, fur)
    p.eyes(0, 8, 16, 3.2)
    p.oval(0, 0, 3, 2, (220, 120, 130), line=False)
    p.smile(0, -4, 4)
    p.cheeks(0, -1, 26, 3.5)


def orangutan(c, cx, cy, h):
    """An orange-red orangutan sitting with its long arms down, facing the reader."""
    p = figure(c, cx, cy, h)
    fur = (206, 104, 52)
    face = (226, 170, 130)
    for s in (-1, 1):
        p.limb([(s * 20, 6), (s * 32, -18), (s * 28, -42)], 10, darker(fur, 0.95))
        p.oval(s * 14, -44, 11, 6, darker(fur, 0.85))
    p.oval(0, -16, 24, 30, fur)
    p.oval(0, -20, 14, 18, lighter(fur, 0.25), line=False)
    p.circle(0, 24, 22, fur)
    p.oval(0, 20, 16, 15, face)
    p.eyes(0, 26, 12, 2.8)
    p.oval(0, 12, 8, 4, darker(face, 0.85), line=False)
    p.smile(0, 10, 5, darker(face, 0.55))
    p.cheeks(0, 16, 22, 3)


def deer(c, cx, cy, h, flip=False):
    """A brown spotted deer with small antlers, standing side on."""
    p = figure(c, cx, cy, h, flip)
    fur = (196, 132, 80)
    for x in (-8, 30):
        p.limb([(x, -14), (x, -46)], 5, darker(fur, 0.88))
    p.oval(12, -4, 30, 16, fur)
    p.oval(42, 6, 5, 6, WHITE)                                          # the tail
    for x, y in ((4, 2), (16, 6), (26, 0), (10, -6)):
        p.circle(x, y, 2.6, (250, 240, 220), line=False)
    for x in (-16, 22):
        p.limb([(x, -14), (x, -46)], 5, fur)
    p.poly([(-16, 0), (-4, 6), (-18, 26), (-28, 20)], fur)
    for s in (-1, 1):
        a = -26 + s * 5
        p.stroke([(a, 34), (a + s * 2, 48), (a + s * 8, 54)], (150, 110, 70), 3)
        p.stroke([(a + s * 2, 44), (a - s * 5, 50)], (150, 110, 70), 3)
    p.oval(-14, 30, 9, 4, fur, tilt=30)
    p.oval(-28, 26, 12, 10, fur)
    p.oval(-38, 22, 7, 5, lighter(fur, 0.4), tilt=-10)
    p.circle(-44, 23, 2, INK, line=False)
    p.eye(-28, 28, 2.8)


def squirrel(c, cx, cy, h, flip=False):
    """A red-brown squirrel sitting up with its bushy tail curled behind, facing left."""
    p = figure(c, cx, cy, h, flip)
    fur = (196, 112, 56)
    pale = (246, 220, 180)
    p.oval(26, -4, 18, 38, fur, tilt=-12)                             # the bushy tail, curling over at the top
    p.circle(16, 34, 15, fur)
    p.oval(28, -4, 8, 26, lighter(fur, 0.3), tilt=-12, line=False)
    p.oval(-6, -18, 20, 26, fur)
    p.oval(-10, -22, 10, 16, pale, line=False)
    p.oval(-12, -44, 12, 5, fur)
    p.oval(-22, -6, 6, 5, fur)                                          # the paws, held up
    p.circle(-14, 18, 16, fur)
    p.poly([(-6, 28), (0, 44), (4, 26)], fur)
    p.oval(-24, 12, 9, 7, pale, line=False)
    p.circle(-30, 14, 2.4, INK, line=False)
    p.eye(-18, 22, 3)
    p.cheek(-12, 10, 3.5)


def fish(c, cx, cy, h, flip=False):
    """The golden-finned fish of the story (its one model lives with the cast), facing right."""
    cast.fish(c, cx, cy, h * 1.6, flip=flip)


def dragonfly(c, cx, cy, h):
    """A blue dragonfly seen from above, its two pairs of clear wings spread."""
    p = figure(c, cx, cy, h)
    blue = (80, 150, 210)
    for dy, ln in ((14, 42), (-2, 36)):
        for s in (-1, 1):
            p.oval(s * (ln / 2 + 4), dy, ln / 2 + 2, 8, (214, 238, 255, 220), tilt=s * (6 if dy > 0 else -6))
    p.limb([(0, 10), (0, -44)], 7, blue)
    p.oval(0, 14, 7, 12, blue)
    p.circle(0, 32, 10, darker(blue, 0.9))
    for s in (-1, 1):
        p.circle(s * 7, 36, 5.5, (60, 110, 180))
        p.circle(s * 7 + 1.5, 38, 1.8, WHITE, line=False)
