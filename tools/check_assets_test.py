#!/usr/bin/python3
"""Tests of tools/check_assets.py on a small fixture tree."""
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_assets  # noqa: E402


def write(root, rel, text=""):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class ScanTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.repo = self.tmp.name
        write(self.repo, "story/SceneRead1.cpp", '''
            auto bg = Sprite::create("gfx/SceneRead1/Background1Scene1.png");
            GlobalVar::playEffect("sfx/touch");              // no extension: .mp3 is added
            audio->playEffect("voice_id/1_1.mp3");
            snprintf(buf, sizeof buf, "gfx/PreviewScene%d.png", i + 1);
            std::string src = std::string("gfx/SceneGame03/Puzzle") + std::to_string(level) + "/";
            const char* dir = "gfx/";                        // a bare folder is not an asset
            const char* odd = "gfx/Thing%d.png";             // a pattern with no known range
        ''')
        write(self.repo, "games/notes.txt", '"gfx/NotCode.png"')   # only C++ sources count

    def tearDown(self):
        self.tmp.cleanup()

    def test_literals_patterns_and_prefixes(self):
        found, unknown = check_assets.scan_code(self.repo)
        self.assertIn("gfx/SceneRead1/Background1Scene1.png", found)
        self.assertIn("sfx/touch.mp3", found)
        self.assertIn("voice_id/1_1.mp3", found)
        self.assertEqual(sum(n.startswith("gfx/PreviewScene") for n in found), 9)
        self.assertIn("gfx/PreviewScene9.png", found)
        pieces = [n for n in found if n.startswith("gfx/SceneGame03/Puzzle")]
        self.assertEqual(len(pieces), 2 + 4 + 6 + 9 + 16)
        self.assertIn("gfx/SceneGame03/Puzzle5/16.png", pieces)
        self.assertNotIn("gfx/", found)
        self.assertNotIn("gfx/NotCode.png", found)
        self.assertEqual([u[0] for u in unknown], ["gfx/Thing%d.png"])

    def test_report_missing_and_unused(self):
        found, _ = check_assets.scan_code(self.repo)
        assets = os.path.join(self.repo, "assets")
        for n in found:
            if n != "sfx/touch.mp3":
                write(assets, n)
        write(assets, "gfx/Leftover.png")
        out = io.StringIO()
        status = check_assets.report(found, check_assets.asset_files(assets), out=out)
        self.assertEqual(status, 1)
        self.assertIn("missing: sfx/touch.mp3", out.getvalue())
        self.assertIn("unused:  gfx/Leftover.png", out.getvalue())
        write(assets, "sfx/touch.mp3")
        self.assertEqual(check_assets.report(found, check_assets.asset_files(assets), out=io.StringIO()), 0)

    def test_expanded_patterns(self):
        cases = {
            "gfx/SceneGame02/TebakKataHuruf%s.png": ("gfx/SceneGame02/TebakKataHurufA.png",
                                                    "gfx/SceneGame02/TebakKataHurufSetrip.png", 27),
            "sfx/true%d": ("sfx/true1", "sfx/true4", 4),
            "gfx/SceneGame03/ButtonPuzzle%02d.png": ("gfx/SceneGame03/ButtonPuzzle02.png",
                                                    "gfx/SceneGame03/ButtonPuzzle16.png", 5),
        }
        for pattern, (first, last, count) in cases.items():
            names = check_assets.expand(pattern)
            self.assertEqual((names[0], names[-1], len(names)), (first, last, count), pattern)

    def test_sizes_differing_from_the_table(self):
        def png(w, h):
            return b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + w.to_bytes(4, "big") + h.to_bytes(4, "big")
        assets = os.path.join(self.repo, "assets")
        os.makedirs(os.path.join(assets, "gfx"))
        for name, data in (("Same.png", png(90, 90)), ("Wider.png", png(91, 90)), ("Text.png", b"not a picture")):
            with open(os.path.join(assets, "gfx", name), "wb") as f:
                f.write(data)
        table = os.path.join(self.repo, "sizes.txt")
        write(self.repo, "sizes.txt", "# comment\ngfx/Same.png 90x90\ngfx/Wider.png 90x90\ngfx/Text.png 4x4\n"
                                      "gfx/Gone.png 8x8\n")
        out = io.StringIO()
        self.assertEqual(check_assets.check_sizes(check_assets.expected_sizes(table), assets, out=out), 1)
        text = out.getvalue()
        self.assertIn("gfx/Wider.png is 91x90, the screens expect 90x90", text)
        self.assertIn("gfx/Text.png is no PNG", text)
        self.assertNotIn("Same.png", text)
        self.assertNotIn("Gone.png", text)   # a missing file is the name check's to report
        write(self.repo, "sizes.txt", "gfx/Same.png 90 x 90\n")
        with self.assertRaises(SystemExit) as e:
            check_assets.expected_sizes(table)
        self.assertIn("sizes.txt:1", str(e.exception))

    def test_variants_twice_their_picture(self):
        def png(w, h):
            return b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + w.to_bytes(4, "big") + h.to_bytes(4, "big")
        assets = os.path.join(self.repo, "assets")
        for name, data in (("gfx/A/Good.png", png(10, 6)), ("gfx@2x/A/Good.png", png(20, 12)),
                           ("gfx/Half.png", png(10, 6)), ("gfx@2x/Half.png", png(10, 6)),
                           ("gfx/Alone.png", png(4, 4)), ("gfx@2x/Stale.png", png(8, 8))):
            os.makedirs(os.path.dirname(os.path.join(assets, name)), exist_ok=True)
            with open(os.path.join(assets, name), "wb") as f:
                f.write(data)
        sizes = {"gfx/A/Good.png": (10, 6), "gfx/Half.png": (10, 6), "gfx/Alone.png": (4, 4)}
        out = io.StringIO()
        self.assertEqual(check_assets.check_variants(sizes, assets, out=out), 1)
        text = out.getvalue()
        self.assertIn("gfx@2x/Half.png is 10x6, twice gfx/Half.png is 20x12", text)
        self.assertIn("missing: gfx@2x/Alone.png", text)
        self.assertIn("unused:  gfx@2x/Stale.png", text)
        self.assertNotIn("Good.png", text)
        # The variants are no files of their own to the name check.
        self.assertNotIn("gfx@2x/Stale.png", check_assets.asset_files(assets))

    def test_levels_of_a_too_loud_and_a_levelled_sound(self):
        from assetgen import audio
        tone = audio.sox_synth(1.0, ["sine", "440"], ["fade", "q", "0.01", "1.0", "0.1"])
        assets = os.path.join(self.repo, "assets")
        os.makedirs(os.path.join(assets, "sfx"))
        right = audio.levelled_mp3(tone, "sfx/touch.mp3")
        loud = audio.mp3(audio.gain(audio.levelled(tone, "effect"), 6))
        for name, data in (("sfx/touch.mp3", right), ("sfx/wrong.mp3", loud)):
            with open(os.path.join(assets, name), "wb") as f:
                f.write(data)
        out = io.StringIO()
        self.assertEqual(check_assets.check_levels(assets, out=out), 1)
        text = out.getvalue()
        self.assertIn("sfx/wrong.mp3 momentary loudness -13", text)
        self.assertNotIn("sfx/touch.mp3 ", text)
        os.unlink(os.path.join(assets, "sfx/wrong.mp3"))
        self.assertEqual(check_assets.check_levels(assets, out=io.StringIO()), 0)

    def test_expected_list_is_complete_in_assets(self):
        # The committed assets hold every name of the expected list.
        out = io.StringIO()
        expected = {n: [] for n in check_assets._expected_names()}
        self.assertEqual(check_assets.report(expected, check_assets.asset_files(), out=out), 0, out.getvalue())


if __name__ == "__main__":
    unittest.main()
