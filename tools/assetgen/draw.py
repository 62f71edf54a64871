"""Drawing in design units: a supersampled canvas with y pointing up.

Pictures are drawn where they appear on the 1024 x 768 design screen, then cut
out as sprites around their position and anchor, so a sprite placed at its
position shows its picture exactly where it was drawn. Parts of one figure are
drawn on separate canvases at their places and line up again on screen.
"""
import functools
import math
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .core import output_scale

SS = 2  # supersampling factor: shapes are drawn at twice the size, then reduced

ROUND_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
MARKER_FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"

# A soft picture-book palette.
SKY_TOP = (120, 190, 240)
SKY_LOW = (200, 232, 250)
GRASS = (132, 198, 96)
GRASS_DARK = (96, 164, 72)
HILL = (160, 212, 120)
HILL_FAR = (186, 222, 160)
WATER = (110, 180, 225)
WATER_DARK = (80, 150, 205)
SOIL = (196, 150, 100)
WOOD = (170, 112, 70)
WOOD_DARK = (130, 82, 50)
SKIN = (236, 180, 130)
SKIN_DARK = (200, 140, 95)
WHITE = (255, 255, 255)
CREAM = (255, 246, 222)
INK = (70, 50, 40)
RED = (235, 90, 80)
ORANGE = (248, 160, 60)
YELLOW = (255, 214, 80)
PINK = (246, 150, 180)
PURPLE = (160, 120, 210)
BLUE = (90, 150, 230)
GREEN = (100, 190, 110)
GOLD = (250, 200, 40)


def rgba(c, a=None):
    """A colour with alpha: `a` if given, else the colour's own alpha, else opaque."""
    if a is None:
        a = c[3] if len(c) > 3 else 255
    return tuple(c[:3]) + (a,)


def darker(c, f=0.75):
    return tuple(max(0, int(v * f)) for v in c[:3]) + tuple(c[3:])


def lighter(c, f=0.35):
    return tuple(int(v + (255 - v) * f) for v in c[:3]) + tuple(c[3:])


@functools.lru_cache(maxsize=None)
def font(path, size):
    return ImageFont.truetype(path, size)


class Canvas:
    """A transparent picture covering design-space x0..x1, y0..y1 (y up)."""

    def __init__(self, x0=-160, y0=-160, x1=1184, y1=928, bg=None):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        # The part that ends up in the picture cut from this canvas (x0, y0, x1, y1): figures
        # fitted to a place keep inside it, so none is cut off at the picture's edge.
        self.bounds = (x0, y0, x1, y1)
        # Canvas pixels per design unit: supersampled at the output scale (a 2x variant's is twice).
        self.ss = SS * output_scale()
        size = (int((x1 - x0) * self.ss), int((y1 - y0) * self.ss))
        self.im = Image.new("RGBA", size, rgba(bg) if bg else (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.im)

    # coordinates
    def p(self, x, y):
        return ((x - self.x0) * self.ss, (self.y1 - y) * self.ss)

    def box(self, x, y, w, h):
        a, b = self.p(x, y + h)
        c, d = self.p(x + w, y)
        return [a, b, c, d]

    # shapes (x, y of rectangles = lower left corner)
    def rect(self, x, y, w, h, fill, outline=None, width=0):
        self.d.rectangle(self.box(x, y, w, h), fill=rgba(fill),
                         outline=rgba(outline) if outline else None, width=int(width * self.ss))

    def rrect(self, x, y, w, h, r, fill, outline=None, width=0):
        self.d.rounded_rectangle(self.box(x, y, w, h), radius=r * self.ss, fill=rgba(fill) if fill else None,
                                 outline=rgba(outline) if outline else None, width=int(width * self.ss))

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=0):
        self.d.ellipse(self.box(cx - rx, cy - ry, 2 * rx, 2 * ry), fill=rgba(fill) if fill else None,
                       outline=rgba(outline) if outline else None, width=int(width * self.ss))

    def circle(self, cx, cy, r, fill, outline=None, width=0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def poly(self, pts, fill, outline=None, width=0):
        self.d.polygon([self.p(x, y) for x, y in pts], fill=rgba(fill) if fill else None,
                       outline=rgba(outline) if outline else None, width=int(width * self.ss))

    def line(self, pts, fill, width):
        pp = [self.p(x, y) for x, y in pts]
        self.d.line(pp, fill=rgba(fill), width=int(width * self.ss), joint="curve")
        for x, y in (pts[0], pts[-1]):
            self.circle(x, y, width / 2, fill)

    def capsule(self, a, b, width, fill, outline=None):
        """A limb: a thick line with round ends from point a to point b."""
        if outline:
            self.line([a, b], outline, width + 4)
        self.line([a, b], fill, width)

    def arc_path(self, cx, cy, r, a0, a1, n=24):
        return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                 cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]

    def gradient(self, x, y, w, h, top, bottom):
        strip = Image.new("RGBA", (1, 256))
        for i in range(256):
            t = i / 255
            strip.putpixel((0, i), tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3)) + (255,))
        b = self.box(x, y, w, h)
        size = (int(b[2] - b[0]), int(b[3] - b[1]))
        self.im.alpha_composite(strip.resize(size, Image.Resampling.BILINEAR), (int(b[0]), int(b[1])))

    def paste(self, img, cx, cy, scale=1.0):
        """Paste an image of design-unit pixels (1x) centred at (cx, cy) in design units."""
        w, h = img.size
        size = (max(1, int(w * scale * self.ss)), max(1, int(h * scale * self.ss)))
        img = img.resize(size, Image.Resampling.LANCZOS)
        x, y = self.p(cx, cy)
        self.im.alpha_composite(img, (int(x - img.width / 2), int(y - img.height / 2)))

    def text(self, s, cx, cy, size, fill=INK, path=ROUND_FONT, stroke=0, stroke_fill=WHITE, spacing=4):
        f = font(path, int(size * self.ss))
        x, y = self.p(cx, cy)
        self.d.multiline_text((x, y), s, font=f, fill=rgba(fill), anchor="mm", align="center",
                              stroke_width=int(stroke * self.ss), stroke_fill=rgba(stroke_fill),
                              spacing=spacing * self.ss)

    def shadow(self, blur=6, offset=(0, -5), alpha=70):
        """Add a soft drop shadow under everything drawn so far."""
        a = self.im.getchannel("A").point(lambda v: v * alpha // 255)
        sh = Image.new("RGBA", self.im.size, (40, 30, 20, 0))
        sh.putalpha(a.filter(ImageFilter.GaussianBlur(blur * self.ss)))
        base = Image.new("RGBA", self.im.size, (0, 0, 0, 0))
        base.alpha_composite(sh, (int(offset[0] * self.ss), int(-offset[1] * self.ss)))
        base.alpha_composite(self.im)
        self.im = base
        self.d = ImageDraw.Draw(self.im)

    # common scenery
    def cloud(self, cx, cy, w, h, color=WHITE, seed=0):
        rnd = random.Random(seed)
        self.ellipse(cx, cy - h * 0.12, w * 0.5, h * 0.3, darker(color, 0.93))
        n = 4
        for i in range(n):
            t = (i + 0.5) / n
            r = h * (0.32 + 0.18 * math.sin(math.pi * t)) * rnd.uniform(0.9, 1.1)
            self.circle(cx - w * 0.5 + r + (w - 2 * r) * t, cy - h * 0.5 + r + h * 0.06, r, color)
        self.ellipse(cx, cy - h * 0.2, w * 0.48, h * 0.28, color)

    def hill(self, cx, top, w, color, depth=900):
        self.ellipse(cx, top - depth / 2, w / 2, depth / 2, color)

    def tree(self, cx, ground, h, crown=GREEN, trunk=WOOD, seed=0):
        rnd = random.Random(seed)
        tw = h * 0.12
        self.rrect(cx - tw / 2, ground, tw, h * 0.6, tw / 3, trunk)
        r = h * 0.26
        for dx, dy in ((-0.7, 0), (0.7, 0), (0, 0.45), (-0.35, 0.3), (0.35, 0.3)):
            self.circle(cx + dx * r * rnd.uniform(0.9, 1.1), ground + h - r * 1.2 + dy * r, r * rnd.uniform(0.85, 1.0),
                        darker(crown, rnd.uniform(0.92, 1.0)))

    def grass_tufts(self, x0, x1, y, color=GRASS_DARK, seed=0, n=20, hgt=18):
        rnd = random.Random(seed)
        for i in range(n):
            x = x0 + (x1 - x0) * (i + rnd.random()) / n
            hh = hgt * rnd.uniform(0.6, 1.2)
            self.poly([(x - 5, y), (x - 1, y + hh), (x + 1, y + hh * 0.5), (x + 4, y + hh * 0.9), (x + 6, y)], color)

    def flowers(self, x0, x1, y0, y1, seed=0, n=12):
        rnd = random.Random(seed)
        for _ in range(n):
            x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
            col = rnd.choice([WHITE, YELLOW, PINK, (255, 170, 120)])
            for a in range(0, 360, 72):
                self.circle(x + 4 * math.cos(math.radians(a)), y + 4 * math.sin(math.radians(a)), 3.2, col)
            self.circle(x, y, 2.4, ORANGE)

    # output
    def sprite(self, pos, anchor=(0.5, 0.5), size=None, pad=3, rot=0):
        """Cut the picture out as a sprite placed at `pos` with `anchor`.

        With no `size`, the sprite is the smallest one that holds everything drawn.
        `rot` is the sprite's initial rotation on screen (clockwise degrees).
        """
        px, py = pos
        ax, ay = anchor
        if size is None:
            bb = self.im.getchannel("A").getbbox()
            if bb is None:
                size = (4, 4)
            else:
                sx0 = self.x0 + bb[0] / self.ss - pad
                sx1 = self.x0 + bb[2] / self.ss + pad
                sy1 = self.y1 - bb[1] / self.ss + pad
                sy0 = self.y1 - bb[3] / self.ss - pad
                w = max((px - sx0) / ax if ax > 0 else 0, (sx1 - px) / (1 - ax) if ax < 1 else 0, 4)
                h = max((py - sy0) / ay if ay > 0 else 0, (sy1 - py) / (1 - ay) if ay < 1 else 0, 4)
                size = (math.ceil(w), math.ceil(h))
        w, h = size
        left, bottom = px - ax * w, py - ay * h
        x, y = self.p(left, bottom + h)
        x, y = round(x), round(y)
        img = self.im.crop((x, y, x + w * self.ss, y + h * self.ss)).reduce(SS)
        if rot:
            img = img.rotate(rot, resample=Image.Resampling.BICUBIC)
        return img

    def image(self):
        """The whole canvas at the output scale."""
        return self.im.reduce(SS)


def frame_strip(frames, cols, rows=1):
    """Join equal-sized frames into one strip: left to right, then top to bottom."""
    fw, fh = frames[0].size
    out = Image.new("RGBA", (fw * cols, fh * rows), (0, 0, 0, 0))
    for i, f in enumerate(frames):
        out.alpha_composite(f, ((i % cols) * fw, (i // cols) * fh))
    return out
