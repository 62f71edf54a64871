#!/usr/bin/python3
"""Interleaved frame-time benchmark of our renderer against the floor and the peer.

Each round runs, as separate processes and in this order, A = page_bench (the
reference page through our engine and GLES2 renderer), B = glbench --mode
batched (the floor: plain SDL + GLES2), C = LOVE 11.4 drawing the same page
into a canvas; all offscreen (SDL's offscreen driver on llvmpipe), synced each
frame. Ratios are paired per round and the median of the rounds is reported.
It also measures exec to first frame (A, B, C interleaved) and the splash
screen's frame times.

  /usr/bin/python3 bench/run_bench.py --build build-render --lp default --rounds 5
  /usr/bin/python3 bench/run_bench.py --build build-render --lp 2 --rounds 5

The reference page and the two other programs are read from ../shared/bench
(never copied here); glbench is built into BUILD/bench-bin, results go to
BUILD/bench-results.
"""
import argparse, json, os, statistics, subprocess, sys, time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
# Beside the repository, or beside the folder of worktrees it is one of.
SHARED = next((d for d in (os.path.normpath(os.path.join(REPO, *[".."] * up, "shared", "bench")) for up in (1, 2))
               if os.path.isfile(os.path.join(d, "workload.json"))),
              os.path.normpath(os.path.join(REPO, "..", "shared", "bench")))
WORKLOAD = os.path.join(SHARED, "workload.json")
OFF = {"SDL_VIDEODRIVER": "offscreen"}


def env_for(lp, extra):
    env = dict(os.environ)
    env.pop("LP_NUM_THREADS", None)
    if lp != "default":
        env["LP_NUM_THREADS"] = lp
    env.update(extra)
    return env


def run(cmd, env, timeout=900):
    t0 = time.monotonic()
    p = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=timeout)
    return p, t0


def result_of(p):
    for line in p.stdout.splitlines():
        if line.startswith("RESULT "):
            return json.loads(line[7:])
    return None


def pct(values, p):
    s = sorted(values)
    k = max(0, min(len(s) - 1, int(-(-p * len(s) // 1)) - 1))
    return s[k]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(REPO, "build-render"))
    ap.add_argument("--lp", default="default")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--frames", type=int, default=600)
    ap.add_argument("--warmup", type=int, default=60)
    ap.add_argument("--startup-reps", type=int, default=10)
    ap.add_argument("--splash-reps", type=int, default=3)
    a = ap.parse_args()
    if not os.path.isfile(WORKLOAD):
        sys.exit("run_bench: no reference page at %s (the shared bench folder beside the repository)" % WORKLOAD)

    build = os.path.abspath(a.build)
    page_bench = os.path.join(build, "page_bench")
    bindir = os.path.join(build, "bench-bin")
    glbench = os.path.join(bindir, "glbench")
    out = os.path.join(build, "bench-results")
    tag = "lp" + a.lp
    rawdir = os.path.join(out, "raw", tag)
    os.makedirs(rawdir, exist_ok=True)
    if not os.path.exists(glbench):
        subprocess.run(["make", "-s", "-C", SHARED, "BIN=" + bindir], check=True)
    if not os.path.exists(page_bench):
        sys.exit("no %s: build the page_bench target first" % page_bench)

    variants = [
        ("A_kite", [page_bench]),
        ("B_gl_batched", [glbench, "--mode", "batched"]),
        ("C_love", ["love", os.path.join(SHARED, "love_bench"), "--target", "canvas"]),
    ]
    env = env_for(a.lp, OFF)
    rows = {name: [] for name, _ in variants}
    log = open(os.path.join(out, tag + ".jsonl"), "w")
    for r in range(1, a.rounds + 1):
        for name, argv in variants:
            dump = os.path.join(rawdir, "%s_r%d.txt" % (name, r))
            cmd = argv + ["--json", WORKLOAD, "--frames", str(a.frames), "--warmup", str(a.warmup),
                          "--dump", dump, "--label", name]
            p, _ = run(cmd, env)
            res = result_of(p)
            if res is None:
                print("FAILED", name, p.returncode, p.stderr[-800:], flush=True)
                continue
            res.update({"round": r, "variant": name})
            rows[name].append(res)
            log.write(json.dumps(res) + "\n")
            log.flush()
            print("r%d %-14s median %7.3f ms  p99 %7.3f ms  draws %s" % (
                r, name, res["median_ms"], res["p99_ms"], res.get("draws_per_frame")), flush=True)

    summary = {"lp": a.lp, "rounds": a.rounds, "frames": a.frames, "warmup": a.warmup, "variants": {}, "ratios": {}}
    for name, rs in rows.items():
        if not rs:
            continue
        pooled = []
        for res in rs:
            path = os.path.join(rawdir, "%s_r%d.txt" % (name, res["round"]))
            if os.path.exists(path):
                pooled += [float(x) for x in open(path)]
        summary["variants"][name] = {
            "median_ms": round(statistics.median(x["median_ms"] for x in rs), 3),
            "median_ms_range": [min(x["median_ms"] for x in rs), max(x["median_ms"] for x in rs)],
            "p99_ms": round(statistics.median(x["p99_ms"] for x in rs), 3),
            "pooled_p99_ms": round(pct(pooled, 0.99), 3) if pooled else None,
            "draws_per_frame": rs[-1].get("draws_per_frame"),
        }
    for other in ("B_gl_batched", "C_love"):
        for stat in ("median_ms", "p99_ms"):
            ratios = []
            for ra in rows["A_kite"]:
                rb = [x for x in rows[other] if x["round"] == ra["round"]]
                if rb and rb[0][stat] > 0:
                    ratios.append(ra[stat] / rb[0][stat])
            if ratios:
                summary["ratios"]["A_kite/%s %s" % (other, stat)] = round(statistics.median(ratios), 3)

    # Exec to first frame, interleaved rep by rep after one untimed warm-up each.
    starts = {name: [] for name, _ in variants}
    for rep in range(a.startup_reps + 1):
        for name, argv in variants:
            p, t0 = run(argv + ["--json", WORKLOAD, "--first-frame-exit"], env, timeout=120)
            first = [float(l.split()[1]) for l in p.stdout.splitlines() if l.startswith("FIRST_FRAME_MONO ")]
            if first and rep > 0:
                starts[name].append((first[0] - t0) * 1000.0)
    summary["exec_to_first_frame_ms"] = {n: round(statistics.median(v), 1) for n, v in starts.items() if v}

    # The splash screen as the player draws it.
    splash = []
    for _ in range(a.splash_reps):
        p, _ = run([page_bench, "--splash", os.path.join(REPO, "assets"), "--label", "splash"], env)
        for line in p.stdout.splitlines():
            if line.startswith("RESULT "):
                splash.append(json.loads(line[7:]))
    for label in ("splash", "splash_drawn"):
        rs = [x for x in splash if x["label"] == label]
        if rs:
            summary[label] = {"median_ms": round(statistics.median(x["median_ms"] for x in rs), 3),
                              "p99_ms": round(statistics.median(x["p99_ms"] for x in rs), 3),
                              "frames": rs[0]["frames"], "draws_per_frame_max": rs[0]["draws_per_frame"]}

    with open(os.path.join(out, tag + "-summary.json"), "w") as f:
        json.dump(summary, f, indent=1)
    print(json.dumps(summary, indent=1))


if __name__ == "__main__":
    main()
