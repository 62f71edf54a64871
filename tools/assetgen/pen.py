"""Drawing a figure in its own units, the way the cast is drawn: flat shapes with outlines.

A `Pen` puts a figure's own coordinates (x right, y up, the origin at the
figure's centre) onto a canvas at a place, a size, a facing and a turn, so one
model of an animal or a thing serves every page and game that shows it. Every
shape is a polygon, so a turned or mirrored figure keeps its look; outlines are
the fill a shade darker, as on the people.
"""
import functools
import math

from .core import scaled_output
from .draw import Canvas, INK, WHITE, darker, rgba


def edge(color):
    """The outline colour of a shape filled with `color`."""
    return darker(color, 0.72)


def figure(c, cx, cy, h, flip=False, rot=0):
    """A pen for a model drawn 100 units high, centred at (cx, cy) and `h` design units high."""
    return Pen(c, cx, cy, h / 100, flip=flip, rot=rot)


class Pen:
    def __init__(self, c, cx, cy, scale, flip=False, rot=0, lw=None):
        """`scale` design units per unit; `flip` mirrors left and right; `rot` turns anticlockwise (degrees)."""
        self.c, self.cx, self.cy, self.s = c, cx, cy, scale
        self.m = -1 if flip else 1
        a = math.radians(rot)
        self.ca, self.sa = math.cos(a), math.sin(a)
        self.lw = lw if lw is not None else max(1.5, min(3.0, scale * 0.05))

    def pt(self, x, y):
        x *= self.m * self.s
        y *= self.s
        return (self.cx + x * self.ca - y * self.sa, self.cy + x * self.sa + y * self.ca)

    def _line_width(self, line):
        return self.lw if line is True else line

    def poly(self, pts, fill, line=True):
        """A filled polygon; `line` True outlines it in the darker shade, a number sets that width, False none."""
        w = self._line_width(line)
        self.c.poly([self.pt(x, y) for x, y in pts], rgba(fill), outline=edge(fill) if line else None,
                    width=w if line else 0)

    def oval_pts(self, x, y, rx, ry, tilt=0, a0=0, a1=360, n=40):
        t = math.radians(tilt)
        pts = []
        for i in range(n + 1 if (a1 - a0) < 360 else n):
            a = math.radians(a0 + (a1 - a0) * i / n)
            ex, ey = rx * math.cos(a), ry * math.sin(a)
            pts.append((x + ex * math.cos(t) - ey * math.sin(t), y + ex * math.sin(t) + ey * math.cos(t)))
        return pts

    def oval(self, x, y, rx, ry, fill, tilt=0, line=True):
        self.poly(self.oval_pts(x, y, rx, ry, tilt), fill, line)

    def circle(self, x, y, r, fill, line=True):
        self.oval(x, y, r, r, fill, 0, line)

    def stroke(self, pts, color, width):
        """A round-ended line through `pts`, `width` in the figure's units."""
        self.c.line([self.pt(x, y) for x, y in pts], rgba(color), max(1.0, width * self.s))

    def limb(self, pts, width, color):
        """A leg, trunk or tail: a thick stroke through `pts` with the darker outline around it."""
        self.stroke(pts, edge(color), width + 2 * self.lw / self.s)
        self.stroke(pts, color, width)

    def arc(self, x, y, r, a0, a1, color, width, ry=None):
        self.stroke(self.oval_pts(x, y, r, ry if ry is not None else r, 0, a0, a1, 12), color, width)

    def eye(self, x, y, r, closed=False):
        """A dark eye with a white glint (or a happy closed arc)."""
        if closed:
            self.arc(x, y - r * 0.5, r, 20, 160, INK, r * 0.45)
            return
        self.circle(x, y, r, INK, line=False)
        self.circle(x + r * 0.32, y + r * 0.32, r * 0.36, WHITE, line=False)

    def eyes(self, x, y, gap, r):
        """A pair of eyes `gap` apart, centred on (x, y)."""
        for s in (-1, 1):
            self.eye(x + s * gap / 2, y, r)

    def cheek(self, x, y, r):
        self.oval(x, y, r, r * 0.65, (236, 120, 110, 110), line=False)

    def cheeks(self, x, y, gap, r):
        for s in (-1, 1):
            self.cheek(x + s * gap / 2, y, r)

    def smile(self, x, y, r, color=INK, width=None):
        self.arc(x, y + r * 0.4, r, 215, 325, color, width or max(0.8, r * 0.28))


@functools.lru_cache(maxsize=None)
def _extent(model, kw):
    """The box (x0, y0, x1, y1) that `model` drawn 100 high at the origin covers."""
    # Measured at the 1x scale whatever is being drawn, so that a figure fits alike in both
    # sizes of its picture and the cached answer never depends on which was drawn first.
    with scaled_output(1):
        c = Canvas(-200, -200, 200, 200)
        model(c, 0, 0, 100, **dict(kw))
    x0, top, x1, bottom = c.im.getchannel("A").getbbox()
    return (c.x0 + x0 / c.ss, c.y1 - bottom / c.ss, c.x0 + x1 / c.ss, c.y1 - top / c.ss)


def fitted(c, model, cx, cy, w=None, h=None, **kw):
    """Draw `model` as large as fits a w x h box centred at (cx, cy), its drawn extent centred there.

    The box is first cut to the canvas's bounds (less a pixel or two), so the figure
    shrinks and moves inwards rather than being cut off by the picture's edge. A side
    left open (w or h None) is only limited, about the same centre, by the bounds."""
    bx0, by0, bx1, by1 = c.bounds
    m = 2
    cx, w = _cut(cx, w, bx0 + m, bx1 - m)
    cy, h = _cut(cy, h, by0 + m, by1 - m)
    x0, y0, x1, y1 = _extent(model, tuple(sorted(kw.items())))
    k = min(w / (x1 - x0), h / (y1 - y0))
    model(c, cx - (x0 + x1) / 2 * k, cy - (y0 + y1) / 2 * k, 100 * k, **kw)


def _cut(centre, size, lo, hi):
    """A span of `size` about `centre` cut to lo..hi: (its new centre, its new size)."""
    if size is None:
        return centre, max(1.0, 2 * min(centre - lo, hi - centre))
    a, b = max(centre - size / 2, lo), min(centre + size / 2, hi)
    return (a + b) / 2, max(1.0, b - a)


def in_box(model, rect, fill=0.95, **kw):
    """A page's drawing of `model` filling the share `fill` of the rectangle (x, y, w, h)."""
    x, y, w, h = rect
    return lambda c: fitted(c, model, x + w / 2, y + h / 2, w * fill, h * fill, **kw)


def at(model, cx, cy, h=None, w=None, **kw):
    """A page's drawing of `model` `h` high (or at most `w` wide) centred at (cx, cy)."""
    return lambda c: fitted(c, model, cx, cy, w, h, **kw)


def on_ground(model, cx, ground, h, **kw):
    """A page's drawing of `model` `h` high, standing on the line y = `ground` about x = cx.

    Small figures are measured as drawn at their size (their outlines do not shrink with them),
    so the drawn height is `h` whatever it is."""
    return lambda c: fitted(c, model, cx, ground + h / 2, None, h * h / _drawn_height(model, h, kw), **kw)


@functools.lru_cache(maxsize=None)
def _drawn_height_cached(model, h, kw):
    x0, y0, x1, y1 = _extent(model, kw)
    # At the 1x scale, as _extent: both sizes of a picture place the figure alike.
    with scaled_output(1):
        c = Canvas(-4 * h - 20, -4 * h - 20, 4 * h + 20, 4 * h + 20)
        model(c, 0, 0, 100 * h / (y1 - y0), **dict(kw))
    box = c.im.getchannel("A").point(lambda v: 255 if v > 127 else 0).getbbox()
    return (box[3] - box[1]) / c.ss


def _drawn_height(model, h, kw):
    return _drawn_height_cached(model, round(h, 2), tuple(sorted(kw.items())))
