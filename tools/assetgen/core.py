"""Registry of generated assets and deterministic file writing.

Every asset is a relative path (as the screens name it, e.g. "gfx/ButtonHome.png")
bound to a builder function that returns its bytes. Builders are pure: they
depend only on their code, fixed seeds and the installed tools, so two runs
produce identical files.
"""
import io
import os

from PIL import Image

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_DIR = os.path.dirname(TOOLS_DIR)
ASSETS_DIR = os.path.join(REPO_DIR, "assets")
BUILD_DIR = os.path.join(REPO_DIR, "build", "assetgen")

SIZES_FILE = os.path.join(TOOLS_DIR, "asset_sizes.txt")

# name -> builder returning bytes
_BUILDERS = {}


def register(name, builder):
    if name in _BUILDERS:
        raise ValueError("asset registered twice: " + name)
    _BUILDERS[name] = builder


def asset(*names):
    """Decorator: `fn(name)` builds every one of `names` and returns its bytes."""
    def wrap(fn):
        for n in names:
            register(n, fn)
        return fn
    return wrap


def names():
    return sorted(_BUILDERS)


def picture_size(name):
    """(width, height) the screens expect of picture `name` (tools/asset_sizes.txt), or None."""
    global _SIZES
    if _SIZES is None:
        _SIZES = {}
        with open(SIZES_FILE, encoding="utf-8") as f:
            for ln in f:
                if ln.strip() and not ln.startswith("#"):
                    n, size = ln.split()
                    _SIZES[n] = tuple(int(v) for v in size.split("x"))
    return _SIZES.get(name)


_SIZES = None


def build(name):
    return _BUILDERS[name](name)


def png_bytes(img, opaque=False, colors=256):
    """Encode `img` as a small PNG without metadata.

    Opaque images are stored without an alpha channel, so the engine can draw
    them without blending. `colors` > 0 quantises to a palette (with alpha
    where needed); 0 keeps full colour.
    """
    if opaque:
        img = img.convert("RGB")
    elif img.mode != "RGBA":
        img = img.convert("RGBA")
    if colors and not opaque and _translucent(img):
        colors = 0  # the palette quantiser would flatten see-through parts (water, shadows)
    if colors:
        if opaque:
            img = img.quantize(colors=colors, method=Image.Quantize.MEDIANCUT,
                               dither=Image.Dither.FLOYDSTEINBERG)
        else:
            img = img.quantize(colors=colors, method=Image.Quantize.FASTOCTREE,
                               dither=Image.Dither.NONE)
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=True)
    return out.getvalue()


def _translucent(img):
    """True when a fair share of the visible pixels is partly transparent."""
    hist = img.getchannel("A").histogram()
    visible = sum(hist[16:])
    partial = sum(hist[16:240])
    return visible and partial > 0.05 * visible


def out_path(name):
    return os.path.join(ASSETS_DIR, name)


def write(name, data):
    path = out_path(name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
