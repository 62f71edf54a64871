"""Pictures for people to look at: a contact sheet of all art and page layouts."""
import io
import os

from PIL import Image, ImageDraw

from . import core
from .draw import font, ROUND_FONT


def _load(name, fresh=False):
    """An art file: read from assets/, or built anew when `fresh`."""
    if fresh:
        return Image.open(io.BytesIO(core.build(name))).convert("RGBA")
    return Image.open(core.out_path(name)).convert("RGBA")


def contact_sheet(path, names=None, cell=150, cols=12):
    """Every PNG under assets/gfx in a labelled grid (on a checkerboard, so that
    transparent parts show)."""
    names = names or [n for n in core.names(variants=False) if n.endswith(".png")]
    rows = (len(names) + cols - 1) // cols
    label_h = 26
    sheet = Image.new("RGBA", (cols * cell, rows * (cell + label_h)), (255, 255, 255, 255))
    d = ImageDraw.Draw(sheet)
    f = font(ROUND_FONT, 11)
    checker = Image.new("RGBA", (cell - 6, cell - 6), (235, 235, 235, 255))
    cd = ImageDraw.Draw(checker)
    for y in range(0, cell, 12):
        for x in range(0, cell, 12):
            if (x // 12 + y // 12) % 2:
                cd.rectangle([x, y, x + 11, y + 11], fill=(205, 205, 205, 255))
    for i, n in enumerate(names):
        x, y = (i % cols) * cell, (i // cols) * (cell + label_h)
        sheet.alpha_composite(checker, (x + 3, y + 3))
        try:
            im = _load(n)
        except FileNotFoundError:
            d.text((x + 10, y + 60), "MISSING", fill=(255, 0, 0, 255), font=f)
            continue
        w, h = im.size
        s = min((cell - 10) / w, (cell - 10) / h, 1.0)
        im = im.resize((max(1, int(w * s)), max(1, int(h * s))), Image.Resampling.LANCZOS)
        sheet.alpha_composite(im, (x + (cell - im.width) // 2, y + (cell - im.height) // 2))
        short = n[4:].replace("SceneRead", "R").replace("SceneGame0", "G")
        d.text((x + 3, y + cell + 1), short[:26], fill=(0, 0, 0, 255), font=f)
        d.text((x + 3, y + cell + 13), "%dx%d" % (w, h), fill=(90, 90, 90, 255), font=f)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sheet.convert("RGB").save(path)
    return path


def place(screen, img, pos, anchor=(0.5, 0.5), rot=0, scale=(1.0, 1.0)):
    """Draw `img` on a 1024 x 768 screen image as the engine would place a sprite."""
    w, h = img.size
    sx, sy = scale
    if (sx, sy) != (1.0, 1.0):
        img = img.resize((max(1, int(w * sx)), max(1, int(h * sy))), Image.Resampling.BILINEAR)
        w, h = img.size
    ax, ay = anchor
    px, py = pos
    if rot:
        # Rotate about the anchor point: pad so that the anchor is the centre.
        cxp, cyp = ax * w, (1 - ay) * h
        half_w, half_h = max(cxp, w - cxp), max(cyp, h - cyp)
        big = Image.new("RGBA", (int(2 * half_w) + 1, int(2 * half_h) + 1), (0, 0, 0, 0))
        big.alpha_composite(img, (int(half_w - cxp), int(half_h - cyp)))
        img = big.rotate(-rot, resample=Image.Resampling.BICUBIC, expand=True)
        left, top = px - img.width / 2, (768 - py) - img.height / 2
    else:
        left, top = px - ax * w, (768 - py) - (1 - ay) * h
    _paste_clipped(screen, img, int(round(left)), int(round(top)))


def _paste_clipped(screen, img, left, top):
    x0, y0 = max(0, -left), max(0, -top)
    if x0 >= img.width or y0 >= img.height:
        return
    crop = img.crop((x0, y0, img.width, img.height))
    if left + x0 < screen.width and top + y0 < screen.height:
        screen.alpha_composite(crop, (left + x0, top + y0))


def compose_page(page, with_ui=True, rects=False, fresh=False):
    """Story page `page` as it looks once opened: its sprites at their places."""
    from .story import PAGES
    layout = PAGES[page]
    screen = Image.new("RGBA", (1024, 768), (0, 0, 0, 255))
    for s in layout.sprites:
        img = _load(s.image, fresh)
        if s.frame:
            x, y, w, h = s.frame
            img = img.crop((x, y, x + w, y + h))
        place(screen, img, s.pos, s.anchor, s.rot)
    if with_ui:
        five = layout.lines == 5
        panel = _load("gfx/PanelStory.png")
        place(screen, panel, (558, 694 if five else 704), scale=(1.0, 1.17 if five else 1.0))
        place(screen, _load("gfx/ButtonHome.png"), (47, 710))
        place(screen, _load("gfx/ButtonPrev.png"), (50, 50))
        place(screen, _load("gfx/ButtonNext.png"), (974, 50))
        by = 571 if five else 590
        place(screen, _load("gfx/ButtonVoice1.png"), (870, by))
        place(screen, _load("gfx/ButtonNaration2.png"), (970, by))
        _draw_lines(screen, page)
    if rects:
        d = ImageDraw.Draw(screen)
        for (x, y, w, h) in layout.rects:
            d.rectangle([x, 768 - y - h, x + w, 768 - y], outline=(255, 0, 0, 255), width=2)
    return screen


def _draw_lines(screen, page):
    from .voices import story_lines
    from .draw import font as _font
    f = _font("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 20)
    d = ImageDraw.Draw(screen)
    lines = story_lines()[page]
    ys = [747, 721, 695, 669, 643]
    for i, text in enumerate(lines[:5] if page != 9 else lines[:4]):
        d.text((558, 768 - ys[i]), text, font=f, fill=(255, 0, 0, 255) if i == 0 else (0, 0, 0, 255), anchor="mm")


def save_page(page, path, rects=True):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    compose_page(page, rects=rects).convert("RGB").save(path)
    return path


# Every pose of every character: story pages (with the prefix of the sprites
# that make up the figure there) and whole pictures (with their frame count).
CAST_POSES = [
    ("Paruk", [(1, "Paruk"), (2, "Paruk"), (3, "Paruk"), (4, "Paruk"), (7, "Paruk"), ("gfx/CharaA.png", 1)]),
    ("Paruk's wife", [(3, "CewekIkan"), (4, "Ibu"), (5, "Ibu"), (8, "IbuSamosir"), ("gfx/CharaC.png", 1)]),
    ("Samosir", [(4, "Samosir"), (5, "Samosir"), (6, "Samosir"), (7, "Samosir"), (8, "IbuSamosir")]),
    ("the village child", [(4, "AnakMewek")]),
    ("Lulo", [("gfx/SplashLulo.png", 1), ("gfx/TamatLulo.png", 2)]),
    ("Granny", [("gfx/TamatNenek.png", 2)]),
    ("the fish", [(1, "Ikan"), (2, "Ikan"), (6, "Ikan"), (9, "Ikan"), ("gfx/CharaB.png", 1)]),
]


def _figure(page, prefix, fresh):
    """The sprites of one figure on a story page, laid out as the page shows them, cut to their extent."""
    from .story import PAGES
    screen = Image.new("RGBA", (1024, 768), (0, 0, 0, 0))
    for s in PAGES[page].sprites:
        if os.path.basename(s.image).startswith(prefix):
            img = _load(s.image, fresh)
            if s.frame:
                x, y, w, h = s.frame
                img = img.crop((x, y, x + w, y + h))
            place(screen, img, s.pos, s.anchor, s.rot)
    box = screen.getchannel("A").getbbox()
    if box is None:
        raise ValueError("page %d has no sprite starting with %s" % (page, prefix))
    return screen.crop(box)


def _poses(entry, fresh):
    if isinstance(entry[0], int):
        page, prefix = entry
        return [("page %d" % page, _figure(page, prefix, fresh))]
    name, frames = entry
    img = _load(name, fresh)
    fw = img.width // frames
    return [(os.path.basename(name)[:-4] + ("" if frames == 1 else " %d" % (k + 1)),
             img.crop((k * fw, 0, (k + 1) * fw, img.height))) for k in range(frames)]


def _placed(page, prefixes, fresh):
    """A character as drawn on a page, cut to its extent: its sprites, or the page's own drawing of it."""
    if prefixes is not None:
        return _figure(page, prefixes, fresh)
    from . import story
    from .draw import Canvas
    c = Canvas(0, 0, 1024, 768)
    story.p9_samosir(c)
    img = c.image()
    return img.crop(img.getchannel("A").getbbox())


def _ruler(d, x, bottom, px_per_cm, tall_cm, f):
    """A vertical ruler standing at (x, bottom) on the sheet: a tick every 10 cm, a number every 50."""
    top_cm = int(tall_cm // 50 + 1) * 50
    d.line([(x, bottom), (x, bottom - top_cm * px_per_cm)], fill=(90, 80, 70, 255), width=2)
    for cm in range(0, top_cm + 1, 10):
        y = bottom - cm * px_per_cm
        w = 10 if cm % 50 == 0 else 5
        d.line([(x - w, y), (x, y)], fill=(90, 80, 70, 255), width=1)
        if cm % 50 == 0:
            d.text((x - 12, y), str(cm), fill=(90, 80, 70, 255), font=f, anchor="rm")
    y = bottom - tall_cm * px_per_cm
    d.line([(x + 2, y), (x + 60, y)], fill=(220, 80, 60, 255), width=1)


def scale_rows(fresh=False, shrink=0.5):
    """One row a character: the character on every page it is on, drawn at `shrink` times its size
    on that page, beside a ruler at that page's scale with a mark at the character's height."""
    from . import world
    rows = []
    for who in dict.fromkeys(w for w, _, _, _ in world.PLACES):
        cells = []
        for w, page, plane, prefixes in world.PLACES:
            if w == who:
                img = _placed(page, prefixes, fresh)
                img = img.resize((max(1, int(img.width * shrink)), max(1, int(img.height * shrink))),
                                 Image.Resampling.LANCZOS)
                cells.append(("page %d (%s)" % (page, plane), img, world.scale(page, plane) * shrink))
        rows.append((who, cells))
    return rows


def _row_height(who, cells):
    return max(max(img.height for _, img, _ in cells), max(int(_height_cm(who) * k) for _, _, k in cells)) + 50


def _row_width(cells):
    return sum(max(img.width, 60) + 90 for _, img, _ in cells)


def _draw_scale_rows(sheet, d, y0, rows, label_w, f, small_f):
    for who, cells in rows:
        height = _row_height(who, cells)
        d.text((10, y0 + height // 2), who + "\n(to scale)", fill=(60, 50, 40, 255), font=f, anchor="lm")
        x = label_w
        bottom = y0 + height - 24
        for label, img, k in cells:
            _ruler(d, x + 40, bottom, k, _height_cm(who), small_f)
            sheet.alpha_composite(img, (x + 50, bottom - img.height))
            d.text((x + 50, bottom + 4), label, fill=(90, 90, 90, 255), font=small_f, anchor="lt")
            x += max(img.width, 60) + 90
        y0 += height


def _height_cm(who):
    from . import world
    return world.HEIGHTS[who]


def cast_sheet(path, cell=240, fresh=False):
    """Every character in every pose, one row each, at one height so faces can be compared; then the
    scale rows: every character on every page to that page's scale, beside its ruler."""
    rows = [(who, [p for e in entries for p in _poses(e, fresh)]) for who, entries in CAST_POSES]
    label_w, label_h = 180, 22
    cols = max(len(poses) for _, poses in rows)
    scaled = scale_rows(fresh)
    scale_h = sum(_row_height(w, cells) for w, cells in scaled)
    scale_w = label_w + max(_row_width(cells) for _, cells in scaled)
    sheet = Image.new("RGBA", (max(label_w + cols * cell, scale_w), len(rows) * (cell + label_h) + scale_h),
                      (250, 248, 240, 255))
    d = ImageDraw.Draw(sheet)
    f, small_f = font(ROUND_FONT, 20), font(ROUND_FONT, 13)
    for r, (who, poses) in enumerate(rows):
        y = r * (cell + label_h)
        d.text((10, y + cell // 2), who, fill=(60, 50, 40, 255), font=f, anchor="lm")
        for k, (label, img) in enumerate(poses):
            s = min((cell - 12) / img.width, (cell - 12) / img.height)
            img = img.resize((max(1, int(img.width * s)), max(1, int(img.height * s))), Image.Resampling.LANCZOS)
            x = label_w + k * cell
            sheet.alpha_composite(img, (x + (cell - img.width) // 2, y + (cell - img.height) // 2))
            d.text((x + cell // 2, y + cell + 2), label, fill=(90, 90, 90, 255), font=small_f, anchor="mt")
    _draw_scale_rows(sheet, d, len(rows) * (cell + label_h), scaled, label_w, f, small_f)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sheet.convert("RGB").save(path)
    return path
