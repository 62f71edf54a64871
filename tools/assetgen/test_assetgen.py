#!/usr/bin/python3
"""Tests of the generator's geometry and file writing.

Run: /usr/bin/python3 -m unittest discover -s tools -p '*test*.py'
"""
import io
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from PIL import Image, ImageChops  # noqa: E402

from assetgen import core, games, voices  # noqa: E402
from assetgen.draw import Canvas  # noqa: E402
from assetgen.sheet import place  # noqa: E402


class SpriteGeometryTest(unittest.TestCase):
    def test_cut_sprite_shows_its_picture_where_it_was_drawn(self):
        # (position, anchor, rotation) as the pages use them
        for pos, anchor, rot in [((320, 210), (0.5, 0.5), 0), ((320, 210), (0.2, 0.8), 0),
                                 ((250, 333), (0.1, 0.4), 0), ((700, 250), (0.5, 0.5), 180),
                                 ((1836, 442), (0.5, 0.5), 0)]:
            c = Canvas(-100, -100, 2000, 900)
            c.rect(300, 200, 40, 20, (255, 0, 0))
            img = c.sprite(pos, anchor, rot=rot)
            screen = Image.new("RGBA", (1024, 768), (0, 0, 0, 0))
            place(screen, img, pos, anchor, rot)
            box = screen.getchannel("A").getbbox()
            # red block from x 300..340, y 200..220 (y up) -> image rows 548..568
            self.assertIsNotNone(box, (pos, anchor))
            for got, want in zip(box, (300, 548, 340, 568)):
                self.assertLessEqual(abs(got - want), 2, (pos, anchor, rot, box))


class PuzzleTest(unittest.TestCase):
    def test_pieces_tile_the_picture_without_overlap(self):
        x, y, w, h = games.PIC
        for level, n in games.PIECES.items():
            masks = games.piece_masks(level)
            self.assertEqual(len(masks), n)
            total = sum(sum(1 for v in m.getdata() if v) for m in masks)
            union = masks[0]
            for m in masks[1:]:
                union = ImageChops.lighter(union, m)
            covered = sum(1 for v in union.getdata() if v)
            self.assertEqual(covered, w * h, "level %d leaves gaps" % level)
            self.assertEqual(total, covered, "level %d pieces overlap" % level)

    def test_each_piece_is_centred_on_its_target(self):
        for level in games.PIECES:
            for p, (tx, ty) in enumerate(games._targets(level)):
                img = games._piece_image(level, p)
                screen = Image.new("RGBA", (1024, 768), (0, 0, 0, 0))
                place(screen, img, (tx, ty))
                mask = games.piece_masks(level)[p]
                diff = ImageChops.difference(screen.getchannel("A").point(lambda v: 255 if v > 127 else 0),
                                             mask)
                wrong = sum(1 for v in diff.getdata() if v)
                self.assertLess(wrong, 0.02 * sum(1 for v in mask.getdata() if v), (level, p))


def _parts(img):
    """Sizes of the connected opaque regions of `img`, largest first."""
    mask = img.getchannel("A").point(lambda v: 255 if v > 60 else 0)
    w, h = mask.size
    px = mask.load()
    seen = set()
    sizes = []
    for y0 in range(h):
        for x0 in range(w):
            if px[x0, y0] and (x0, y0) not in seen:
                stack, n = [(x0, y0)], 0
                seen.add((x0, y0))
                while stack:
                    x, y = stack.pop()
                    n += 1
                    for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                        if 0 <= q[0] < w and 0 <= q[1] < h and px[q] and q not in seen:
                            seen.add(q)
                            stack.append(q)
                sizes.append(n)
    return sorted(sizes, reverse=True)


class CastTest(unittest.TestCase):
    def test_every_figure_on_the_pages_is_in_one_piece(self):
        # A head, hand or leg drawn apart from its body shows as a second region.
        from assetgen import load_all, sheet
        load_all()
        for who, entries in sheet.CAST_POSES:
            for entry in entries:
                if not isinstance(entry[0], int):
                    continue
                parts = _parts(sheet._figure(entry[0], entry[1], fresh=True))
                self.assertLess(sum(parts[1:]), 0.01 * parts[0], (who, entry, parts[:5]))


class FigureTest(unittest.TestCase):
    def test_a_fitted_figure_keeps_to_its_box_and_inside_the_picture(self):
        from assetgen.pen import figure, fitted

        def block(c, cx, cy, h):        # a model 100 units high and 200 wide
            figure(c, cx, cy, h).poly([(-100, -50), (100, -50), (100, 50), (-100, 50)], (200, 40, 40), line=False)

        # (box centre, w, h) -> the drawn extent (left, bottom, right, top) on a 0..200 x 0..100 canvas
        for (cx, cy), w, h, want in [
                ((100, 50), 100, 100, (50, 25, 150, 75)),     # as wide as the box allows
                ((100, 50), None, 40, (60, 30, 140, 70)),     # as high as asked
                ((180, 50), 100, None, (130, 33, 198, 67)),   # the box crosses the right edge: cut and moved in
                ((150, 50), None, 80, (102, 26, 198, 74)),    # an open width stays centred, limited by the edge
        ]:
            c = Canvas(0, 0, 200, 100)
            fitted(c, block, cx, cy, w, h)
            x0, top, x1, bottom = c.image().getchannel("A").getbbox()
            got = (x0, 100 - bottom, x1, 100 - top)
            for g, e in zip(got, want):
                self.assertLessEqual(abs(g - e), 1.5, ((cx, cy), w, h, got))

    def test_every_animal_and_thing_is_one_shape(self):
        # A part drawn apart from its figure (an eye stalk, a wing, a stem) shows as a second region.
        from assetgen import animals, things
        models = [(animals, n, {}) for n in ("elephant", "goat", "otter", "beetle", "bird", "hen", "monkey",
                                               "snail", "frog", "cow", "wolf", "fly", "rabbit", "orangutan",
                                               "deer", "squirrel", "dragonfly", "fish")]
        models += [(animals, "caterpillar", {"frame": 1}), (animals, "bird", {"wings": True})]
        models += [(things, n, {}) for n in ("coin", "apple", "bone", "drumstick", "rice_bowl", "tiffin",
                                              "tulip", "blossom", "sunflower", "hibiscus", "lotus", "hut")]
        for module, name, options in models:
            c = Canvas(-100, -100, 100, 100)
            getattr(module, name)(c, 0, 0, 120, **options)
            parts = _parts(c.image())
            self.assertLess(sum(parts[1:]), 0.01 * parts[0], (name, options, parts[:5]))


class WorldScaleTest(unittest.TestCase):
    def test_each_figure_is_its_world_height_times_its_page_scale(self):
        # Measured from the drawn alpha of the figure's sprites laid out as the page shows them.
        from assetgen import load_all, sheet, world
        load_all()
        for page, prefix, who, plane in world.FIGURES:
            drawn = sheet._figure(page, prefix, fresh=True).height
            want = world.tall(page, plane, who)
            self.assertLessEqual(abs(drawn - want), 2.5, (page, prefix, who, drawn, want))

    def test_children_are_smaller_than_the_adults_of_their_page(self):
        from assetgen import world
        adults, children = {"Paruk", "wife"}, {"Samosir", "village child"}
        for page in world.DEPTH:
            rows = [(who, world.tall(page, plane, who)) for who, p, plane, _ in world.PLACES if p == page]
            for a, ha in rows:
                for k, hk in rows:
                    if a in adults and k in children:
                        self.assertLess(hk, ha, (page, a, k))


class FloodTest(unittest.TestCase):
    def test_the_water_stays_below_the_sky_while_it_rises_and_rocks(self):
        from assetgen import story
        air = Image.open(io.BytesIO(core.build(story.G(9, "Air")))).convert("RGBA")
        # the water picture's highest drawn pixel above its centre, in design units
        top_row = air.getchannel("A").getbbox()[1]
        above_centre = air.height / 2 - top_row
        lowest_sky = None
        for name in core.names():
            if not name.startswith("gfx/SceneRead9/") or not ("Burung" in name or "Awan" in name):
                continue
            spr = next(s for s in story.PAGES[9].sprites if s.image == name)
            img = Image.open(io.BytesIO(core.build(name))).convert("RGBA")
            bottom_row = img.getchannel("A").getbbox()[3]
            bottom = spr.pos[1] - img.height / 2 + (img.height - bottom_row)
            lowest_sky = bottom if lowest_sky is None else min(lowest_sky, bottom)
        # every tenth of a second through the rise and three rockings after it
        rise = sum(secs for _, secs in story.P9_RISE)
        highest = max(story.p9_water_centre(t / 10) for t in range(int((rise + 12) * 10)))
        self.assertAlmostEqual(highest, story.P9_WATER_REST[1], delta=0.5)
        self.assertLess(highest + above_centre, lowest_sky - 2, (highest, above_centre, lowest_sky))

    def test_samosir_stands_whole_on_the_hill_above_the_water(self):
        from assetgen import story, world
        c = Canvas(0, 0, 1024, 768)
        story.p9_samosir(c)
        x0, top, x1, bottom = c.image().getchannel("A").getbbox()
        self.assertLessEqual(abs((bottom - top) - world.tall(9, "hill", "Samosir")), 2.5)
        self.assertLessEqual(abs((768 - bottom) - story.P9_HILL[1]), 2)
        self.assertLess(768 - top, 520)                 # the top edge of the picture he is drawn in
        self.assertGreater(story.P9_HILL[1] - 20, story.p9_water_surface(60))   # 60 s: at the top of a rocking


class PngTest(unittest.TestCase):
    def test_png_modes_and_repeatability(self):
        solid = Image.new("RGBA", (64, 32), (10, 200, 30, 255))
        glass = Image.new("RGBA", (64, 32), (10, 200, 30, 120))
        cut = Image.new("RGBA", (64, 32), (0, 0, 0, 0))
        cut.paste((200, 20, 20, 255), (0, 0, 32, 32))
        for img, opaque, mode, alpha in [(solid, True, "P", None), (glass, False, "RGBA", 120),
                                         (cut, False, "P", 0)]:
            data = core.png_bytes(img, opaque=opaque)
            self.assertEqual(data, core.png_bytes(img, opaque=opaque))
            back = Image.open(io.BytesIO(data))
            self.assertEqual(back.mode, mode)
            self.assertNotIn(b"tIME", data)
            if alpha is not None:
                self.assertEqual(back.convert("RGBA").getpixel((63, 0))[3], alpha)
            else:
                self.assertNotIn("transparency", back.info)


class StoryTextTest(unittest.TestCase):
    def test_table_parses_and_every_voice_has_a_step(self):
        rows = voices.read_story_text()
        files = [f for _, _, f, _ in rows]
        self.assertEqual(len(files), 49)
        self.assertEqual(sorted(files), sorted(voices.slots()))
        # A voice's time is the wait of the step after it on its page.
        self.assertEqual(voices.slots()["voice_id/1_1.mp3"], 5.5)
        self.assertEqual(voices.slots()["voice_id/9_6add.mp3"], 5.4)
        self.assertEqual(len(voices.story_lines()[9]), 7)
        self.assertEqual(len(voices.story_lines()[3]), 5)
        self.assertTrue(all(len(t) <= voices.MAX_LABEL_CHARS for ls in voices.story_lines().values() for t in ls))

    def test_escapes_in_the_table(self):
        import tempfile
        with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
            f.write('{4, 4, 0.5, 0.5, "voice_id/4_4.mp3", "She said \\"hello\\" to him,"},\n'
                    '{4, 0, 2.5, 3.0},\n')
        try:
            self.assertEqual(voices.read_story_text(f.name),
                             [(4, 4, "voice_id/4_4.mp3", 'She said "hello" to him,')])
            self.assertEqual(voices.slots(f.name), {"voice_id/4_4.mp3": 2.5})
        finally:
            os.unlink(f.name)


if __name__ == "__main__":
    unittest.main()
