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

from assetgen import core, games, levels, voices  # noqa: E402
from assetgen.loudness import Loudness  # noqa: E402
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


class FontTest(unittest.TestCase):
    def setUp(self):
        from assetgen import fonts
        self.book_fonts = {path for path, _ in fonts.FONTS.values()}

    def test_buttons_panels_and_games_open_only_the_books_fonts(self):
        # Every icon is drawn: building the pictures of the screens around the story
        # (all but the page thumbnails, which are the story pages) opens no other font.
        from unittest import mock
        from PIL import ImageFont
        from assetgen import draw, load_all
        load_all()
        opened = set()
        real_init = ImageFont.FreeTypeFont.__init__

        def recording_init(font_self, font=None, *args, **kwargs):
            opened.add(font)
            real_init(font_self, font, *args, **kwargs)

        draw.font.cache_clear()
        names = [n for n in core.names() if core._BUILDERS[n].__module__ in ("assetgen.ui", "assetgen.games")
                 and n.endswith(".png") and "PreviewScene" not in n]
        self.assertGreater(len(names), 100)
        with mock.patch.object(ImageFont.FreeTypeFont, "__init__", recording_init):
            for n in names:
                core.build(n)
        draw.font.cache_clear()
        self.assertTrue(opened)
        self.assertLessEqual(opened, self.book_fonts)

    def test_no_module_draws_colour_emoji(self):
        # The pages are drawn by models too; no module keeps a way back to emoji glyphs.
        here = os.path.dirname(os.path.abspath(__file__))
        for module in sorted(os.listdir(here)):
            if module.endswith(".py") and module != os.path.basename(__file__):
                with open(os.path.join(here, module), encoding="utf-8") as f:
                    text = f.read()
                for sign in ("NotoColorEmoji", "embedded_color"):
                    self.assertNotIn(sign, text, module)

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


class ScaleVariantTest(unittest.TestCase):
    # One picture of each way the builders make theirs: a drawn button, a page's sprite cut at its
    # pinned size, a frame strip, a sticker's rim, a jigsaw piece cut from a mask, a page's thumbnail.
    NAMES = ["gfx/ButtonHome.png", "gfx/SceneRead7/GubugScene7.png", "gfx/SceneRead7/Burung10Scene7.png",
             "gfx/SceneGame01/Stiker3.png", "gfx/SceneGame03/Puzzle2/3.png", "gfx/PreviewScene2.png"]

    def test_twice_the_size_the_same_picture_and_byte_stable(self):
        from assetgen import load_all, variants
        load_all()
        for name in self.NAMES:
            variant = core.variant_name(name)
            self.assertEqual(core.base_name(variant), name)
            data = core.build(variant)
            self.assertEqual(data, core.build(variant), variant)
            big = Image.open(io.BytesIO(data))
            small = Image.open(io.BytesIO(core.build(name)))
            self.assertEqual(big.size, (2 * small.width, 2 * small.height), variant)
            # Reduced to 1x it is the 1x picture, up to the finer drawing: a part drawn in raw
            # pixels at the wrong scale or place differs by far more.
            self.assertLess(variants.unlikeness(big, small), variants.MAX_DIFFERENCE, variant)
        self.assertEqual(core.output_scale(), 1)


class VariantCheckTest(unittest.TestCase):
    def test_a_variant_drawn_in_1x_pixels_or_of_another_size_is_named(self):
        import tempfile
        from unittest import mock
        from assetgen import variants
        picture = Image.new("RGBA", (40, 30), (0, 0, 0, 0))
        picture.paste((200, 60, 40, 255), (10, 5, 30, 25))
        # The same drawing at 2x; a mask or crop left in 1x pixels (the block at 1x coordinates
        # on the 2x picture); a variant not twice the size.
        good = picture.resize((80, 60), Image.Resampling.NEAREST)
        misplaced = Image.new("RGBA", (80, 60), (0, 0, 0, 0))
        misplaced.paste((200, 60, 40, 255), (10, 5, 50, 45))
        with tempfile.TemporaryDirectory() as tmp, mock.patch.object(core, "ASSETS_DIR", tmp):
            for name, variant in (("gfx/Good.png", good), ("gfx/Misplaced.png", misplaced),
                                  ("gfx/Odd.png", good.resize((81, 60)))):
                for path, img in ((name, picture), (core.variant_name(name), variant)):
                    os.makedirs(os.path.dirname(core.out_path(path)), exist_ok=True)
                    img.save(core.out_path(path))
            out = io.StringIO()
            names = ["gfx/Good.png", "gfx/Misplaced.png", "gfx/Odd.png"]
            self.assertEqual(variants.check_all(out=out, names=names), 1)
            self.assertEqual(variants.check_all(out=out, names=["gfx/Good.png"]), 0)
        said = out.getvalue()
        self.assertIn("2x variant of gfx/Misplaced.png differs", said)
        self.assertIn("2x variant of gfx/Odd.png is not twice its size", said)
        self.assertNotIn("Good.png", said)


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


class LevelsTest(unittest.TestCase):
    def test_every_sound_has_a_class_and_the_narrator_speaks_narration(self):
        from assetgen import load_all, sound
        load_all()
        for name in core.names():
            if name.startswith(("sfx/", "voice_id/")):
                self.assertIn(levels.class_of(name), levels.TARGETS, name)
        for name, (_, voice) in sound.SPOKEN.items():
            self.assertEqual(levels.class_of(name) == "narration", voice is sound.NARRATOR, name)

    def test_what_misses_its_level(self):
        # (name, integrated, true peak, momentary, short-term) -> the words of each problem found
        cases = [
            ("voice_id/1_1.mp3", (-16.3, -2.5, -12, -15), []),
            ("voice_id/1_1.mp3", (-18.0, -1.7, -12, -15), []),                    # held by its peak
            ("voice_id/1_1.mp3", (-18.0, -6.0, -12, -15), ["under the narration target"]),
            ("voice_id/1_1.mp3", (-16.0, -1.2, -12, -15), ["true peak -1.2"]),
            ("sfx/touch.mp3", (-22.0, -6.0, -14.0, -20), ["momentary loudness -14.0 LUFS is above"]),
            ("sfx/s05Ibu.mp3", (-20.5, -4.0, -15, -16.5), ["short-term loudness -16.5"]),
            ("sfx/bsDesa.mp3", (-22.6, -9.0, -20, -21), ["above the ambience target", "short-term"]),
        ]
        for name, values, wants in cases:
            found = levels.problems(name, Loudness(*values))
            self.assertEqual(len(found), len(wants), (name, values, found))
            for got, want in zip(found, wants):
                self.assertIn(want, got)


class NarratorTest(unittest.TestCase):
    def test_lines_whose_sentence_goes_on(self):
        for words, count, going_on in [("His mother often asked him", 5, True),
                                       ("Because they spoiled him too much,", 6, False),
                                       ("and shouted, 'You are a child of a fish!'", 9, False),
                                       ("Paruk couldn't save his life.", 5, False)]:
            self.assertEqual((voices.word_count(words), voices.goes_on(words)), (count, going_on), words)


if __name__ == "__main__":
    unittest.main()
