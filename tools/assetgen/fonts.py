"""The two font files: copied unchanged from Debian's font packages."""
from .core import asset

# name -> (file installed by the Debian package, package)
FONTS = {
    # A felt-marker-like, informal face for scores and the moral.
    "fonts/MarkerFelt.ttf": ("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", "fonts-comic-neue"),
    # A rounded bold sans for headings.
    "fonts/ARLRDBD.TTF": ("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"),
}


@asset(*FONTS)
def font_file(name):
    path, package = FONTS[name]
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        raise SystemExit("%s is missing: apt-get install %s" % (path, package))
