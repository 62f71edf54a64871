#!/usr/bin/python3
"""Start-up of the player: exec to the end of a run that draws its first frame.

Each variant is a player (and its options) run offscreen until its first frame
(`--until 0.017`, one frame of 1/60 s), rep by rep interleaved (A B A B ...) after one untimed
warm-up each, so that drift of a shared machine hits each alike. The time
runs from the exec to the process's exit: the first frame, drawn and read
back, plus an exit that every variant pays alike. Reports each variant's
median and range in milliseconds.

  /usr/bin/python3 bench/startup_bench.py --reps 15 now=build/picturebook \\
      dense="build/picturebook --size 2048x1536" before=/tmp/base/build/picturebook
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--reps", type=int, default=15)
    ap.add_argument("variants", nargs="+", metavar="NAME=PROGRAM [OPTIONS]")
    a = ap.parse_args()
    if a.reps < 1:
        ap.error("--reps must be at least 1")
    variants = []
    for v in a.variants:
        name, sep, command = v.partition("=")
        if not sep or not name or not command.split():
            ap.error("'%s' is not NAME=PROGRAM [OPTIONS]" % v)
        argv = command.split()
        if not os.access(argv[0], os.X_OK):
            ap.error("no program at %s (build first)" % argv[0])
        variants.append((name, argv))
    times = {name: [] for name, _ in variants}
    with tempfile.TemporaryDirectory(prefix="pb-startup-") as work:
        settings = os.path.join(work, "settings.txt")
        stats = os.path.join(work, "frames.jsonl")
        for rep in range(a.reps + 1):
            for name, argv in variants:
                cmd = argv + ["--offscreen", "--until", "0.017", "--settings", settings, "--frame-stats", stats]
                t0 = time.monotonic()
                p = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=120)
                ms = (time.monotonic() - t0) * 1000.0
                if p.returncode != 0:
                    sys.exit("startup_bench: %s failed (%d): %s" % (" ".join(cmd), p.returncode, p.stderr.strip()))
                with open(stats) as f:
                    if sum(1 for _ in f) != 1:
                        sys.exit("startup_bench: %s did not draw exactly one frame" % " ".join(cmd))
                if rep > 0:
                    times[name].append(ms)
    print("| variant | exec to exit after the first frame, median | range |")
    print("|---|---|---|")
    for name, ts in times.items():
        print("| %s | %.1f ms | %.1f-%.1f ms |" % (name, statistics.median(ts), min(ts), max(ts)))


if __name__ == "__main__":
    main()
