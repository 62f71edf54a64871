"""Reusable pieces of the book's look: buttons, panels, words, landscapes."""
import math
import random

from PIL import Image

from .core import png_bytes
from .pen import fitted
from .draw import (Canvas, INK, WHITE, CREAM, GRASS, GRASS_DARK, HILL, HILL_FAR, SKY_TOP, SKY_LOW,
                   WATER, WATER_DARK, MARKER_FONT, ROUND_FONT, darker, lighter, rgba)


def small(w, h):
    """A canvas exactly w x h design units, origin at its lower left."""
    return Canvas(0, 0, w, h)


def out(c, w, h, opaque=False, colors=256):
    return png_bytes(c.sprite((w / 2, h / 2), size=(w, h)), opaque=opaque, colors=colors)


def round_button(w, color, icon=None, draw_icon=None, h=None, ring=WHITE):
    """A round, glossy button with an icon model (icons.py) or an icon drawer `draw_icon(c, cx, cy, r)`."""
    h = h or w
    c = small(w, h)
    r = min(w, h) / 2 - 5
    cx, cy = w / 2, h / 2 + 2
    c.circle(cx, cy - 3, r, darker(color, 0.7))
    c.circle(cx, cy, r, color, outline=ring, width=4)
    c.ellipse(cx, cy + r * 0.45, r * 0.6, r * 0.28, lighter(color, 0.35))
    if icon:
        fitted(c, icon, cx, cy, w=r * 1.2, h=r * 1.2)
    if draw_icon:
        draw_icon(c, cx, cy, r)
    return c


def pill(w, h, color, text=None, size=None, icon=None, text_color=WHITE, path=ROUND_FONT):
    """A rounded rectangular button carrying a word (and an icon model in front of it).

    The icon keeps to a square at the left end and the word is centred in the
    room that is left, made smaller where it would not fit, so the two never overlap."""
    c = small(w, h)
    r = h / 2 - 4
    c.rrect(4, 2, w - 8, h - 8, r, darker(color, 0.7))
    c.rrect(4, 6, w - 8, h - 10, r, color, outline=WHITE, width=4)
    c.rrect(16, h * 0.58, w - 32, h * 0.22, h * 0.11, lighter(color, 0.3))
    left, right = 18, w - 18
    if icon:
        side = h * 0.5
        fitted(c, icon, left + side / 2, h / 2 + 2, w=side, h=side)
        left += side + 8
    if text:
        size = fitted_size(text, size or h * 0.42, right - left, path, stroke=3)
        c.text(text, (left + right) / 2, h / 2 + 3, size, fill=text_color, path=path, stroke=3,
               stroke_fill=darker(color, 0.6))
    return c


def fitted_size(text, size, width, path, stroke=0):
    """The largest size up to `size` at which `text` (with its rim) is at most `width` wide."""
    from .draw import SS, font
    while size > 8 and font(path, int(size * SS)).getlength(text) / SS + 2 * stroke > width:
        size -= 1
    return size


def words(text, w, h, size, color, stroke_color=WHITE, stroke=5, path=MARKER_FONT, shadow=True, cy=None):
    """A drawn word or title: coloured letters with a white rim and soft shadow, centred at height `cy`
    (the middle by default)."""
    c = small(w, h)
    c.text(text, w / 2, h / 2 if cy is None else cy, size, fill=color, path=path, stroke=stroke, stroke_fill=stroke_color)
    if shadow:
        c.shadow(blur=3, offset=(0, -3), alpha=90)
    return c


def panel(w, h, color=CREAM, border=(250, 190, 110), radius=36, width=8):
    c = small(w, h)
    c.rrect(6, 2, w - 12, h - 10, radius, darker(border, 0.75))
    c.rrect(6, 8, w - 12, h - 14, radius, color, outline=border, width=width)
    return c


def sky(c, top=SKY_TOP, low=SKY_LOW, y0=0, y1=768):
    c.gradient(-200, y0, 1500, y1 - y0, top, low)


def sun(c, x, y, r=46):
    for i in range(12):
        a = math.radians(i * 30)
        c.line([(x + math.cos(a) * (r + 8), y + math.sin(a) * (r + 8)),
                (x + math.cos(a) * (r + 26), y + math.sin(a) * (r + 26))], (255, 214, 90), 8)
    c.circle(x, y, r, (255, 214, 90))
    c.circle(x, y, r - 8, (255, 228, 120))


def meadow(c, seed=0, horizon=300, far=True, clouds=True, sun_at=None, flowers_from=20):
    """A soft landscape: sky, far hills, near grass, a few clouds."""
    sky(c)
    rnd = random.Random(seed)
    if sun_at:
        sun(c, *sun_at)
    if clouds:
        for i in range(3):
            c.cloud(rnd.uniform(100, 900), rnd.uniform(560, 700), rnd.uniform(140, 200), rnd.uniform(60, 80),
                    seed=seed + i)
    if far:
        c.hill(180, horizon + 120, 700, HILL_FAR)
        c.hill(820, horizon + 150, 800, HILL_FAR)
    c.hill(300, horizon + 40, 1100, HILL)
    c.hill(850, horizon + 20, 900, lighter(HILL, 0.1))
    # the near grass meets the hills along a gentle swell, not a ruled line
    edge = [(x, horizon - 30 + 8 * math.sin(x / 110 + seed)) for x in range(-200, 1301, 25)]
    c.poly([(-200, -200)] + edge + [(1300, -200)], GRASS)
    c.flowers(0, 1024, flowers_from, horizon - 60, seed=seed, n=26)


def river(c, y_mid, h, seed=0):
    """A band of water across the screen with gentle ripples."""
    pts = []
    for i in range(0, 21):
        x = -200 + i * 75
        pts.append((x, y_mid + h / 2 + 8 * math.sin(i * 0.9 + seed)))
    for i in range(20, -1, -1):
        x = -200 + i * 75
        pts.append((x, y_mid - h / 2 + 8 * math.sin(i * 1.1 + seed)))
    c.poly(pts, WATER)
    rnd = random.Random(seed)
    for _ in range(14):
        x, y = rnd.uniform(0, 1024), rnd.uniform(y_mid - h / 2 + 12, y_mid + h / 2 - 12)
        c.line([(x - 18, y), (x + 18, y)], lighter(WATER, 0.45), 4)


def image_png(img, opaque=False, colors=256):
    return png_bytes(img, opaque=opaque, colors=colors)


def star_points(cx, cy, r_out, r_in, n=5, rot=90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(c, cx, cy, r, fill, outline=WHITE, width=4):
    c.poly(star_points(cx, cy, r, r * 0.48), fill, outline=outline, width=width)
