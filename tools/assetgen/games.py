"""Art of the four games: stickers, word guess, jigsaw puzzle and catching."""
import functools
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from .core import asset, png_bytes, output_scale, scaled_output
from .draw import (Canvas, INK, WHITE, CREAM, RED, ORANGE, YELLOW, PINK, PURPLE, BLUE, GREEN, GOLD, GRASS,
                   GRASS_DARK, HILL, HILL_FAR, WATER, WOOD, WOOD_DARK, MARKER_FONT, ROUND_FONT, darker, lighter)
from . import animals, cast, icons, kit, things
from .pen import fitted
from .kit import small, out, round_button, panel

# ---------------------------------------------------------------- sticker game (and the word game's pictures)

# animal index + 1 -> (model, its options, place of its sticker on the picture); the animals that
# also live in the story are drawn by the same models as there
ANIMALS = {
    1: (animals.bird, {"wings": True}, (936, 571)),
    2: (animals.dragonfly, {}, (923, 178)),
    3: (animals.elephant, {}, (835, 431)),
    4: (animals.fish, {}, (608, 304)),
    5: (animals.rabbit, {}, (335, 242)),
    6: (animals.frog, {}, (689, 241)),
    7: (animals.orangutan, {}, (377, 461)),
    8: (animals.deer, {}, (135, 345)),
    9: (animals.squirrel, {}, (274, 179)),
}
STICKER_SIZE = 130


def sticker_image(i):
    """The animal with a white die-cut rim, like a real sticker."""
    s = STICKER_SIZE
    c = small(s, s)
    model, options, _ = ANIMALS[i]
    fitted(c, model, s / 2, s / 2, w=s - 22, h=s - 22, **options)
    img = c.sprite((s / 2, s / 2), size=(s, s))
    k = output_scale()
    a = img.getchannel("A").point(lambda v: 255 if v > 40 else 0)
    rim = a.filter(ImageFilter.MaxFilter(8 * k + 1))
    base = Image.new("RGBA", img.size, (255, 255, 255, 0))
    base.putalpha(rim)
    shadow = Image.new("RGBA", img.size, (80, 60, 40, 0))
    shadow.putalpha(rim.point(lambda v: v // 3))
    out_img = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out_img.alpha_composite(shadow, (2 * k, 3 * k))
    out_img.alpha_composite(base)
    out_img.alpha_composite(img)
    return out_img


@asset(*["gfx/SceneGame01/Stiker%d.png" % i for i in range(1, 10)])
def stiker(name):
    return png_bytes(sticker_image(int(name[-5])))


@asset("gfx/SceneGame01/BackgroundSticker.png")
def background_sticker(name):
    c = Canvas(0, 0, 1024, 768)
    kit.sky(c)
    c.hill(200, 500, 900, HILL_FAR)
    c.hill(800, 520, 900, HILL_FAR)
    c.hill(500, 440, 1300, HILL)
    c.poly([(-10, -10)] + [(x, 366 + 8 * math.sin(x / 110 + 1)) for x in range(-10, 1045, 25)] + [(1044, -10)],
           GRASS)
    c.flowers(0, 1024, 20, 330, seed=3, n=30)                                     # under the pond, not on it
    c.ellipse(640, 290, 150, 60, WATER, outline=lighter(WATER, 0.4), width=6)     # the pond for fish and frog
    c.tree(377, 300, 320, seed=4)                                                 # orangutan's tree
    c.tree(936, 360, 300, seed=5)                                                 # bird's tree
    # No band for the sticker slots and no marks where the animals belong: the
    # word game shows this picture too, with its own panels.
    return out(c, 1024, 768, opaque=True)


@asset("gfx/SceneGame01/KolomStiker.png")
def kolom_stiker(name):
    c = small(170, 120)
    c.rrect(4, 4, 162, 112, 24, (255, 255, 255, 230), outline=(250, 170, 90), width=5)
    return out(c, 170, 120)


@asset("gfx/SceneGame01/ButtonHelp.png")
def button_help(name):
    return out(round_button(90, (250, 180, 50),
                            draw_icon=lambda c, x, y, r: c.text("?", x, y + 2, r * 1.3, fill=WHITE, path=ROUND_FONT)),
               90, 90)


@asset("gfx/SceneGame01/crystal.png")
def crystal(name):
    c = small(32, 32)
    kit.star(c, 16, 16, 15, (255, 240, 150), outline=None)
    c.circle(16, 16, 5, WHITE)
    return out(c, 32, 32)


# ---------------------------------------------------------------- word guess

LETTERS = [chr(ord("A") + i) for i in range(26)]
TILE_COLORS = [(240, 120, 80), (90, 170, 230), (100, 190, 110), (150, 120, 210), (250, 170, 60)]


@asset(*["gfx/SceneGame02/TebakKataHuruf%s.png" % ch for ch in LETTERS + ["Setrip"]])
def letter_tile(name):
    ch = name[len("gfx/SceneGame02/TebakKataHuruf"):-4]
    glyph = "-" if ch == "Setrip" else ch
    color = TILE_COLORS[(ord(glyph[0]) if glyph != "-" else 0) % len(TILE_COLORS)]
    w, h = 74, 88
    c = small(w, h)
    c.rrect(2, 2, w - 4, h - 6, 16, darker(color, 0.7))
    c.rrect(2, 6, w - 4, h - 8, 16, color, outline=WHITE, width=4)
    c.text(glyph, w / 2, h / 2 + 4, 56, fill=WHITE, path=ROUND_FONT, stroke=3, stroke_fill=darker(color, 0.6))
    return out(c, w, h)


@asset("gfx/SceneGame02/TebakKataBarHuruf01.png", "gfx/SceneGame02/TebakKataBarHuruf02.png")
def bar_huruf(name):
    color = (250, 170, 60) if name.endswith("01.png") else (90, 170, 230)
    c = small(74, 18)
    c.rrect(2, 2, 70, 14, 7, color)
    return out(c, 74, 18)


@asset("gfx/SceneGame02/TebakPanelHuruf.png")
def panel_huruf(name):
    return out(panel(820, 130, (255, 245, 225), (200, 150, 100), radius=40), 820, 130)


@asset("gfx/SceneGame02/TebakKataPanelGambar.png")
def panel_gambar(name):
    c = small(280, 280)
    c.rrect(4, 4, 272, 272, 40, (255, 255, 255), outline=(250, 170, 90), width=10)
    return out(c, 280, 280)


# ---------------------------------------------------------------- jigsaw puzzle

# Picture area shared by every level, and each level's grid of target centres.
PIC = (212, 191, 600, 500)  # x, y, w, h
LEVELS = {
    1: (1, [[(398, 441), (662, 441)]]),
    2: (2, [[(398, 591), (662, 555)], [(362, 327), (626, 291)]]),
    3: (3, [[(336, 591), (536, 591), (712, 555)], [(312, 327), (488, 327), (688, 291)]]),
    4: (4, [[(335, 641), (535, 641), (712, 618)], [(335, 464), (512, 441), (689, 418)],
            [(312, 264), (489, 241), (689, 241)]]),
    5: (5, [[(305, 666), (455, 648), (605, 666), (737, 648)], [(287, 534), (419, 498), (569, 534), (719, 498)],
            [(305, 384), (455, 348), (605, 384), (737, 348)], [(287, 234), (419, 216), (569, 234), (719, 216)]]),
}
PIECES = {1: 2, 2: 4, 3: 6, 4: 9, 5: 16}


def puzzle_picture():
    """The picture the pieces are cut from: Paruk fishing by the river, in screen units."""
    return _puzzle_picture(output_scale())


@functools.lru_cache(maxsize=None)
def _puzzle_picture(scale):
    """The puzzle picture drawn at the output scale `scale` (kept once for each)."""
    c = Canvas(0, 0, 1024, 768)
    x, y, w, h = PIC
    c.rect(x, y, w, h, HILL)
    # a flat sky: a gradient would break into bands in the pieces' palettes
    c.rect(x, y + h * 0.45, w, h * 0.55, (150, 206, 244))
    kit.sun(c, x + w - 80, y + h - 80, 40)
    c.cloud(x + 150, y + h - 70, 160, 60, seed=1)
    c.hill(x + 150, y + h * 0.55, 500, HILL_FAR)
    c.hill(x + 450, y + h * 0.5, 500, HILL)
    c.rect(x, y, w, h * 0.36, GRASS)
    c.rect(x, y + h * 0.12, w, h * 0.16, WATER)
    fitted(c, animals.elephant, x + w * 0.8, y + h * 0.42, h=100)
    # Paruk on the bank, as on the first page, with the fish on his line
    px, py = x + w * 0.2, y + h * 0.36 + 20
    p = cast.PARUK
    cast.lap(c, p, px, py, 120, 24)
    cast.shirt(c, p, px - 34, py + 6, 68, 84, r=22)
    cast.bust(c, p, px, py + 90, py + 124, 30, mood="happy", look=1)
    cast.hat(c, px, py + 146, 96, 40)
    cast.arm(c, p, (px + 26, py + 70), (px + 80, py + 78), width=20)
    c.line([(px + 80, py + 74), (x + w * 0.55, y + h * 0.62)], WOOD, 6)
    c.line([(x + w * 0.55, y + h * 0.62), (x + w * 0.58, y + h * 0.24)], (90, 90, 90), 2)
    cast.fish(c, x + w * 0.55, y + h * 0.2, 80, angle=-10)
    fitted(c, things.blossom, x + w * 0.9, y + h * 0.08, h=40)
    img = c.image()
    k = output_scale()
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rectangle([x * k, (768 - y - h) * k, (x + w) * k - 1, (768 - y) * k - 1], fill=255)
    out_img = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out_img.paste(img, (0, 0), mask)
    return out_img


def piece_masks(level):
    return _piece_masks(level, output_scale())


@functools.lru_cache(maxsize=None)
def _piece_masks(level, scale):
    """One mask per piece (screen-sized); together they tile the picture exactly.

    Rows are separated by horizontal lines midway between the rows' targets,
    pieces in a row by vertical lines midway between neighbours; every inner
    edge carries a round tab that belongs to one side and is cut from the other.
    The masks are shared by every caller: read them, never draw on them.
    """
    _, rows = LEVELS[level]
    x0, y0, w, h = PIC
    top = y0 + h
    row_y = [sum(p[1] for p in r) / len(r) for r in rows]
    bounds = [top] + [(row_y[i] + row_y[i + 1]) / 2 for i in range(len(rows) - 1)] + [y0]
    cells = []
    for ri, r in enumerate(rows):
        xs = [x0] + [(r[i][0] + r[i + 1][0]) / 2 for i in range(len(r) - 1)] + [x0 + w]
        for ci in range(len(r)):
            cells.append((xs[ci], bounds[ri + 1], xs[ci + 1], bounds[ri]))
    k = output_scale()
    S = lambda X, Y: (X * k, (768 - Y) * k)
    masks = []
    for (a, b, cc, d) in cells:
        m = Image.new("L", (1024 * k, 768 * k), 0)
        ImageDraw.Draw(m).rectangle([a * k, (768 - d) * k, cc * k - 1, (768 - b) * k - 1], fill=255)
        masks.append(m)
    tab = 16
    for i, (a, b, cc, d) in enumerate(cells):
        for j, (a2, b2, c2, d2) in enumerate(cells):
            if j <= i:
                continue
            # vertical neighbour edge (same row)
            if abs(cc - a2) < 0.5 and min(d, d2) - max(b, b2) > 3 * tab:
                ex, ey = cc, (max(b, b2) + min(d, d2)) / 2
                owner, other = (i, j) if (i + j) % 2 == 0 else (j, i)
                sign = 1 if owner == i else -1
                _tab(masks, owner, other, S(ex + sign * tab * 0.7, ey), tab * k)
            # horizontal neighbour edge (rows above and below)
            if abs(b - d2) < 0.5 and min(cc, c2) - max(a, a2) > 3 * tab:
                ex, ey = (max(a, a2) + min(cc, c2)) / 2, b
                owner, other = (i, j) if (i + j) % 2 == 1 else (j, i)
                sign = -1 if owner == i else 1
                _tab(masks, owner, other, S(ex, ey + sign * tab * 0.7), tab * k)
    return masks


def _tab(masks, owner, other, centre, r):
    x, y = centre
    for k, val in ((owner, 255), (other, 0)):
        ImageDraw.Draw(masks[k]).ellipse([x - r, y - r, x + r, y + r], fill=val)


def _targets(level):
    return [p for row in LEVELS[level][1] for p in row]


def _piece_image(level, p):
    pic = puzzle_picture()
    m = piece_masks(level)[p]
    tx, ty = _targets(level)[p]
    with scaled_output(1):
        bb = piece_masks(level)[p].getbbox()  # in design units: the 2x piece is exactly twice the 1x
    # the piece is centred on its target, so it must reach its farthest edge on both sides
    half_w = max(tx - bb[0], bb[2] - tx) + 3
    half_h = max((768 - ty) - bb[1], bb[3] - (768 - ty)) + 3
    k = output_scale()
    size = (1024 * k, 768 * k)
    piece = Image.new("RGBA", size, (0, 0, 0, 0))
    piece.paste(pic, (0, 0), m)
    # A dark rim with a light line inside it, all round the piece and its knobs,
    # so that a knob reads as part of its piece on any background.
    inner = m.filter(ImageFilter.MinFilter(4 * k + 1))
    rim = Image.new("RGBA", size, (110, 80, 150, 255))
    rim.putalpha(ImageChops.subtract(m, inner))
    piece.alpha_composite(rim)
    light = Image.new("RGBA", size, (255, 255, 255, 200))
    light.putalpha(ImageChops.multiply(inner.filter(ImageFilter.FIND_EDGES), inner).point(lambda v: v * 200 // 255))
    piece.alpha_composite(light)
    box = (int(tx - half_w), int(768 - ty - half_h), int(tx + half_w), int(768 - ty + half_h))
    return piece.crop(tuple(v * k for v in box))


for _lvl, _n in PIECES.items():
    asset(*["gfx/SceneGame03/Puzzle%d/%d.png" % (_lvl, i) for i in range(1, _n + 1)])(
        lambda name, lvl=_lvl: png_bytes(_piece_image(lvl, int(name.rsplit("/", 1)[1][:-4]) - 1)))


@asset(*["gfx/SceneGame03/Panel%d.png" % n for n in PIECES.values()])
def outline_panel(name):
    n = int(name[len("gfx/SceneGame03/Panel"):-4])
    level = {v: k for k, v in PIECES.items()}[n]
    pic = puzzle_picture()
    # the picture faded towards white, faint but whole, as a guide to where each piece goes
    faded = Image.blend(Image.new("RGBA", pic.size, (255, 255, 255, 255)), pic.convert("RGB").convert("RGBA"), 0.4)
    faded.putalpha(pic.getchannel("A"))
    x, y, w, h = PIC
    k = output_scale()
    size = (1024 * k, 768 * k)
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(canvas).rectangle([x * k, (768 - y - h) * k, (x + w) * k - 1, (768 - y) * k - 1],
                                     fill=(255, 255, 255, 255))
    canvas.alpha_composite(faded)
    lines = Image.new("L", size, 0)
    for m in piece_masks(level):
        lines = ImageChops.lighter(lines, m.filter(ImageFilter.FIND_EDGES))
    if k > 1:
        lines = lines.filter(ImageFilter.MaxFilter(2 * k - 1))  # as thick on screen as at 1x
    ink = Image.new("RGBA", size, (150, 120, 200, 255))
    ink.putalpha(lines)
    canvas.alpha_composite(ink)
    pw, ph = 620, 520
    box = (512 - pw // 2, 768 - 441 - ph // 2, 512 + pw // 2, 768 - 441 + ph // 2)
    return png_bytes(canvas.crop(tuple(v * k for v in box)))


@asset("gfx/SceneGame03/PanelPlay.png")
def panel_play(name):
    w, h = 680, 580
    c = small(w, h)
    c.rrect(4, 4, w - 8, h - 8, 40, (200, 140, 90), outline=(150, 100, 60), width=6)
    c.rrect(26, 26, w - 52, h - 52, 24, (255, 245, 225))
    return out(c, w, h)


@asset("gfx/SceneGame03/PanelButtonPuzzle.png")
def panel_button_puzzle(name):
    return out(panel(130, 560, (255, 250, 235, 230), (150, 120, 210), radius=40), 130, 560)


@asset("gfx/SceneGame03/ButtonPilihJumlahPuzzle.png")
def button_pilih(name):
    # turns by -90 degrees when the column opens: the arrow then points down
    def icon(c, x, y, r):
        fitted(c, icons.puzzle_piece, x - r * 0.12, y, w=r * 0.95, h=r * 0.95)
        c.poly([(x + r * 0.5, y - r * 0.2), (x + r * 0.85, y), (x + r * 0.5, y + r * 0.2)], WHITE)
    return out(round_button(100, (150, 120, 210), draw_icon=icon), 100, 100)


@asset(*["gfx/SceneGame03/ButtonPuzzle%02d.png" % n for n in PIECES.values()])
def button_puzzle(name):
    n = int(name[-6:-4])
    color = {2: (100, 190, 110), 4: (90, 170, 230), 6: (250, 170, 60), 9: (240, 120, 80), 16: (230, 90, 130)}[n]
    return out(round_button(96, color, draw_icon=lambda c, x, y, r: c.text(str(n), x, y + 2, r * 0.95, fill=WHITE,
                                                                            path=ROUND_FONT, stroke=3,
                                                                            stroke_fill=darker(color, 0.6))), 96, 96)


@asset("gfx/SceneGame03/Help.png")
def help_hand(name):
    # Shown left of and below the button that opens the choice of pieces (up and
    # to the right of it), so the hand points up to the right, at that button.
    c = small(130, 150)
    c.rrect(4, 10, 96, 40, 14, (255, 250, 235), outline=(150, 120, 210), width=3)
    c.text("Pick!", 52, 30, 26, fill=(150, 120, 210), path=ROUND_FONT)
    fitted(c, icons.hand, 84, 100, w=88, h=92, rot=-45)
    return out(c, 130, 150)


# ---------------------------------------------------------------- catching game

@asset("gfx/SceneGame04/Background.png")
def background_catch(name):
    c = Canvas(0, 0, 1024, 768)
    # no sun: the top left corner is the home button's
    kit.meadow(c, seed=11, horizon=300, clouds=True, flowers_from=120)
    drops = (172, 342, 512, 682, 852)            # apple trees above the five drop points
    for x in drops:                              # trunks standing at the meadow's far edge
        c.ellipse(x, 282, 42, 10, darker(GRASS, 0.85))
        c.poly([(x - 20, 280), (x + 20, 280), (x + 14, 640), (x - 14, 640)], WOOD, outline=WOOD_DARK, width=3)
        for s in (-1, 1):
            c.line([(x, 560), (x + s * 52, 618)], WOOD_DARK, 14)
            c.line([(x, 560), (x + s * 52, 618)], WOOD, 9)
    crown = [(0, 690, 95), (-60, 650, 60), (60, 650, 60)]
    for grow, color in ((4, darker(GREEN, 0.7)), (0, None)):   # one outline round the whole canopy
        for x in drops:
            for dx, y, r in crown:
                c.circle(x + dx, y, r + grow, color or (darker(GREEN, 0.9) if dx == 0 else GREEN))
    # the strip the basket runs along, worn into the grass with soft edges
    path = [(x, 86 + 6 * math.sin(x / 80)) for x in range(-20, 1045, 20)]
    c.poly([(-20, -10)] + path + [(1044, -10)], (150, 200, 100))
    return out(c, 1024, 768, opaque=True)


@asset("gfx/SceneGame04/ApelUtuh.png")
def apel(name):
    c = small(64, 64)
    fitted(c, things.apple, 32, 32, w=60, h=60)
    return out(c, 64, 64)


@asset("gfx/SceneGame04/Keranjang.png")
def keranjang(name):
    # 280 x 120: the catch zone (80 in from each side, 72 off the top) is 120 x 48,
    # wider than an apple.
    w, h = 280, 120
    c = small(w, h)
    c.poly([(14, 96), (266, 96), (236, 8), (44, 8)], (210, 150, 80), outline=(150, 100, 50), width=4)
    for k in range(1, 6):
        c.line([(14 + k * 42, 96), (44 + k * 32, 8)], (170, 115, 60), 4)
    for y in (36, 66):
        c.line([(24, y), (256, y)], (170, 115, 60), 4)
    c.rrect(6, 90, 268, 22, 10, (180, 120, 60), outline=(150, 100, 50), width=3)
    return out(c, w, h)


def arrow_button(left):
    def icon(c, x, y, r):
        s = -1 if left else 1
        c.poly([(x + s * r * 0.55, y), (x - s * r * 0.35, y + r * 0.55), (x - s * r * 0.35, y - r * 0.55)], WHITE)
    return out(round_button(130, (90, 170, 230), draw_icon=icon), 130, 130)


@asset("gfx/SceneGame04/ButtonKanan.png")
def button_kanan(name):
    return arrow_button(False)


@asset("gfx/SceneGame04/ButtonKiri.png")
def button_kiri(name):
    return arrow_button(True)
