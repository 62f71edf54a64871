#!/usr/bin/python3
"""Generate the book's art, sounds, voices and fonts into assets/.

    tools/gen_assets.py --all                     every file
    tools/gen_assets.py --only sfx                one folder (gfx, sfx, voice_id, fonts; gfx with gfx@2x)
    tools/gen_assets.py gfx/ButtonHome.png ...    named files (a picture with its 2x variant, gfx@2x/ButtonHome.png)
    tools/gen_assets.py --list                    print every name the generator makes
    tools/gen_assets.py --check-voices            check that each voice fits its step
    tools/gen_assets.py --check                   check that assets/ holds exactly what the generator makes
    tools/gen_assets.py --check-variants          check that each 2x picture, reduced, looks like its 1x picture
    tools/gen_assets.py --contact-sheet [PATH]    all art on one picture (default build/contact_sheet.png)
    tools/gen_assets.py --compose-page N [PATH]   a story page laid out from its sprites
    tools/gen_assets.py --cast-sheet [PATH]       every character in every pose, then each on every page
                                                  to scale beside a ruler (default build/cast-sheet.png)

Needs /usr/bin/python3 with python3-pil, fonts-comic-neue,
fonts-quicksand, festival with festvox-us-slt-hts, flite, sox, lame and ffmpeg. The output is deterministic.
"""
import argparse
import multiprocessing
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import core, load_all  # noqa: E402


def _build_one(name):
    load_all()
    data = core.build(name)
    core.write(name, data)
    return name, len(data)


def _differs(name):
    load_all()
    data = core.build(name)
    try:
        with open(core.out_path(name), "rb") as f:
            return name, f.read() != data
    except FileNotFoundError:
        return name, True


def _run_all(fn, names, jobs):
    names = list(names)
    if jobs > 1 and len(names) > 1:
        # Slow builders (music, voices) first, so the pool finishes evenly.
        names.sort(key=lambda n: (not n.startswith(("voice_id/", "sfx/")), n))
        with multiprocessing.Pool(jobs) as pool:
            return list(pool.imap_unordered(fn, names, chunksize=1))
    return [fn(n) for n in names]


def generate(names, jobs):
    results = _run_all(_build_one, names, jobs)
    total = sum(size for _, size in results)
    print("wrote %d files, %.1f MB" % (len(results), total / 1e6))


def check(jobs):
    """0 when every generated file equals the committed one, else 1 (naming the files that differ)."""
    differ = sorted(n for n, d in _run_all(_differs, core.names(), jobs) if d)
    for n in differ:
        print("differs from the generator's output: assets/" + n, file=sys.stderr)
    if differ:
        print("run tools/gen_assets.py --all and commit assets/", file=sys.stderr)
        return 1
    print("all %d files in assets/ are what the generator makes" % len(core.names()))
    return 0


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*", help="asset names to regenerate, e.g. gfx/ButtonHome.png")
    ap.add_argument("--all", action="store_true", help="regenerate every asset")
    ap.add_argument("--only", choices=["gfx", "sfx", "voice_id", "fonts"], action="append",
                    help="regenerate one folder (may be repeated)")
    ap.add_argument("--list", action="store_true", help="list the names the generator makes")
    ap.add_argument("--check-voices", action="store_true", help="check every voice file against its step")
    ap.add_argument("--check", action="store_true", help="check that assets/ is what the generator makes")
    ap.add_argument("--check-variants", action="store_true",
                    help="check that every 2x picture, reduced to its size, looks like its 1x picture")
    ap.add_argument("--contact-sheet", nargs="?", const="build/contact_sheet.png", metavar="PATH")
    ap.add_argument("--compose-page", nargs="+", metavar=("N", "PATH"))
    ap.add_argument("--cast-sheet", nargs="?", const="build/cast-sheet.png", metavar="PATH")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args(argv)

    load_all()
    known = core.names()
    if args.list:
        print("\n".join(known))
        return 0
    todo = []
    if args.all:
        todo = known
    for folder in args.only or []:
        todo += [n for n in known if core.base_name(n).startswith(folder + "/")]
    for n in args.names:
        if n not in known:
            print("unknown asset: " + n, file=sys.stderr)
            return 2
        todo.append(n)
        if core.has_variant(n):
            todo.append(core.variant_name(n))
    if todo:
        generate(sorted(set(todo)), args.jobs)
    status = 0
    if args.check:
        status = max(status, check(args.jobs))
    if args.check_voices:
        from assetgen import voices
        status = max(status, voices.check_all())
    if args.check_variants:
        from assetgen import variants
        status = max(status, variants.check_all(args.jobs))
    if args.contact_sheet:
        from assetgen import sheet
        path = sheet.contact_sheet(os.path.join(core.REPO_DIR, args.contact_sheet))
        print("contact sheet: " + path)
    if args.cast_sheet:
        from assetgen import sheet
        print("cast sheet: " + sheet.cast_sheet(os.path.join(core.REPO_DIR, args.cast_sheet)))
    if args.compose_page:
        from assetgen import sheet
        page = int(args.compose_page[0])
        path = args.compose_page[1] if len(args.compose_page) > 1 else "build/page%d.png" % page
        print("page: " + sheet.save_page(page, os.path.join(core.REPO_DIR, path)))
    if not (todo or args.check or args.check_voices or args.check_variants or args.contact_sheet or args.compose_page
            or args.cast_sheet):
        ap.print_help()
        return 2
    return status


if __name__ == "__main__":
    sys.exit(main())
