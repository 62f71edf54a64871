#!/usr/bin/python3
"""The whole automatic reading drawn offscreen, measured through --frame-stats.

Plays the book from the splash through the menu, the nine pages read
automatically and the ending (about 250 simulated seconds), once per variant
and round, variants interleaved (A B A B ...) so that drift of the shared
machine hits each alike. Reports, per variant:

- peak resident memory of the process (from the kernel's rusage),
- the peak of texture_bytes + cpu_pixel_bytes over the run,
- for each of the eight page turns, its worst frame against the turn's median
  frame, with the median frame of the page it leaves beside it,
- the median and p99 of a drawn frame's draw_ms + gpu_ms, and pixels a frame.

A frame's cost is update_ms + draw_ms + gpu_ms (the whole frame as the run's
loop pays it). Round figures are combined by the median over rounds.

  /usr/bin/python3 bench/reading_bench.py --build build --lp default --rounds 3
  /usr/bin/python3 bench/reading_bench.py --build build --variant full=--full-redraw

--variant NAME=ARGS adds a variant run with extra options (ARGS split on
spaces); the variant "ours" (no extra options) always runs first.
"""
import argparse, json, os, resource, statistics, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
UNTIL = 250
# The menu is up about 7 s after start: the story button, then automatic reading.
SCRIPT = "7.5 tap 362 270\n9.0 tap 905 437\n"


def pct(values, p):
    s = sorted(values)
    if not s:
        return float("nan")
    k = max(0, min(len(s) - 1, int(-(-p * len(s) // 1)) - 1))
    return s[k]


def cost(f):
    return f["update_ms"] + f["draw_ms"] + f["gpu_ms"]


def analyse(frames):
    """Figures of one run's frame-statistics lines."""
    out = {"frames": len(frames)}
    out["peak_resident_pictures"] = max(f["texture_bytes"] + f["cpu_pixel_bytes"] for f in frames)
    out["worst_frame_ms"] = max(cost(f) for f in frames)
    drawn = [f for f in frames if not f["skipped"]]
    gpu = [f["draw_ms"] + f["gpu_ms"] for f in drawn]
    out["drawn"] = len(drawn)
    out["draw_gpu_median_ms"] = statistics.median(gpu) if gpu else float("nan")
    out["draw_gpu_p99_ms"] = pct(gpu, 0.99)
    out["pixels_median"] = statistics.median(f["pixels"] for f in drawn) if drawn else 0
    out["pixels_mean"] = statistics.mean(f["pixels"] for f in drawn) if drawn else 0
    # Runs of frames: a page (SceneReadN) and the transition that follows it.
    turns = []
    page_frames = {}
    i = 0
    while i < len(frames):
        name = frames[i]["running"]
        j = i
        while j < len(frames) and frames[j]["running"] == name:
            j += 1
        if name.startswith("SceneRead"):
            page_frames[name] = frames[i:j]
            nxt = frames[j]["running"] if j < len(frames) else ""
            if nxt == "transition":
                k = j
                while k < len(frames) and frames[k]["running"] == "transition":
                    k += 1
                after = frames[k]["running"] if k < len(frames) else ""
                if after.startswith("SceneRead"):
                    turn = frames[j:k]
                    # The frame before the turn builds the new page: it is
                    # counted with the turn.
                    costs = [cost(f) for f in turn]
                    page = [cost(f) for f in frames[i:j] if not f["skipped"]]
                    worst = max(costs)
                    med = statistics.median(costs)
                    turns.append({
                        "turn": "%s>%s" % (name[len("SceneRead"):], after[len("SceneRead"):]),
                        "worst_ms": worst, "median_ms": med, "ratio": worst / med if med > 0 else float("nan"),
                        "page_median_ms": statistics.median(page) if page else float("nan"),
                        "uploads": sum(f["uploads"] for f in turn[1:]),
                    })
        i = j
    out["turns"] = turns
    return out


def run_once(binary, extra, lp, workdir, tag):
    script = os.path.join(workdir, "whole.txt")
    with open(script, "w") as f:
        f.write(SCRIPT)
    stats = os.path.join(workdir, "frames-%s.jsonl" % tag)
    env = dict(os.environ)
    env.pop("LP_NUM_THREADS", None)
    if lp != "default":
        env["LP_NUM_THREADS"] = lp
    cmd = [binary, "--offscreen", "--until", str(UNTIL), "--script", script, "--settings",
           os.path.join(workdir, "settings.txt"), "--frame-stats", stats] + extra
    # Each run in its own child so that its peak resident memory is its own.
    wrapper = ("import resource, subprocess, sys; p = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, "
               "stderr=subprocess.PIPE, text=True); "
               "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss); "
               "sys.stderr.write(p.stderr); sys.exit(p.returncode)")
    p = subprocess.run([sys.executable, "-c", wrapper] + cmd, env=env, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, text=True, timeout=1800)
    if p.returncode != 0:
        sys.exit("reading_bench: %s failed (%d): %s" % (" ".join(cmd), p.returncode, p.stderr.strip()))
    rss_kb = int(p.stdout.strip().splitlines()[-1])
    with open(stats) as f:
        frames = [json.loads(line) for line in f]
    result = analyse(frames)
    result["peak_rss_mib"] = rss_kb / 1024
    return result


def combine(results):
    """The median over rounds of every figure, turn by turn."""
    out = {}
    for key in ("peak_rss_mib", "peak_resident_pictures", "worst_frame_ms", "draw_gpu_median_ms",
                "draw_gpu_p99_ms", "pixels_median", "pixels_mean", "drawn", "frames"):
        out[key] = statistics.median(r[key] for r in results)
        out[key + "_range"] = (min(r[key] for r in results), max(r[key] for r in results))
    turns = []
    for n, first in enumerate(results[0]["turns"]):
        rows = [r["turns"][n] for r in results if n < len(r["turns"])]
        turns.append({"turn": first["turn"],
                      **{k: statistics.median(t[k] for t in rows)
                         for k in ("worst_ms", "median_ms", "ratio", "page_median_ms", "uploads")},
                      "ratio_range": (min(t["ratio"] for t in rows), max(t["ratio"] for t in rows))})
    out["turns"] = turns
    return out


def report(name, c):
    mib = 1 << 20
    print("== %s" % name)
    print("peak RSS %.1f MiB (rounds %.1f-%.1f)" % (c["peak_rss_mib"], *c["peak_rss_mib_range"]))
    print("peak texture_bytes + cpu_pixel_bytes %.1f MiB (rounds %.1f-%.1f)" %
          (c["peak_resident_pictures"] / mib, c["peak_resident_pictures_range"][0] / mib,
           c["peak_resident_pictures_range"][1] / mib))
    print("worst frame of the run %.2f ms (rounds %.2f-%.2f)" % (c["worst_frame_ms"], *c["worst_frame_ms_range"]))
    print("drawn frames %d of %d; draw+gpu median %.3f ms, p99 %.3f ms; pixels a drawn frame median %.0f, mean %.0f" %
          (c["drawn"], c["frames"], c["draw_gpu_median_ms"], c["draw_gpu_p99_ms"], c["pixels_median"],
           c["pixels_mean"]))
    print("| turn | worst ms | turn median ms | worst / median (rounds) | page median ms | uploads after its first frame |")
    print("|---|---|---|---|---|---|")
    for t in c["turns"]:
        print("| %s | %.2f | %.2f | %.2f (%.2f-%.2f) | %.2f | %d |" %
              (t["turn"], t["worst_ms"], t["median_ms"], t["ratio"], *t["ratio_range"], t["page_median_ms"],
               t["uploads"]))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(REPO, "build"))
    ap.add_argument("--lp", default="default", help="LP_NUM_THREADS: default or a number")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--variant", action="append", default=[], help="NAME=EXTRA OPTIONS")
    ap.add_argument("--json", help="write the combined figures here")
    a = ap.parse_args()
    if a.rounds < 1:
        ap.error("--rounds must be at least 1")
    if a.lp != "default" and not a.lp.isdigit():
        ap.error("--lp must be 'default' or a number of threads, not '%s'" % a.lp)
    variants = [("ours", [])]
    for v in a.variant:
        name, sep, extra = v.partition("=")
        if not sep or not name:
            ap.error("--variant '%s' is not NAME=OPTIONS" % v)
        variants.append((name, extra.split()))
    binary = os.path.join(a.build, "picturebook")
    if not os.access(binary, os.X_OK):
        ap.error("no program at %s (build first)" % binary)
    results = {name: [] for name, _ in variants}
    with tempfile.TemporaryDirectory(prefix="pb-reading-") as work:
        for r in range(a.rounds):
            for name, extra in variants:
                res = run_once(binary, extra, a.lp, work, name)
                results[name].append(res)
                print("round %d %s: rss %.1f MiB, worst frame %.2f ms, draw+gpu median %.3f ms" %
                      (r + 1, name, res["peak_rss_mib"], res["worst_frame_ms"], res["draw_gpu_median_ms"]),
                      file=sys.stderr)
    combined = {name: combine(rs) for name, rs in results.items()}
    print("LP_NUM_THREADS=%s, %d rounds" % (a.lp, a.rounds))
    for name, c in combined.items():
        report(name, c)
    if a.json:
        with open(a.json, "w") as f:
            json.dump(combined, f, indent=1)


if __name__ == "__main__":
    main()
