"""The book's web folder in headless Chromium, served from 127.0.0.1: the
splash and the menu appear, a tap on the story button opens its panel, a
page turn finds the next page's pictures decoded ahead, and a screen frozen
at a moment draws the picture the offscreen desktop renderer draws at that
moment.

    /usr/bin/python3 tests/web/test_web.py BUILD_WEB_DIR DESKTOP_PICTUREBOOK [TEST ...]
"""
import os
import subprocess
import sys
import unittest

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import HEIGHT, WIDTH, BookBrowser, NoChromium, find_node, wait_for  # noqa: E402

WEB_DIR = ""
DESKTOP = ""


class WebBookTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        try:
            cls.book = BookBrowser(WEB_DIR)
        except NoChromium as e:
            raise unittest.SkipTest(str(e))
        cls.page = cls.book.page
        cls.scratch = cls.book.scratch

    @classmethod
    def tearDownClass(cls):
        cls.book.close()

    def music_plays(self):
        return [e for e in self.book.trace() if e["type"] == "music" and e["action"] == "play"]

    def desktop_picture(self, start, at, extra=()):
        out = os.path.join(self.scratch, f"desktop-{start or 'splash'}-{at}-{len(extra)}.png")
        script = os.path.join(self.scratch, "script.txt")
        with open(script, "w") as f:
            f.write(f"{at} screenshot {out}\n")
        args = [DESKTOP, "--offscreen", "--script", script, "--until", str(at), *extra]
        if start:
            args += ["--start", start]
        subprocess.run(args, check=True, capture_output=True, timeout=120,
                       env={**os.environ, "XDG_DATA_HOME": self.scratch})
        return Image.open(out).convert("RGB")

    def test_the_splash_then_the_menu_appear(self):
        self.book.open()
        first = self.page.evaluate("window.bookFirstFrameAt")
        print(f"\nweb: first frame {first:.0f} ms after the page's start", file=sys.stderr)
        self.assertEqual(wait_for("the splash", lambda: self.book.scenes())[0], "SceneSplash")
        wait_for("the menu", lambda: "SceneMenu" in self.book.scenes(), timeout=60)
        # The theme the menu starts is decoded by the browser, and no sound failed.
        theme = "(function(){var s=BookAudio.sounds['/assets/sfx/theme.mp3'];return s&&s.buffer?s.buffer.duration:0})()"
        self.assertGreater(wait_for("the theme decoded", lambda: self.page.evaluate(theme), timeout=30), 1.0)
        failed = self.page.evaluate("Object.keys(BookAudio.sounds).filter(function(k){return BookAudio.sounds[k].failed})")
        self.assertEqual(failed, [])

    def test_the_music_switch_is_kept_in_the_pages_local_storage(self):
        self.book.open("?start=SceneMenu")
        self.page.evaluate("localStorage.removeItem('picturebook-settings')")
        self.book.wait_for_book_time(1.5)
        self.book.tap(960, 64)  # settings
        self.book.wait_for_book_time(self.book.book_time() + 1.5)
        self.book.tap(281, 360)  # music off
        stored = "localStorage.getItem('picturebook-settings') || ''"
        wait_for("MUSIC=false stored", lambda: "MUSIC=false" in self.page.evaluate(stored), timeout=30)

        self.book.open("?start=SceneMenu")
        self.book.wait_for_book_time(4)  # past the moment the theme would start
        self.assertEqual(self.music_plays(), [])
        self.page.evaluate("localStorage.removeItem('picturebook-settings')")

    def test_the_goodbye_screen_ends_the_book_on_its_last_screen(self):
        self.book.open("?start=SceneBye")
        wait_for("the book closed", lambda: self.book.state() == "closed", timeout=60)
        self.assertIn("picturebook host: showCloseAds()", self.book.console())
        host = [e["method"] for e in self.book.trace() if e["type"] == "host"]
        self.assertIn("showCloseAds", host)

    def test_a_tap_on_the_story_button_opens_its_panel(self):
        self.book.open("?start=SceneMenu")

        def story_panel_y():
            found = find_node(self.book.dump().get("scene", {}), lambda n: n.get("file") == "gfx/ButtonOtomatis.png")
            return found[1]["y"] if found else None

        wait_for("the menu's buttons", lambda: story_panel_y() is not None and self.book.dump().get("running") ==
                 "SceneMenu", timeout=30)
        self.assertAlmostEqual(story_panel_y(), 1152, delta=0.5)
        self.book.wait_for_book_time(1.5)  # the menu's buttons come in first
        self.book.tap(362, 270)
        wait_for("the story panel down", lambda: abs(story_panel_y() - 384) < 0.5, timeout=30)

    def test_the_narration_ducks_the_rest_as_the_desktop_mix_does(self):
        self.book.open("?start=SceneMenu")
        self.book.wait_for_book_time(1.5)
        self.book.tap(362, 270)  # story: the first touch also lets the sound start
        self.book.wait_for_book_time(3.0)
        self.book.tap(905, 437)  # automatic: page 1 reads from 0.5 s after it is built
        duck = "BookAudio.duck ? BookAudio.duck.gain.value : 1"
        wait_for("the voice sounding", lambda: self.page.evaluate("BookAudio.voiceOn"), timeout=30)
        # 10 dB down within the attack, the voice's own group straight to the master.
        wait_for("the rest 10 dB down", lambda: abs(self.page.evaluate(duck) - 10 ** (-10 / 20)) < 0.01, timeout=5)
        self.assertTrue(self.page.evaluate("BookAudio.buses[0] !== undefined"))
        wait_for("the level back after the line", lambda: self.page.evaluate(duck) > 0.99, timeout=30)

    def test_a_page_turns_first_frame_finds_the_next_pages_pictures_decoded(self):
        self.book.open("?start=SceneRead1")
        wait_for("page 1", lambda: self.book.dump().get("running") == "SceneRead1", timeout=60)
        # The page's own pictures and the next page's are decoded over its
        # first frames: wait until none is left.
        self.book.wait_for_book_time(1.0)
        wait_for("nothing left to decode", lambda: (self.book.frames() or [{}])[-1].get("decodes_queued") == 0,
                 timeout=60)
        self.book.tap(974, 50)  # next
        wait_for("page 2", lambda: self.book.dump().get("running") == "SceneRead2", timeout=60)
        first = [f for f in self.book.frames() if f["transition_begins"]]
        self.assertEqual(len(first), 1)
        self.assertEqual(first[0]["decodes_on_first_use"], 0, first[0])

    def test_a_frozen_moment_draws_what_the_desktop_draws(self):
        for start, at in ((None, 8.0), ("SceneRead3", 3.0)):
            with self.subTest(start=start, at=at):
                query = f"?at={at}" + (f"&start={start}" if start else "")
                self.book.open(query)
                # The GPU process may restart while the page starts: a lost
                # context is given back and the moment drawn again.
                wait_for("the frozen moment", lambda: self.book.state() == "frozen" and self.page.evaluate(
                    "document.body.dataset.gl") == "ready", timeout=120)
                web = self.book.screenshot()
                desktop = self.desktop_picture(start, at)
                self.assert_alike(web, desktop, f"desktop {start or 'menu'}", at)

    def open_frozen(self, query, scale):
        """The page opened at `query` on a screen of `scale` device pixels a CSS pixel, once frozen:
        the pictures it fetched (1x or 2x) and the bytes it uploaded."""
        self.emulate(scale)
        self.book.open(query)
        wait_for("the frozen moment", lambda: self.book.state() == "frozen" and self.page.evaluate(
            "document.body.dataset.gl") == "ready", timeout=120)
        uploaded = sum(f["upload_bytes"] for f in self.book.frames())
        return self.page.evaluate("document.body.dataset.pictures"), uploaded

    def emulate(self, scale):
        self.page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=scale,
                       mobile=False)

    def test_a_dense_screen_fetches_the_2x_pictures_and_draws_what_the_desktop_draws_at_its_size(self):
        try:
            pictures, dense_bytes = self.open_frozen("?at=3.0&start=SceneRead3", 2)
            self.assertEqual(pictures, "2x")
            web = self.book.screenshot()
            self.assertEqual(web.size, (2 * WIDTH, 2 * HEIGHT))
            self.assert_alike(web, self.desktop_picture("SceneRead3", 3.0, ("--size", "2048x1536")),
                              "desktop SceneRead3 at 2048x1536", 3.0)
        finally:
            self.emulate(1)
        # Where the screen is not dense the page never asks for them, and
        # uploads a quarter of the pixels (labels aside).
        pictures, plain_bytes = self.open_frozen("?at=3.0&start=SceneRead3", 1)
        self.assertEqual(pictures, "1x")
        self.assertGreater(dense_bytes, 3 * plain_bytes)
        fetched = self.page.evaluate("performance.getEntriesByType('resource').map(function(e){return e.name})"
                                     ".filter(function(n){return n.indexOf('picturebook-2x') >= 0}).length")
        self.assertEqual(fetched, 0)

    def test_a_lost_gl_context_comes_back_with_the_same_picture(self):
        self.book.open("?at=2.0&start=SceneRead5")
        ready = lambda: self.book.state() == "frozen" and self.page.evaluate("document.body.dataset.gl") == "ready"
        wait_for("the frozen moment", ready, timeout=120)
        before = self.book.screenshot()
        # The extension is only handed out while the context lives: keep it.
        self.page.evaluate("window.loser = document.getElementById('canvas').getContext('webgl')"
                           ".getExtension('WEBGL_lose_context'); window.loser.loseContext()")
        wait_for("the context lost", lambda: self.page.evaluate("document.body.dataset.gl") == "lost")
        self.page.evaluate("window.loser.restoreContext()")
        wait_for("the context back", ready)
        self.assert_alike(self.book.screenshot(), before, "itself after a context loss", 2.0)

    def assert_alike(self, web, other, name, at):
        """Pictures alike within a small tolerance: text is drawn by another
        rasteriser in the browser, everything else by the same GL code."""
        self.assertEqual(web.size, other.size)
        histogram = ImageChops.difference(web, other).convert("L").histogram()
        total = web.size[0] * web.size[1]
        mean = sum(i * n for i, n in enumerate(histogram)) / total
        far = sum(histogram[48:]) / total
        print(f"\nweb vs {name} at {at} s: mean difference {mean:.2f}, "
              f"{far * 100:.2f}% of pixels off by 48 or more", file=sys.stderr)
        keep = os.environ.get("PB_WEB_KEEP")
        if keep:
            web.save(os.path.join(keep, f"web-{name}-{os.getpid()}.png"))
            other.save(os.path.join(keep, f"other-{name}-{os.getpid()}.png"))
        self.assertLess(mean, 1.5, name)
        self.assertLess(far, 0.01, name)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: test_web.py BUILD_WEB_DIR DESKTOP_PICTUREBOOK")
    WEB_DIR, DESKTOP = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    for needed in ("index.html", "picturebook.js", "picturebook.wasm", "picturebook.data", "picturebook-2x.data",
                   "picturebook-2x.js"):
        if not os.path.exists(os.path.join(WEB_DIR, needed)):
            sys.exit(f"test_web.py: {WEB_DIR} has no {needed} (build it with tools/web.sh)")
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
