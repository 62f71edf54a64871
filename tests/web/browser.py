"""The book's web folder served from 127.0.0.1 and opened in headless
Chromium, driven through its DevTools protocol: what the web tests and the
web benchmarks share.

    with BookBrowser(web_dir) as book:
        book.open("?start=SceneRead1")
        book.tap(x, y)
"""
import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

from PIL import Image

from cdp import DevTools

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


def find_node(node, predicate, parent=None):
    if predicate(node):
        return node, parent
    for child in node.get("children", []):
        found = find_node(child, predicate, node)
        if found:
            return found
    return None


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class NoChromium(Exception):
    pass


class BookBrowser:
    """One Chromium with one page on the served folder. `scratch` is a
    folder of its own (the browser's profile is in it), removed at close."""

    def __init__(self, web_dir):
        self.scratch = tempfile.mkdtemp(prefix="pb-web-")
        self.server = None
        self.browser = None
        self.page = None
        try:
            self._start(web_dir)
        except BaseException:
            self.close()
            raise

    def _start(self, web_dir):
        handler = functools.partial(Quiet, directory=web_dir)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.base = f"http://127.0.0.1:{self.server.server_address[1]}/index.html"

        profile = os.path.join(self.scratch, "profile")
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        if not chromium:
            raise NoChromium("no chromium on PATH")
        args = [chromium, "--headless=new", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-quic", "--no-default-browser-check", "--mute-audio",
                "--autoplay-policy=no-user-gesture-required", "--hide-scrollbars",
                f"--window-size={WIDTH},{HEIGHT}", f"--user-data-dir={profile}",
                "--remote-debugging-port=0", "--remote-allow-origins=*", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.browser = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
        self.page = DevTools(pages[0]["webSocketDebuggerUrl"])
        self.page.call("Page.enable")
        self.page.call("Runtime.enable")
        self.page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                       mobile=False)

    def close(self):
        if self.page:
            self.page.close()
        if self.browser:
            self.browser.terminate()
            try:
                self.browser.wait(10)
            except subprocess.TimeoutExpired:
                self.browser.kill()
        if self.server:
            self.server.shutdown()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def open(self, query=""):
        self.page.call("Page.navigate", url=self.base + query)
        wait_for("the book's first frame", lambda: self.state() not in ("", None))
        if self.state() == "no-webgl":
            raise AssertionError("the browser gave no WebGL")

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

    def dump(self):
        return json.loads(self.page.evaluate("UTF8ToString(Module._pb_dump_stage())"))

    def frames(self):
        """The frames the page drew since the last call (web/FrameLog.h)."""
        return json.loads(self.page.evaluate("UTF8ToString(Module._pb_frames())"))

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
