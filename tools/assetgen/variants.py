"""A check of the committed 2x pictures against their 1x pictures.

Each 2x variant, reduced to its picture's size, must look like the picture:
they are one drawing at two scales. A builder that works in raw pixels and
forgets the output scale (a mask, an offset, a crop in 1x pixels) gives a
variant that is misplaced, cut or the wrong size, which this finds.
"""
import multiprocessing
import sys

from PIL import Image, ImageChops, ImageStat

from . import core

# The largest mean difference (0-255, the worst channel) between a reduced
# variant and its picture: finer outlines and text stay well below it.
MAX_DIFFERENCE = 8


def unlikeness(big, small):
    """The mean difference of `big` reduced to `small`'s size from `small` (the worst channel), or None
    when `big` is not exactly twice its size."""
    if big.size != (small.width * core.VARIANT_SCALE, small.height * core.VARIANT_SCALE):
        return None
    reduced = big.convert("RGBA").resize(small.size, Image.Resampling.BOX)
    return max(ImageStat.Stat(ImageChops.difference(reduced, small.convert("RGBA"))).mean)


def difference(name):
    """(name, its committed variant's unlikeness to it)."""
    return name, unlikeness(Image.open(core.out_path(core.variant_name(name))), Image.open(core.out_path(name)))


def check_all(jobs=1, out=sys.stderr, names=None):
    """0 when every variant looks like its picture, else 1 (naming the ones that do not)."""
    names = names or [n for n in core.names(variants=False) if core.has_variant(n)]
    try:
        if jobs > 1:
            with multiprocessing.Pool(jobs) as pool:
                results = sorted(pool.imap_unordered(difference, names, chunksize=8))
        else:
            results = [difference(n) for n in names]
    except FileNotFoundError as e:
        print("missing: %s (run tools/gen_assets.py --all)" % e.filename, file=out)
        return 1
    bad = [(n, d) for n, d in results if d is None or d > MAX_DIFFERENCE]
    for n, d in bad:
        what = "is not twice its size" if d is None else "differs from it by %.1f on average" % d
        print("2x variant of %s %s" % (n, what), file=out)
    worst = max((d for _, d in results if d is not None), default=0)
    print("%d 2x variants compared with their pictures, the largest difference %.1f%s"
          % (len(results), worst, "" if not bad else "; %d too far" % len(bad)))
    return 1 if bad else 0
