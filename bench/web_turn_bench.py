#!/usr/bin/python3
"""Page turns in the browser build, measured in headless Chromium.

Opens the web folder on story page 1, then turns the pages one by one with
the next button (one tap, then the new page is shown for --dwell seconds of
the book's clock) up to page 9, and reads the page's own frame log (every
frame of its main loop timed with the page's clock, web/FrameLog.h). Per
turn it reports the frame in which the turn begins (the one that builds the
next page), the worst frame of the turn (its transition and the second after
it), how many pictures that first frame had to decode there and then, and
the median frame of the page being left. Rounds load the page again; figures
are medians over rounds.

  /usr/bin/python3 bench/web_turn_bench.py --web build-web --rounds 3
"""
import argparse
import json
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "web"))
from browser import BookBrowser, wait_for  # noqa: E402

NEXT = (974, 50)
AFTER_TURN = 1.0  # seconds after a transition still counted as the turn's


def one_round(book, dwell):
    book.open("?start=SceneRead1")
    wait_for("page 1", lambda: book.dump().get("running") == "SceneRead1", timeout=60)
    book.frames()  # the page's loading frames are not measured
    frames = []
    for page in range(2, 10):
        book.wait_for_book_time(book.book_time() + dwell)
        book.tap(*NEXT)
        wait_for(f"page {page}", lambda: book.dump().get("running") == f"SceneRead{page}", timeout=60)
        frames += book.frames()
    book.wait_for_book_time(book.book_time() + AFTER_TURN)
    frames += book.frames()
    return frames


def turns_of(frames):
    """One row per turn: the frames of the page left, then the turn's."""
    turns = []
    for i, f in enumerate(frames):
        if not f["transition_begins"]:
            continue
        before = [g for g in frames[:i] if g["running"] not in ("transition",)][-120:]
        end = i
        while end < len(frames) and frames[end]["running"] == "transition":
            end += 1
        settled = frames[end]["t"] if end < len(frames) else frames[-1]["t"]
        turn = [g for g in frames[i:] if g["t"] <= settled + AFTER_TURN]
        turns.append({
            "first_ms": f["frame_ms"],
            "first_decodes": f["decodes_on_first_use"],
            "first_uploads": f["uploads"],
            "worst_ms": max(g["frame_ms"] for g in turn),
            # The gap until the next frame began: the first frame's own time
            # and whatever the browser then did before it could show it.
            "gap_after_first_ms": frames[i + 1]["since_last_ms"] if i + 1 < len(frames) else float("nan"),
            "worst_gap_ms": max(g["since_last_ms"] for g in turn[1:]) if len(turn) > 1 else float("nan"),
            "page_median_gap_ms": statistics.median(g["since_last_ms"] for g in before) if before else float("nan"),
            "page_median_ms": statistics.median(g["frame_ms"] for g in before) if before else float("nan"),
            "peak_pixels_mib": max(g["cpu_pixel_bytes"] for g in frames[max(0, i - 300):i + 1]) / 2**20,
        })
    return turns


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--web", default="build-web", help="the web folder (tools/web.sh builds it)")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--dwell", type=float, default=4.0, help="book seconds each page is shown before its turn")
    ap.add_argument("--json", help="also write every round's turns here")
    args = ap.parse_args()
    if args.rounds < 1 or args.dwell <= 0:
        sys.exit("web_turn_bench.py: --rounds must be at least 1 and --dwell above 0")
    if not os.path.exists(os.path.join(args.web, "picturebook.wasm")):
        sys.exit(f"web_turn_bench.py: {args.web} has no picturebook.wasm (build it with tools/web.sh)")
    rounds = []
    with BookBrowser(os.path.abspath(args.web)) as book:
        for r in range(args.rounds):
            started = time.monotonic()
            turns = turns_of(one_round(book, args.dwell))
            if len(turns) != 8:
                sys.exit(f"web_turn_bench.py: round {r + 1} saw {len(turns)} turns, not 8")
            rounds.append(turns)
            print(f"round {r + 1}: {time.monotonic() - started:.0f} s", file=sys.stderr, flush=True)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(rounds, f, indent=1)

    def med(turn, key):
        return statistics.median(r[turn][key] for r in rounds)

    print("| turn | first frame ms | its decodes | its uploads | worst frame ms | page median ms "
          "| gap after first ms | worst gap ms | page median gap ms |")
    print("|---|---|---|---|---|---|---|---|---|")
    for t in range(8):
        print(f"| {t + 1}>{t + 2} | {med(t, 'first_ms'):.1f} | {med(t, 'first_decodes'):.0f} | "
              f"{med(t, 'first_uploads'):.0f} | {med(t, 'worst_ms'):.1f} | {med(t, 'page_median_ms'):.2f} | "
              f"{med(t, 'gap_after_first_ms'):.1f} | {med(t, 'worst_gap_ms'):.1f} | {med(t, 'page_median_gap_ms'):.1f} |")
    firsts = [turn["first_ms"] for r in rounds for turn in r]
    worsts = [turn["worst_ms"] for r in rounds for turn in r]
    gaps = [turn["worst_gap_ms"] for r in rounds for turn in r]
    print(f"\nall turns, {args.rounds} rounds: first frame median {statistics.median(firsts):.1f} ms, "
          f"max {max(firsts):.1f} ms; worst frame median {statistics.median(worsts):.1f} ms, "
          f"max {max(worsts):.1f} ms; worst gap median {statistics.median(gaps):.1f} ms, max {max(gaps):.1f} ms; "
          f"peak decoded pixels held "
          f"{max(t['peak_pixels_mib'] for r in rounds for t in r):.1f} MiB")


if __name__ == "__main__":
    main()
