"""The book's web folder in headless Chromium, served from 127.0.0.1: the
splash and the menu appear, a tap on the story button opens its panel, and a
screen frozen at a moment draws the picture the offscreen desktop renderer
draws at that moment.

    /usr/bin/python3 tests/web/test_web.py BUILD_WEB_DIR DESKTOP_PICTUREBOOK [TEST ...]
"""
import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import DevTools  # noqa: E402

WEB_DIR = ""
DESKTOP = ""
WIDTH, HEIGHT = 1024, 768


def wait_for(what, check, timeout=30.0, every=0.1):
    end = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(every)


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def find_node(node, predicate, parent=None):
    if predicate(node):
        return node, parent
    for child in node.get("children", []):
        found = find_node(child, predicate, node)
        if found:
            return found
    return None


class WebBookTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="pb-web-")
        handler = functools.partial(Quiet, directory=WEB_DIR)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/index.html"

        profile = os.path.join(cls.scratch, "profile")
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        if not chromium:
            raise unittest.SkipTest("no chromium on PATH")
        args = [chromium, "--headless=new", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-quic", "--no-default-browser-check", "--mute-audio",
                "--autoplay-policy=no-user-gesture-required", "--hide-scrollbars",
                f"--window-size={WIDTH},{HEIGHT}", f"--user-data-dir={profile}",
                "--remote-debugging-port=0", "--remote-allow-origins=*", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        cls.browser = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        def read_port():
            if not os.path.exists(port_file):
                return None
            with open(port_file) as f:
                words = f.read().split()
            return words[0] if words else None

        port = wait_for("chromium's DevTools port", read_port)
        pages = wait_for("a page target", lambda: [t for t in json.load(
            urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list")) if t["type"] == "page"])
        cls.page = DevTools(pages[0]["webSocketDebuggerUrl"])
        cls.page.call("Page.enable")
        cls.page.call("Runtime.enable")
        cls.page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                      mobile=False)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.browser.terminate()
        try:
            cls.browser.wait(10)
        except subprocess.TimeoutExpired:
            cls.browser.kill()
        cls.server.shutdown()
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def open(self, query=""):
        self.page.call("Page.navigate", url=self.base + query)
        wait_for("the book's first frame", lambda: self.state() not in ("", None))
        self.assertNotEqual(self.state(), "no-webgl", "the browser gave no WebGL")

    def state(self):
        return self.page.evaluate("document.body ? document.body.dataset.book : ''")

    def trace(self):
        text = self.page.evaluate(
            "(function(){try{return Module.FS.readFile('/trace.jsonl',{encoding:'utf8'})}catch(e){return ''}})()")
        return [json.loads(line) for line in text.splitlines() if line.strip()]

    def scenes(self):
        return [e["to"] for e in self.trace() if e["type"] == "scene"]

    def console(self):
        return [" ".join(str(a.get("value", "")) for a in e["params"]["args"])
                for e in self.page.events if e["method"] == "Runtime.consoleAPICalled"]

    def music_plays(self):
        return [e for e in self.trace() if e["type"] == "music" and e["action"] == "play"]

    def dump(self):
        return json.loads(self.page.evaluate("UTF8ToString(Module._pb_dump_stage())"))

    def book_time(self):
        return self.dump().get("t", 0)

    def wait_for_book_time(self, t):
        # The book's own clock, which a slow machine runs slower than the wall's.
        wait_for(f"the book's clock at {t} s", lambda: self.book_time() >= t, timeout=60)

    def tap(self, x, y):
        # Design units (origin bottom left) to the page's pixels.
        px, py = x * WIDTH / 1024, (768 - y) * HEIGHT / 768
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left", clickCount=1)
            time.sleep(0.05)

    def screenshot(self):
        # The canvas's own picture (it keeps its drawing buffer), which does
        # not wait on the browser's compositing of the page.
        url = self.page.evaluate("document.getElementById('canvas').toDataURL('image/png')")
        data = url.split(",", 1)[1]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def desktop_picture(self, start, at):
        out = os.path.join(self.scratch, f"desktop-{start or 'splash'}-{at}.png")
        script = os.path.join(self.scratch, "script.txt")
        with open(script, "w") as f:
            f.write(f"{at} screenshot {out}\n")
        args = [DESKTOP, "--offscreen", "--script", script, "--until", str(at)]
        if start:
            args += ["--start", start]
        subprocess.run(args, check=True, capture_output=True, timeout=120,
                       env={**os.environ, "XDG_DATA_HOME": self.scratch})
        return Image.open(out).convert("RGB")

    def test_the_splash_then_the_menu_appear(self):
        self.open()
        first = self.page.evaluate("window.bookFirstFrameAt")
        print(f"\nweb: first frame {first:.0f} ms after the page's start", file=sys.stderr)
        self.assertEqual(wait_for("the splash", lambda: self.scenes())[0], "SceneSplash")
        wait_for("the menu", lambda: "SceneMenu" in self.scenes(), timeout=60)
        # The theme the menu starts is decoded by the browser, and no sound failed.
        theme = "(function(){var s=BookAudio.sounds['/assets/sfx/theme.mp3'];return s&&s.buffer?s.buffer.duration:0})()"
        self.assertGreater(wait_for("the theme decoded", lambda: self.page.evaluate(theme), timeout=30), 1.0)
        failed = self.page.evaluate("Object.keys(BookAudio.sounds).filter(function(k){return BookAudio.sounds[k].failed})")
        self.assertEqual(failed, [])

    def test_the_music_switch_is_kept_in_the_pages_local_storage(self):
        self.open("?start=SceneMenu")
        self.page.evaluate("localStorage.removeItem('picturebook-settings')")
        self.wait_for_book_time(1.5)
        self.tap(960, 64)  # settings
        self.wait_for_book_time(self.book_time() + 1.5)
        self.tap(281, 360)  # music off
        stored = "localStorage.getItem('picturebook-settings') || ''"
        wait_for("MUSIC=false stored", lambda: "MUSIC=false" in self.page.evaluate(stored), timeout=30)

        self.open("?start=SceneMenu")
        self.wait_for_book_time(4)  # past the moment the theme would start
        self.assertEqual(self.music_plays(), [])
        self.page.evaluate("localStorage.removeItem('picturebook-settings')")

    def test_the_goodbye_screen_ends_the_book_on_its_last_screen(self):
        self.open("?start=SceneBye")
        wait_for("the book closed", lambda: self.state() == "closed", timeout=60)
        self.assertIn("picturebook host: showCloseAds()", self.console())
        host = [e["method"] for e in self.trace() if e["type"] == "host"]
        self.assertIn("showCloseAds", host)

    def test_a_tap_on_the_story_button_opens_its_panel(self):
        self.open("?start=SceneMenu")

        def story_panel_y():
            found = find_node(self.dump().get("scene", {}), lambda n: n.get("file") == "gfx/ButtonOtomatis.png")
            return found[1]["y"] if found else None

        wait_for("the menu's buttons", lambda: story_panel_y() is not None and self.dump().get("running") ==
                 "SceneMenu", timeout=30)
        self.assertAlmostEqual(story_panel_y(), 1152, delta=0.5)
        self.wait_for_book_time(1.5)  # the menu's buttons come in first
        self.tap(362, 270)
        wait_for("the story panel down", lambda: abs(story_panel_y() - 384) < 0.5, timeout=30)

    def test_a_frozen_moment_draws_what_the_desktop_draws(self):
        for start, at in ((None, 8.0), ("SceneRead3", 3.0)):
            with self.subTest(start=start, at=at):
                query = f"?at={at}" + (f"&start={start}" if start else "")
                self.open(query)
                # The GPU process may restart while the page starts: a lost
                # context is given back and the moment drawn again.
                wait_for("the frozen moment", lambda: self.state() == "frozen" and self.page.evaluate(
                    "document.body.dataset.gl") == "ready", timeout=120)
                web = self.screenshot()
                desktop = self.desktop_picture(start, at)
                self.assert_alike(web, desktop, f"desktop {start or 'menu'}", at)

    def test_a_lost_gl_context_comes_back_with_the_same_picture(self):
        self.open("?at=2.0&start=SceneRead5")
        ready = lambda: self.state() == "frozen" and self.page.evaluate("document.body.dataset.gl") == "ready"
        wait_for("the frozen moment", ready, timeout=120)
        before = self.screenshot()
        # The extension is only handed out while the context lives: keep it.
        self.page.evaluate("window.loser = document.getElementById('canvas').getContext('webgl')"
                           ".getExtension('WEBGL_lose_context'); window.loser.loseContext()")
        wait_for("the context lost", lambda: self.page.evaluate("document.body.dataset.gl") == "lost")
        self.page.evaluate("window.loser.restoreContext()")
        wait_for("the context back", ready)
        self.assert_alike(self.screenshot(), before, "itself after a context loss", 2.0)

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
    for needed in ("index.html", "picturebook.js", "picturebook.wasm", "picturebook.data"):
        if not os.path.exists(os.path.join(WEB_DIR, needed)):
            sys.exit(f"test_web.py: {WEB_DIR} has no {needed} (build it with tools/web.sh)")
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
