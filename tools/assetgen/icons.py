"""The buttons' and panels' small pictures, drawn as flat outlined shapes like the book's figures.

Each icon is a model in the manner of things.py: it takes a canvas, its centre
and its height in design units (drawn in its own units, 100 to its height,
through a `Pen`), so `pen.fitted` sizes it to whatever room a button leaves.
"""
import math

from .draw import INK, WHITE, CREAM, RED, GOLD, SKIN, ROUND_FONT, lighter
from .pen import edge, figure

PAGE = (255, 250, 236)
PAGE_LINE = (176, 190, 214)
COVER = (226, 80, 70)
SPEAKER = (250, 246, 236)
WAVE = (255, 255, 255)
MUTE = (226, 60, 56)
NOTE = (255, 255, 255)
CLOCK = (232, 84, 72)
LETTER_TILES = ((240, 120, 80), (90, 150, 230), (100, 180, 100))
PUZZLE = (126, 200, 96)
SLEEVE = (250, 196, 70)


def book(c, cx, cy, h, cover=COVER):
    """An open storybook seen from the front: two curved pages over the cover, lines of text on both."""
    p = figure(c, cx, cy, h)

    def page(s):
        """The outline of the left (s = -1) or right page: its top and bottom edges rise outwards."""
        ts = [i / 10 for i in range(11)]
        top = [(s * 50 * t, 22 + 12 * t - 4 * t * t) for t in reversed(ts)]
        bottom = [(s * 50 * t, -32 + 10 * t - 4 * t * t) for t in ts]
        return top + bottom

    p.poly([(-56, 26), (0, 18), (56, 26), (56, -36), (0, -44), (-56, -36)], cover)
    for s in (-1, 1):
        p.poly(page(s), PAGE)
        for k in range(4):
            y = 14 - k * 11
            p.stroke([(s * 10, y), (s * 40, y + 4)], PAGE_LINE, 3.2)
    p.stroke([(0, 20), (0, -34)], edge(PAGE), 2.4)


def die(c, cx, cy, h):
    """A white die in three-quarter view, five on its face, two on top and three on its side."""
    p = figure(c, cx, cy, h)
    front = [(-44, -46), (14, -46), (14, 12), (-44, 12)]
    top = [(-44, 12), (14, 12), (42, 40), (-16, 40)]
    side = [(14, -46), (42, -18), (42, 40), (14, 12)]
    p.poly(side, (222, 222, 230))
    p.poly(top, (244, 244, 250))
    p.poly(front, WHITE)
    for x, y in ((-31, -33), (1, -33), (-31, -1), (1, -1)):
        p.circle(x, y, 5.5, INK, line=False)
    p.circle(-15, -17, 6.5, RED, line=False)
    for x, y in ((-22, 20), (20, 32)):
        p.oval(x, y, 6, 3.4, INK, line=False)
    for k in range(3):
        p.oval(20 + k * 8, -30 + k * 22, 3.2, 5.4, INK, tilt=-20, line=False)


def speaker(c, cx, cy, h, on=True, color=SPEAKER, wave=WAVE):
    """A loudspeaker facing right: sound waves in front when `on`, a red cross when off."""
    p = figure(c, cx, cy, h)
    p.poly([(-48, -16), (-26, -16), (-26, 16), (-48, 16)], color)
    p.poly([(-26, -16), (2, -40), (2, 40), (-26, 16)], color)
    if on:
        for r in (20, 36):
            p.limb(p.oval_pts(2, 0, r, r, 0, -48, 48, 12), 6, wave)
    else:
        for a, b in (((16, -18), (48, 18)), ((16, 18), (48, -18))):
            p.limb([a, b], 8, MUTE)


def muted_speaker(c, cx, cy, h):
    """The loudspeaker with its sound off."""
    speaker(c, cx, cy, h, on=False)


def note(c, cx, cy, h, color=NOTE):
    """Two quavers joined by a beam."""
    p = figure(c, cx, cy, h)
    p.poly([(-16, 30), (40, 46), (40, 32), (-16, 16)], color)
    for x, top in ((-16, 30), (40, 46)):
        p.poly([(x - 7, -30), (x, -30), (x, top), (x - 7, top - 2)], color)
    for x, y in ((-30, -34), (26, -22)):
        p.oval(x, y, 16, 11, color, tilt=24)


def star(c, cx, cy, h, color=GOLD):
    """A five-pointed star with a shine on its upper left point."""
    p = figure(c, cx, cy, h)
    pts = [(math.cos(math.radians(90 + i * 36)) * (50 if i % 2 == 0 else 24),
            math.sin(math.radians(90 + i * 36)) * (50 if i % 2 == 0 else 24) - 4) for i in range(10)]
    p.poly(pts, color)
    p.oval(-16, 8, 7, 4, lighter(color, 0.7), tilt=35, line=False)


def white_star(c, cx, cy, h):
    """The star in white, for a button of its own gold."""
    star(c, cx, cy, h, color=WHITE)


def envelope(c, cx, cy, h):
    """A closed letter: the flap's edges meet at a red heart seal."""
    p = figure(c, cx, cy, h)
    p.poly([(-50, -34), (50, -34), (50, 34), (-50, 34)], WHITE)
    p.stroke([(-48, -32), (-10, 2)], edge(WHITE), 3)
    p.stroke([(48, -32), (10, 2)], edge(WHITE), 3)
    p.poly([(-50, 34), (0, -6), (50, 34)], CREAM)
    for s in (-1, 1):
        p.circle(s * 5, -2, 6.5, MUTE, line=False)
    p.poly([(-11, -4), (11, -4), (0, -16)], MUTE, line=False)


def hand(c, cx, cy, h, pose="point", rot=0):
    """A hand in a yellow cuff, fingers up: `pose` "point" raises the forefinger, "wave" spreads all five.

    `rot` turns it anticlockwise (degrees), so a pointing hand can point anywhere."""
    p = figure(c, cx, cy, h, rot=rot)
    if pose == "point":
        fingers = [((-8, 0), (-8, 48), 15)]
        curled = [(6, 6), (17, 2), (26, -4)]
        thumb = ((-20, -18), (-30, -6))        # tucked against the palm
    else:
        fingers = [((-18, 0), (-26, 40), 13), ((-6, 4), (-6, 50), 14), ((8, 4), (12, 48), 14),
                   ((20, 0), (28, 38), 13)]
        curled = []
        thumb = ((-24, -16), (-42, 0))
    p.poly([(-22, -56), (22, -56), (22, -34), (-22, -34)], SLEEVE)
    for a, b, w in fingers:
        p.limb([a, b], w, SKIN)
    p.limb(list(thumb), 13, SKIN)
    p.oval(0, -18, 27, 25, SKIN)
    for x, y in curled:
        p.circle(x, y, 8, SKIN)
    p.oval(0, -20, 24, 21, SKIN, line=False)
    if pose == "wave":
        for s in (-1, 1):
            p.arc(0, 12, 60, 90 - s * 40, 90 - s * 62, edge(WHITE), 4)


def waving_hand(c, cx, cy, h):
    """The hand waving goodbye."""
    hand(c, cx, cy, h, pose="wave")


def _knobbed_square(half, knobs):
    """A square's outline with a round knob on each edge named in `knobs` (+1 out, -1 in).

    `knobs` maps "top", "right", "bottom" and "left" to the knob's direction."""
    corners = [(-half, half), (half, half), (half, -half), (-half, -half)]
    names = ("top", "right", "bottom", "left")
    pts = []
    for k, name in enumerate(names):
        (ax, ay), (bx, by) = corners[k], corners[(k + 1) % 4]
        pts.append((ax, ay))
        sign = knobs.get(name, 0)
        if not sign:
            continue
        mx, my = (ax + bx) / 2, (ay + by) / 2
        ux, uy = (bx - ax) / (2 * half), (by - ay) / (2 * half)    # along the edge
        nx, ny = -uy, ux                                          # out of the square
        r = half * 0.34
        ox, oy = mx + nx * sign * r * 0.8, my + ny * sign * r * 0.8
        far = math.atan2(ny * sign, nx * sign)
        for i in range(25):
            # from the neck on A's side round the knob's far side to the neck on B's side
            a = far + sign * math.radians(140 - 280 * i / 24)
            pts.append((ox + r * math.cos(a), oy + r * math.sin(a)))
    return pts


def puzzle_piece(c, cx, cy, h, color=PUZZLE):
    """A jigsaw piece: knobs out at the top and right, a socket at the bottom."""
    p = figure(c, cx, cy, h)
    p.poly(_knobbed_square(34, {"top": 1, "right": 1, "bottom": -1}), color)
    p.oval(-16, 14, 8, 5, lighter(color, 0.55), tilt=30, line=False)


def alarm_clock(c, cx, cy, h):
    """A red alarm clock with two bells and its hands at ten past ten."""
    p = figure(c, cx, cy, h)
    for s in (-1, 1):
        p.limb([(s * 20, -30), (s * 30, -46)], 6, INK)
        p.oval(s * 27, 34, 15, 11, CLOCK, tilt=s * -35)
    p.arc(0, 30, 16, 20, 160, INK, 5)
    p.circle(0, -4, 38, CLOCK)
    p.circle(0, -4, 29, WHITE)
    for a in range(0, 360, 90):
        p.circle(22 * math.cos(math.radians(a)), -4 + 22 * math.sin(math.radians(a)), 2.4, INK, line=False)
    p.stroke([(0, -4), (-10, 12)], INK, 4.5)
    p.stroke([(0, -4), (16, 4)], INK, 4.5)
    p.circle(0, -4, 4, CLOCK, line=False)


def letter_tiles(c, cx, cy, h):
    """Three letter tiles, A B C, set at a playful stagger."""
    p = figure(c, cx, cy, h)
    for (x, y), ch, color in zip(((-38, 14), (0, -14), (38, 14)), "ABC", LETTER_TILES):
        p.poly(_rounded_square(x, y, 20, 6), color)
        tx, ty = p.pt(x, y + 1)
        c.text(ch, tx, ty, 34 * p.s, fill=WHITE, path=ROUND_FONT)


def _rounded_square(x, y, half, r):
    pts = []
    for k, (sx, sy) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        ox, oy = x + sx * (half - r), y + sy * (half - r)
        for i in range(7):
            a = math.radians(k * 90 + i * 15)
            pts.append((ox + r * math.cos(a), oy + r * math.sin(a)))
    return pts
