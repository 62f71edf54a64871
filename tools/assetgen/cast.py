"""The book's people, each drawn by one model so that they look alike on every page.

A `Person` holds what never changes about a character: skin, hair, clothes and
the things they always wear. The drawing functions take a person and the
places of the joints a page needs (head centre, shoulders, hands, feet), so a
page decides the pose and the model decides the look. Heads are drawn at the
end of a neck that starts inside the shirt, so a head turned about its neck
never comes loose from the body.
"""
import math
from dataclasses import dataclass

from .draw import INK, WHITE, darker, lighter, rgba

SKIN = (206, 150, 106)          # one family: Paruk, his wife and Samosir
SKIN_LIGHT = (232, 182, 138)
HAIR_BLACK = (48, 34, 30)
CHEEK = (236, 120, 110, 110)
LIPS = (160, 62, 58)


@dataclass(frozen=True)
class Person:
    name: str
    skin: tuple
    hair: tuple
    hair_style: str            # "short", "long", "spiky", "curly", "bun"
    top: tuple                 # shirt or dress
    bottom: tuple              # trousers or shorts (unused under a dress)
    long_trousers: bool = True
    dress: bool = False
    band: tuple = None         # a headband
    moustache: bool = False
    glasses: bool = False
    flower: tuple = None       # a flower in the hair
    feet: tuple = (92, 62, 44)


PARUK = Person("Paruk", SKIN, HAIR_BLACK, "short", top=(70, 130, 200), bottom=(120, 84, 58), moustache=True)
# The woman who was a fish: a sea-green dress with scales and a red flower in her long hair.
WIFE = Person("Paruk's wife", SKIN, HAIR_BLACK, "long", top=(70, 178, 168), bottom=(70, 178, 168), dress=True,
              flower=(236, 84, 92))
SAMOSIR = Person("Samosir", SKIN, HAIR_BLACK, "spiky", top=(250, 168, 56), bottom=(72, 104, 176),
                 long_trousers=False, band=(226, 66, 60))
VILLAGE_CHILD = Person("the village child", SKIN_LIGHT, (92, 58, 40), "short", top=(120, 196, 120),
                       bottom=(72, 104, 176), long_trousers=False)
LULO = Person("Lulo", SKIN_LIGHT, (110, 64, 40), "curly", top=(160, 110, 210), bottom=(72, 104, 176),
              long_trousers=False)
GRANNY = Person("Granny", SKIN_LIGHT, (214, 214, 220), "bun", top=(170, 110, 170), bottom=(170, 110, 170),
                dress=True, glasses=True)

PEOPLE = [PARUK, WIFE, SAMOSIR, VILLAGE_CHILD, LULO, GRANNY]


def outline(color):
    return darker(color, 0.78)


# ---------------------------------------------------------------- heads

def _hair_back(c, p, cx, cy, r):
    if p.hair_style == "long":
        c.rrect(cx - r * 1.08, cy - r * 1.3, r * 2.16, r * 1.85, r * 0.6, p.hair)
    elif p.hair_style == "bun":
        c.circle(cx, cy + r * 1.05, r * 0.42, p.hair, outline=outline(p.hair), width=2)


def _hair_front(c, p, cx, cy, r):
    h = p.hair
    if p.hair_style == "curly":
        for a in range(-10, 200, 30):
            t = math.radians(a)
            c.circle(cx + r * 0.92 * math.cos(t), cy + r * 0.2 + r * 0.8 * math.sin(t), r * 0.3, h)
        c.ellipse(cx, cy + r * 0.62, r * 0.9, r * 0.42, h)
        return
    top = c.arc_path(cx, cy, r * 1.06, -8, 188, 28)
    if p.hair_style == "spiky":
        spikes = []
        for k in range(7):
            a = math.radians(20 + k * 23.3)
            spikes.append((cx + r * 1.28 * math.cos(a), cy + r * 1.2 * math.sin(a)))
            a2 = math.radians(31 + k * 23.3)
            spikes.append((cx + r * 1.02 * math.cos(a2), cy + r * 1.0 * math.sin(a2)))
        c.poly(spikes[:-1] + [(cx - r * 0.9, cy + r * 0.5), (cx + r * 0.9, cy + r * 0.5)], h)
    # the fringe: a gentle wave across the forehead, reaching down at the sides
    fringe_y = cy + r * (0.42 if p.hair_style in ("short", "spiky") else 0.36)
    side_y = cy + r * (0.05 if p.hair_style == "long" else 0.15)
    fringe = [(cx - r * 1.04 + r * 2.08 * i / 8, fringe_y + (r * 0.07 if i % 2 else 0)) for i in range(9)]
    fringe[0], fringe[-1] = (cx - r * 1.05, side_y), (cx + r * 1.05, side_y)
    c.poly(top + fringe, h)
    if p.hair_style == "long":
        # side locks framing the face
        for s in (-1, 1):
            c.rrect(cx + s * r * 0.98 - r * 0.2, cy - r * 1.1, r * 0.4, r * 1.5, r * 0.2, h)
    if p.hair_style == "bun":
        c.line(c.arc_path(cx, cy + r * 0.2, r * 0.8, 30, 150, 10), darker(h, 0.85), max(2, r * 0.06))


def _eyes(c, p, cx, cy, r, mood, look):
    ey = cy + r * 0.08
    ex = r * 0.36
    lw = max(2.0, r * 0.07)
    for s in (-1, 1):
        x = cx + s * ex + look * r * 0.08
        if mood in ("laugh", "cry"):
            # closed eyes: happy arcs for laughing, squeezed lines for crying
            a0, a1 = (20, 160) if mood == "laugh" else (200, 340)
            c.line(c.arc_path(x, ey - (0 if mood == "laugh" else -r * 0.12), r * 0.13, a0, a1, 8), INK, lw)
        else:
            c.ellipse(x, ey, r * 0.1, r * 0.14, INK)
            c.circle(x + r * 0.035, ey + r * 0.05, r * 0.035, WHITE)
        # brows carry the mood
        tilt = {"angry": -1, "huffy": -0.7, "sad": 1, "worried": 1, "cry": 0.8}.get(mood, 0)
        bx, by = x, ey + r * 0.3
        inner, outer = (bx - s * r * 0.14, by + tilt * r * 0.08), (bx + s * r * 0.14, by - tilt * r * 0.08)
        if mood in ("smile", "happy", "laugh", "calm", "talk"):
            inner, outer = (bx - s * r * 0.14, by), (bx + s * r * 0.14, by)
        c.line([outer, inner], darker(p.hair, 0.8) if p.hair_style != "bun" else (150, 150, 160), lw)
    if p.glasses:
        for s in (-1, 1):
            c.circle(cx + s * ex, ey, r * 0.22, None, outline=(90, 70, 60), width=max(2, r * 0.05))
        c.line([(cx - ex + r * 0.22, ey), (cx + ex - r * 0.22, ey)], (90, 70, 60), max(2, r * 0.05))


def _mouth(c, p, cx, cy, r, mood):
    my = cy - r * 0.42
    lw = max(2.0, r * 0.07)
    if mood in ("smile", "calm"):
        c.line(c.arc_path(cx, my + r * 0.2, r * 0.28, 215, 325, 10), LIPS, lw)
    elif mood in ("happy", "laugh", "talk"):
        w = r * (0.3 if mood != "talk" else 0.18)
        pts = [(cx - w, my + r * 0.06)] + c.arc_path(cx, my + r * 0.06, w, 180, 360, 12)[1:]
        c.poly(pts, LIPS)
        c.ellipse(cx, my - w * 0.55, w * 0.55, w * 0.3, (236, 120, 120))
    elif mood in ("angry", "sad", "huffy"):
        c.line(c.arc_path(cx, my - r * 0.12, r * 0.22, 40, 140, 10), LIPS, lw)
    elif mood == "worried":
        c.line([(cx - r * 0.2, my), (cx - r * 0.07, my + r * 0.05), (cx + r * 0.07, my - r * 0.03),
                (cx + r * 0.2, my + r * 0.02)], LIPS, lw)
    elif mood == "cry":
        c.ellipse(cx, my, r * 0.22, r * 0.17, LIPS)
        c.ellipse(cx, my - r * 0.07, r * 0.12, r * 0.06, (236, 120, 120))


def head(c, p, cx, cy, r, mood="smile", mouth=True, look=0):
    """A person's head, centred at (cx, cy) with radius r.

    `mood` sets eyes, brows and mouth ("smile", "happy", "laugh", "talk", "calm",
    "angry", "huffy", "sad", "worried", "cry"); with mouth=False the page draws
    a moving mouth of its own. `look` (-1..1) turns the eyes left or right.
    """
    _hair_back(c, p, cx, cy, r)
    for s in (-1, 1):
        c.circle(cx + s * r * 0.96, cy - r * 0.02, r * 0.2, p.skin, outline=outline(p.skin), width=2)
    c.ellipse(cx, cy, r, r * 1.04, p.skin, outline=outline(p.skin), width=2)
    _hair_front(c, p, cx, cy, r)
    if p.band:
        c.rrect(cx - r * 1.06, cy + r * 0.38, r * 2.12, r * 0.26, r * 0.1, p.band, outline=outline(p.band), width=2)
    if p.flower:
        fx, fy = cx + r * 0.78, cy + r * 0.62
        for a in range(0, 360, 72):
            t = math.radians(a + 90)
            c.circle(fx + r * 0.16 * math.cos(t), fy + r * 0.16 * math.sin(t), r * 0.14, p.flower)
        c.circle(fx, fy, r * 0.08, (255, 214, 80))
    _eyes(c, p, cx, cy, r, mood, look)
    c.line(c.arc_path(cx, cy - r * 0.12, r * 0.09, 200, 340, 6), outline(p.skin), max(2.0, r * 0.05))
    for s in (-1, 1):
        c.ellipse(cx + s * r * 0.58, cy - r * 0.26, r * 0.15, r * 0.1, CHEEK)
    if p.moustache:
        for s in (-1, 1):
            c.ellipse(cx + s * r * 0.14, cy - r * 0.27, r * 0.17, r * 0.07, p.hair)
    if mood == "cry":
        for s in (-1, 1):
            x = cx + s * r * 0.4
            c.poly([(x - r * 0.06, cy - r * 0.02), (x + r * 0.06, cy - r * 0.02), (x + r * 0.1, cy - r * 0.62),
                    (x - r * 0.1, cy - r * 0.62)], (140, 200, 250, 220))
    if mouth:
        _mouth(c, p, cx, cy, r, mood)


def neck(c, p, cx, y_shirt, cy_head, r):
    """The neck from inside the shirt up to the head's centre."""
    w = r * 0.55
    c.rrect(cx - w / 2, y_shirt - r * 0.3, w, cy_head - y_shirt + r * 0.3, w * 0.3, darker(p.skin, 0.92))


def bust(c, p, cx, y_shirt, cy_head, r, mood="smile", mouth=True, look=0):
    """Neck and head over a shirt whose top edge is at y_shirt."""
    neck(c, p, cx, y_shirt, cy_head, r)
    head(c, p, cx, cy_head, r, mood, mouth, look)


# ---------------------------------------------------------------- bodies

def shirt(c, p, x, y, w, h, r=None):
    """The upper body from (x, y) up to y + h: a shirt (or a dress's bodice) with its neckline."""
    r = r if r is not None else min(w, h) * 0.3
    c.rrect(x, y, w, h, r, p.top, outline=outline(p.top), width=2)
    cx = x + w / 2
    c.poly([(cx - w * 0.16, y + h), (cx, y + h - min(h * 0.22, w * 0.2)), (cx + w * 0.16, y + h)], p.skin)
    if not p.dress:
        c.rect(x + 2, y + min(h * 0.1, 12), w - 4, max(3, h * 0.05), outline(p.top))
    else:
        c.rect(x + 2, y + min(h * 0.1, 12), w - 4, max(3, h * 0.05), lighter(p.top, 0.35))


def skirt(c, p, cx, y_hem, w_hem, y_waist, w_waist):
    """A long dress from the waist down to the hem, with scales for the fish-woman."""
    pts = [(cx - w_hem / 2, y_hem), (cx + w_hem / 2, y_hem), (cx + w_waist / 2, y_waist), (cx - w_waist / 2, y_waist)]
    c.poly(pts, p.top, outline=outline(p.top), width=2)
    if p.flower:        # the sea-green dress keeps the scales she had as a fish
        rows = max(2, int((y_waist - y_hem) / 22))
        for row in range(rows):
            y = y_hem + 14 + row * (y_waist - y_hem - 20) / rows
            t = (y - y_hem) / (y_waist - y_hem)
            half = (w_hem + (w_waist - w_hem) * t) / 2 - 8
            n = max(1, int(2 * half / 16))
            for k in range(n):
                x = cx - half + 8 + k * (2 * half - 16) / max(1, n - 1) if n > 1 else cx
                c.line(c.arc_path(x + (row % 2) * 4, y, 6, 200, 340, 5), outline(p.top), 2)
    c.rect(cx - w_hem / 2 + 2, y_hem + 2, w_hem - 4, 6, lighter(p.top, 0.3))
    for s in (-1, 1):
        c.ellipse(cx + s * w_hem * 0.16, y_hem, 12, 6, p.feet)


def arm(c, p, shoulder, hand, width=22, sleeve=0.42, with_hand=True):
    """An arm from the shoulder to the hand: a short sleeve, then the bare forearm and hand.

    `sleeve` is the share of the length the sleeve covers (1 for an upper arm
    drawn alone, 0 for a forearm that moves on its own)."""
    (ax, ay), (bx, by) = shoulder, hand
    ex, ey = ax + (bx - ax) * sleeve, ay + (by - ay) * sleeve
    if sleeve < 1:
        c.capsule((ax, ay), (bx, by), width * 0.82, p.skin, outline=outline(p.skin))
    if sleeve > 0:
        c.capsule((ax, ay), (ex, ey), width, p.top, outline=outline(p.top))
    if with_hand:
        c.circle(bx, by, width * 0.56, p.skin, outline=outline(p.skin), width=2)


def legs(c, p, cx, y_feet, h, gap, width=22):
    """Two standing legs, feet at y_feet: long trousers or shorts over bare legs."""
    for s in (-1, 1):
        x = cx + s * gap
        c.rrect(x - width / 2, y_feet + 4, width, h, width * 0.4, p.skin if not p.long_trousers else p.bottom,
                outline=outline(p.skin if not p.long_trousers else p.bottom), width=2)
        if not p.long_trousers:
            c.rrect(x - width / 2 - 2, y_feet + h * 0.55, width + 4, h * 0.45 + 4, width * 0.3, p.bottom,
                    outline=outline(p.bottom), width=2)
        c.ellipse(x + s * 4, y_feet + 5, width * 0.72, width * 0.36, p.feet)


def leg(c, p, hip, foot, width=24):
    """One leg from the hip to the foot (for a leg that moves on its own)."""
    (ax, ay), (bx, by) = hip, foot
    if p.long_trousers:
        c.capsule(hip, foot, width, p.bottom, outline=outline(p.bottom))
    else:
        c.capsule(hip, foot, width * 0.9, p.skin, outline=outline(p.skin))
        k = 0.3
        c.capsule(hip, (ax + (bx - ax) * k, ay + (by - ay) * k), width + 4, p.bottom, outline=outline(p.bottom))
    c.ellipse(bx + 6, by - 2, width * 0.72, width * 0.36, p.feet)


def lap(c, p, cx, y, w, h=None):
    """Legs crossed on the ground, as when sitting: trousers and the two feet."""
    h = h or w * 0.28
    col = p.bottom if (p.long_trousers or p.dress) else p.skin
    c.ellipse(cx, y, w / 2, h, col, outline=outline(col), width=2)
    if not p.long_trousers and not p.dress:
        c.ellipse(cx, y + h * 0.2, w * 0.36, h * 0.8, p.bottom, outline=outline(p.bottom), width=2)
    for s in (-1, 1):
        c.ellipse(cx + s * w * 0.42, y - h * 0.35, w * 0.12, h * 0.45, p.skin, outline=outline(p.skin), width=2)


def hat(c, cx, cy, w, h):
    """Paruk's straw hat."""
    c.poly([(cx - w / 2, cy), (cx, cy + h), (cx + w / 2, cy)], (234, 200, 120), outline=(190, 150, 80), width=2)
    c.line([(cx - w / 2 + 6, cy + 2), (cx + w / 2 - 6, cy + 2)], (200, 160, 90), 5)


# ---------------------------------------------------------------- the fish

FISH = (120, 170, 230)
FISH_FIN = (250, 160, 80)


def fish(c, cx, cy, length, angle=0, flip=False):
    """The golden-finned fish Paruk catches, `length` long, turned `angle` degrees (0 = facing right)."""
    s = -1 if flip else 1
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)

    def P(x, y):
        x *= s
        return (cx + x * ca - y * sa, cy + x * sa + y * ca)

    L, H = length / 2, length * 0.24
    c.poly([P(-L * 0.72, 0), P(-L * 1.05, H * 0.95), P(-L * 0.95, 0), P(-L * 1.05, -H * 0.95)], FISH_FIN,
           outline=outline(FISH_FIN), width=2)
    c.poly([P(-L * 0.1, H * 0.8), P(L * 0.15, H * 1.45), P(L * 0.35, H * 0.8)], FISH_FIN,
           outline=outline(FISH_FIN), width=2)
    body = [P(L * math.cos(math.radians(t)) * (0.8 if t > 90 and t < 270 else 1), H * math.sin(math.radians(t)))
            for t in range(0, 360, 12)]
    c.poly(body, FISH, outline=outline(FISH), width=3)
    for k in range(3):
        c.line([P(-L * 0.35 + k * L * 0.25, H * 0.5), P(-L * 0.22 + k * L * 0.25, 0),
                P(-L * 0.35 + k * L * 0.25, -H * 0.5)], outline(FISH), 2)
    c.poly([P(L * 0.1, -H * 0.1), P(L * 0.32, -H * 0.55), P(L * 0.42, -H * 0.05)], FISH_FIN,
           outline=outline(FISH_FIN), width=2)
    ex, ey = P(L * 0.62, H * 0.22)
    c.circle(ex, ey, max(3, length * 0.05), WHITE)
    c.circle(ex + s * ca * length * 0.012, ey, max(2, length * 0.028), INK)
    mx, my = P(L * 0.92, -H * 0.2)
    c.circle(mx, my, max(1.5, length * 0.015), outline(FISH))


# ---------------------------------------------------------------- a figure's build from its height

HAIR_TOP = {"short": 1.06, "long": 1.06, "spiky": 1.2, "curly": 1.3, "bun": 1.47}


@dataclass(frozen=True)
class Stance:
    """Where the parts of a standing person go: feet at (cx, feet), `height` up to the top of the hair.

    Children have larger heads for their height and shorter legs, as they do in life."""
    p: Person
    cx: float
    feet: float
    height: float
    child: bool = False
    head: float = None           # the head's radius as a share of the height, for a younger child

    @property
    def r(self):
        return self.height * (self.head or (0.118 if self.child else 0.093))

    @property
    def head_y(self):
        return self.feet + self.height - HAIR_TOP[self.p.hair_style] * self.r

    @property
    def neck_y(self):
        """The top edge of the shirt."""
        return self.head_y - self.r * 1.3

    @property
    def hip_y(self):
        return self.feet + self.height * (0.34 if self.child else 0.4)

    @property
    def shirt_w(self):
        return self.height * (0.33 if self.child else 0.27)

    @property
    def limb_w(self):
        return self.height * (0.07 if self.child else 0.062)

    def shoulder(self, side):
        """The shoulder on `side` (-1 the figure's left on screen, 1 its right)."""
        return (self.cx + side * self.shirt_w * 0.36, self.neck_y - self.height * 0.06)

    def reach(self, side, angle, share=1.0):
        """The hand of an arm from the shoulder on `side` pointing `angle` degrees (0 right, 90 up)."""
        import math as _m
        sx, sy = self.shoulder(side)
        n = self.height * 0.37 * share
        return (sx + n * _m.cos(_m.radians(angle)), sy + n * _m.sin(_m.radians(angle)))

    def shoe_y(self):
        """The `y_feet` argument of `legs` that puts the soles on the ground line."""
        return self.feet - 5 + self.limb_w * 1.2 * 0.36


def stance_from_shoulder(p, shoulder, side, height, child=False):
    """The stance of a person `height` high whose shoulder on `side` is at `shoulder` (a limb's joint)."""
    probe = Stance(p, 0.0, 0.0, height, child)
    sx, sy = probe.shoulder(side)
    return Stance(p, shoulder[0] - sx, shoulder[1] - sy, height, child)


def standing(c, st, mood="smile", look=0, mouth=True, legs_too=True, bust_too=True):
    """Legs, shirt (or dress) and head of a standing person; the page adds the arms it poses."""
    p, w = st.p, st.shirt_w
    if p.dress:
        skirt(c, p, st.cx, st.feet + 6, w * 1.3, st.hip_y + st.height * 0.04, w * 0.86)
        shirt(c, p, st.cx - w * 0.43, st.hip_y, w * 0.86, st.neck_y - st.hip_y, r=w * 0.3)
    else:
        if legs_too:
            lw = st.limb_w * 1.2
            legs(c, p, st.cx, st.shoe_y(), st.hip_y - st.shoe_y() + lw * 0.3, w * 0.21, width=lw)
        shirt(c, p, st.cx - w / 2, st.hip_y - st.height * 0.03, w, st.neck_y - st.hip_y + st.height * 0.03,
              r=w * 0.3)
    if bust_too:
        bust(c, p, st.cx, st.neck_y, st.head_y, st.r, mood=mood, mouth=mouth, look=look)


def posed_arm(c, st, side, hand, sleeve=0.42, with_hand=True):
    """An arm of a stance from its shoulder to `hand`."""
    arm(c, st.p, st.shoulder(side), hand, width=st.limb_w, sleeve=sleeve, with_hand=with_hand)
