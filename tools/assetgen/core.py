"""Registry of generated assets and deterministic file writing.

Every asset is a relative path (as the screens name it, e.g. "gfx/ButtonHome.png")
bound to a builder function that returns its bytes. Builders are pure: they
depend only on their code, fixed seeds and the installed tools, so two runs
produce identical files.
"""
import contextlib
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

# Every picture is also drawn at twice its size for dense screens, in a folder
# beside its own: gfx/SceneRead2/X.png has gfx@2x/SceneRead2/X.png.
VARIANT_SCALE = 2
VARIANT_SUFFIX = "@2x"

# Pixels per design unit of the pictures being drawn now (the variant's while
# its builder runs); Canvas and the sprite cut-out honour it.
_output_scale = 1


def output_scale():
    return _output_scale


@contextlib.contextmanager
def scaled_output(scale):
    global _output_scale
    before, _output_scale = _output_scale, scale
    try:
        yield
    finally:
        _output_scale = before


def variant_name(name):
    """The 2x variant of picture `name` ("gfx/A/B.png" -> "gfx@2x/A/B.png")."""
    top, rest = name.split("/", 1)
    return top + VARIANT_SUFFIX + "/" + rest


def base_name(name):
    """The 1x picture a name stands for: itself, or the picture a variant is of."""
    top, _, rest = name.partition("/")
    if rest and top.endswith(VARIANT_SUFFIX):
        return top[:-len(VARIANT_SUFFIX)] + "/" + rest
    return name


def is_variant(name):
    return base_name(name) != name


def has_variant(name):
    return name.startswith("gfx/") and name.endswith(".png")


def register(name, builder):
    if name in _BUILDERS:
        raise ValueError("asset registered twice: " + name)
    _BUILDERS[name] = builder
    if has_variant(name):
        _BUILDERS[variant_name(name)] = _variant_builder(builder)


def _variant_builder(builder):
    """A builder of the 2x variant: the picture's own builder, run at twice the output scale."""
    def build_variant(name):
        with scaled_output(VARIANT_SCALE):
            return builder(base_name(name))
    return build_variant


def asset(*names):
    """Decorator: `fn(name)` builds every one of `names` and returns its bytes."""
    def wrap(fn):
        for n in names:
            register(n, fn)
        return fn
    return wrap


def names(variants=True):
    """Every name the generator makes; without the 2x variants when `variants` is false."""
    return sorted(n for n in _BUILDERS if variants or not is_variant(n))


def picture_size(name):
    """(width, height) in design units the screens expect of picture `name` (tools/asset_sizes.txt), or None."""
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
