"""The book's web folder in headless Chromium, served from 127.0.0.1: the
splash and the menu appear, a tap on the story button opens its panel, and a
screen frozen at a moment draws the picture the offscreen desktop renderer
draws at that moment.

    /usr/bin/python3 tests/web/test_web.py BUILD_WEB_DIR DESKTOP_PICTUREBOOK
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

    def dump(self):
        return json.loads(self.page.evaluate("UTF8ToString(Module._pb_dump_stage())"))

    def tap(self, x, y):
        # Design units (origin bottom left) to the page's pixels.
        px, py = x * WIDTH / 1024, (768 - y) * HEIGHT / 768
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left", clickCount=1)
            time.sleep(0.05)

    def screenshot(self):
        data = self.page.call("Page.captureScreenshot", format="png")["data"]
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
        wait_for("the menu", lambda: "SceneMenu" in self.scenes(), timeout=20)

    def test_a_tap_on_the_story_button_opens_its_panel(self):
        self.open("?start=SceneMenu")

        def story_panel_y():
            found = find_node(self.dump().get("scene", {}), lambda n: n.get("file") == "gfx/ButtonOtomatis.png")
            return found[1]["y"] if found else None

        wait_for("the menu's buttons", lambda: story_panel_y() is not None and self.dump().get("running") ==
                 "SceneMenu", timeout=10)
        self.assertAlmostEqual(story_panel_y(), 1152, delta=0.5)
        time.sleep(1.5)  # the menu's buttons come in first
        self.tap(362, 270)
        wait_for("the story panel down", lambda: abs(story_panel_y() - 384) < 0.5, timeout=10)

    def test_a_frozen_moment_draws_what_the_desktop_draws(self):
        for start, at in ((None, 8.0), ("SceneRead3", 3.0)):
            with self.subTest(start=start, at=at):
                query = f"?at={at}" + (f"&start={start}" if start else "")
                self.open(query)
                wait_for("the frozen moment", lambda: self.state() == "frozen", timeout=60)
                time.sleep(0.3)
                web = self.screenshot()
                desktop = self.desktop_picture(start, at)
                self.assertEqual(web.size, desktop.size)
                diff = ImageChops.difference(web, desktop).convert("L")
                histogram = diff.histogram()
                total = web.size[0] * web.size[1]
                mean = sum(i * n for i, n in enumerate(histogram)) / total
                far = sum(histogram[48:]) / total
                name = start or "menu"
                print(f"\nweb vs desktop, {name} at {at} s: mean difference {mean:.2f}, "
                      f"{far * 100:.2f}% of pixels off by 48 or more", file=sys.stderr)
                if os.environ.get("PB_WEB_KEEP"):
                    web.save(os.path.join(os.environ["PB_WEB_KEEP"], f"web-{name}.png"))
                    desktop.save(os.path.join(os.environ["PB_WEB_KEEP"], f"desktop-{name}.png"))
                self.assertLess(mean, 1.5)
                self.assertLess(far, 0.01)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: test_web.py BUILD_WEB_DIR DESKTOP_PICTUREBOOK")
    WEB_DIR, DESKTOP = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    for needed in ("index.html", "picturebook.js", "picturebook.wasm", "picturebook.data"):
        if not os.path.exists(os.path.join(WEB_DIR, needed)):
            sys.exit(f"test_web.py: {WEB_DIR} has no {needed} (build it with tools/web.sh)")
    unittest.main(argv=sys.argv[:1], verbosity=2)
