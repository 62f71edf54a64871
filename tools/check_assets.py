#!/usr/bin/python3
"""Check that every asset the code can load exists under assets/.

    tools/check_assets.py              names found in the code (app/ scenes/ story/ games/ engine/)
    tools/check_assets.py --expected   the complete list in tools/asset_names.txt, the
                                       pixel size of every picture in tools/asset_sizes.txt, and
                                       its 2x variant (gfx@2x/..., exactly twice that size)
    tools/check_assets.py --list       print the names found in the code and exit
    tools/check_assets.py --levels     the loudness of every sound against its class's target
                                       (tools/assetgen/levels.py), measured with ffmpeg

The code is scanned for string literals that begin with gfx/, sfx/, voice_id/
or fonts/. Sound names may be written without ".mp3" (the code appends it).
Literals holding a printf-style pattern ("gfx/PreviewScene%d.png") are expanded
with the ranges in PATTERNS. Files under assets/ that nothing names are listed
as unused. Exit status: 1 when a file is missing (or, with --levels, a sound
misses its level), else 0. Standard library only (and ffmpeg for --levels).
"""
import argparse
import concurrent.futures
import os
import re
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(TOOLS)
ASSETS = os.path.join(REPO, "assets")
EXPECTED = os.path.join(TOOLS, "asset_names.txt")
SIZES = os.path.join(TOOLS, "asset_sizes.txt")
CODE_DIRS = ["app", "scenes", "story", "games", "engine"]
ROOTS = ("gfx/", "sfx/", "voice_id/", "fonts/")
# Every picture also comes drawn at twice its size, in a folder beside its own
# (gfx/A/B.png -> gfx@2x/A/B.png), as the generator makes it (assetgen/core.py).
VARIANT_SUFFIX, VARIANT_SCALE = "@2x", 2

LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)]

# Patterns used by the screens, with the values their placeholders take.
PATTERNS = {
    "gfx/PreviewScene%d.png": [range(1, 10)],
    "gfx/ButtonPermainan%d.png": [range(1, 5)],
    "gfx/SceneGame01/Stiker%d.png": [range(1, 10)],
    "gfx/ResultsHasil%d.png": [range(1, 6)],
    "sfx/result%d": [range(1, 6)],
    "sfx/true%d": [range(1, 5)],
    "gfx/SceneRead3/Koin%dScene3.png": [range(1, 8)],
    "gfx/SceneRead9/Burung%dScene9.png": [range(1, 21)],
    "gfx/SceneGame02/TebakKataHuruf%s.png": [LETTERS + ["Setrip"]],
    "gfx/SceneGame02/TebakKataHuruf%c.png": [LETTERS],
    "gfx/SceneGame02/TebakKataBarHuruf%02d.png": [range(1, 3)],
    "gfx/SceneGame03/ButtonPuzzle%02d.png": [[2, 4, 6, 9, 16]],
    "gfx/SceneGame03/Panel%d.png": [[2, 4, 6, 9, 16]],
    "gfx/SceneGame03/Puzzle%d/%d.png": "puzzle",
    "voice_id/%d_%d.mp3": "voices",
}
# Pieces per puzzle level.
PUZZLE_PIECES = {1: 2, 2: 4, 3: 6, 4: 9, 5: 16}
# A pattern prefix that the code completes at run time (e.g. "gfx/SceneGame03/Puzzle" + level + "/").
PREFIXES = {
    "gfx/SceneGame03/Puzzle": "gfx/SceneGame03/Puzzle%d/%d.png",
}

_LITERAL = re.compile(r'"((?:gfx|sfx|voice_id|fonts)/(?:[^"\\\n]|\\.)*)"')
_PLACEHOLDER = re.compile(r"%(?:0?\d+)?[dscu]")


def normalise(name):
    """The file a name refers to: sounds without extension get ".mp3"."""
    if name.startswith(("sfx/", "voice_id/")) and not os.path.splitext(name)[1]:
        return name + ".mp3"
    return name


def _expected_names():
    with open(EXPECTED, encoding="utf-8") as f:
        return [ln.strip() for ln in f if ln.strip() and not ln.startswith("#")]


def expected_sizes(path=SIZES):
    """{picture name: (width, height)} from tools/asset_sizes.txt."""
    sizes = {}
    with open(path, encoding="utf-8") as f:
        for no, ln in enumerate(f, 1):
            ln = ln.strip()
            if not ln or ln.startswith("#"):
                continue
            try:
                name, size = ln.split()
                w, h = size.split("x")
                sizes[name] = (int(w), int(h))
            except ValueError:
                raise SystemExit("%s:%d: expected 'NAME WIDTHxHEIGHT', got %r" % (path, no, ln))
    return sizes


def png_size(path):
    """(width, height) from a PNG file's header, or None when it is no PNG."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def check_sizes(sizes, root=ASSETS, out=sys.stdout):
    """Report pictures whose pixel size differs from the table. Returns 1 on a difference."""
    bad = 0
    for name, want in sorted(sizes.items()):
        path = os.path.join(root, name)
        if not os.path.exists(path):
            continue  # reported as missing by the name check
        got = png_size(path)
        if got != want:
            print("size:    %s is %s, the screens expect %dx%d"
                  % (name, "%dx%d" % got if got else "no PNG", want[0], want[1]), file=out)
            bad = 1
    print("%d picture sizes checked, %s" % (len(sizes), "some differ" if bad else "all as expected"), file=out)
    return bad


def variant_name(name):
    top, rest = name.split("/", 1)
    return top + VARIANT_SUFFIX + "/" + rest


def check_variants(sizes, root=ASSETS, out=sys.stdout):
    """Report 2x variants that are missing, not exactly twice their picture's size, or of no
    picture in the table. Returns 1 on any."""
    bad = 0
    for name, (w, h) in sorted(sizes.items()):
        variant = variant_name(name)
        path = os.path.join(root, variant)
        if not os.path.exists(path):
            print("missing: %s  (the 2x variant of %s)" % (variant, name), file=out)
            bad = 1
            continue
        got = png_size(path)
        if got != (w * VARIANT_SCALE, h * VARIANT_SCALE):
            print("size:    %s is %s, twice %s is %dx%d" % (variant, "%dx%d" % got if got else "no PNG", name,
                                                            w * VARIANT_SCALE, h * VARIANT_SCALE), file=out)
            bad = 1
    wanted = {variant_name(n) for n in sizes}
    tops = {n.split("/", 1)[0] + VARIANT_SUFFIX + "/" for n in sizes}
    for n in sorted(asset_files(root, tops) - wanted):
        print("unused:  %s  (a 2x variant of no picture)" % n, file=out)
    print("%d 2x variants checked, %s" % (len(sizes), "some are wrong" if bad else "all twice their picture"),
          file=out)
    return bad


def expand(pattern):
    """Every file name a pattern literal can produce, or None when unknown."""
    ranges = PATTERNS.get(pattern)
    if ranges is None:
        return None
    if ranges == "puzzle":
        return [pattern % (lvl, i) for lvl, n in PUZZLE_PIECES.items() for i in range(1, n + 1)]
    if ranges == "voices":
        # Voice files are named page_step with optional "add"; take the real list.
        return [n for n in _expected_names() if n.startswith("voice_id/")]
    parts = _PLACEHOLDER.split(pattern)
    holders = _PLACEHOLDER.findall(pattern)
    names = [parts[0]]
    for holder, rng, tail in zip(holders, ranges, parts[1:]):
        names = [n + (holder % v) + tail for n in names for v in rng]
    return names


def scan_code(repo=REPO):
    """{asset name: [files that mention it]} and [(pattern, file)] of patterns with no known range."""
    found, unknown = {}, []
    for d in CODE_DIRS:
        for dirpath, _, files in os.walk(os.path.join(repo, d)):
            for fn in sorted(files):
                if not fn.endswith((".cpp", ".h", ".hpp", ".cc")):
                    continue
                path = os.path.join(dirpath, fn)
                rel = os.path.relpath(path, repo)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for lit in _LITERAL.findall(text):
                    if lit in ROOTS or lit.endswith("/"):
                        continue  # a folder, such as "gfx/SceneRead1/" or "gfx/SceneRead%d/"
                    if "%" in lit:
                        names = expand(lit)
                        if names is None:
                            unknown.append((lit, rel))
                            continue
                    elif lit in PREFIXES:
                        names = expand(PREFIXES[lit])
                    else:
                        names = [lit]
                    for n in names:
                        found.setdefault(normalise(n), []).append(rel)
    return found, unknown


def asset_files(root=ASSETS, roots=ROOTS):
    out = set()
    for d in roots:
        for dirpath, _, files in os.walk(os.path.join(root, d)):
            for fn in files:
                out.add(os.path.relpath(os.path.join(dirpath, fn), root).replace(os.sep, "/"))
    return out


def report(wanted, present, out=sys.stdout, what="the code"):
    missing = sorted(set(wanted) - present)
    unused = sorted(present - set(wanted))
    for n in missing:
        where = wanted[n] if isinstance(wanted, dict) else None
        print("missing: %s%s" % (n, "  (named in %s)" % ", ".join(sorted(set(where))) if where else ""), file=out)
    for n in unused:
        print("unused:  %s" % n, file=out)
    print("%d names from %s, %d files in assets/, %d missing, %d unused"
          % (len(wanted), what, len(present), len(missing), len(unused)), file=out)
    return 1 if missing else 0


def check_levels(root=ASSETS, out=sys.stdout, jobs=None):
    """Measure every sound under `root` and report those off their class's
    loudness. Returns 1 when one is off, else 0."""
    from assetgen import levels, loudness
    names = sorted(n for n in asset_files(root) if n.endswith(".mp3"))
    with concurrent.futures.ThreadPoolExecutor(jobs or os.cpu_count() or 1) as pool:
        measured = list(pool.map(lambda n: loudness.of_file(os.path.join(root, n)), names))
    bad, by_class = [], {}
    for name, m in zip(names, measured):
        bad += levels.problems(name, m)
        by_class.setdefault(levels.class_of(name), []).append(m)
    for line in bad:
        print("level:   " + line, file=out)
    for cls, ms in sorted(by_class.items()):
        values = sorted(m.integrated for m in ms)
        print("%-9s %3d files, integrated %.1f LUFS median (%.1f ... %.1f), true peak at most %.1f dBTP, "
              "short-term at most %.1f LUFS" % (cls, len(ms), values[len(values) // 2], values[0], values[-1],
                                                 max(m.true_peak for m in ms), max(m.short_term for m in ms)),
              file=out)
    print("%d sounds measured, %s" % (len(names), "%d off their level" % len(bad) if bad else "all at their level"),
          file=out)
    return 1 if bad else 0


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--expected", action="store_true", help="check the complete list in tools/asset_names.txt")
    ap.add_argument("--list", action="store_true", help="print the names found in the code")
    ap.add_argument("--levels", action="store_true", help="check the loudness of every sound")
    ap.add_argument("--assets", default=ASSETS, help="asset folder (default: assets/)")
    args = ap.parse_args(argv)
    present = asset_files(args.assets)
    if args.levels:
        return check_levels(args.assets)
    if args.expected:
        status = report({n: [] for n in _expected_names()}, present, what="tools/asset_names.txt")
        sizes = expected_sizes()
        return max(status, check_sizes(sizes, args.assets), check_variants(sizes, args.assets))
    found, unknown = scan_code()
    for lit, rel in unknown:
        print("warning: pattern with no known range: %s (in %s); add it to PATTERNS in %s"
              % (lit, rel, os.path.relpath(__file__, REPO)))
    if args.list:
        print("\n".join(sorted(found)))
        return 0
    return report(found, present)


if __name__ == "__main__":
    sys.exit(main())
