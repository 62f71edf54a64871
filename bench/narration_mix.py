#!/usr/bin/python3
"""How far the narration stands above the rest of the mix, from the stems.

Renders a scripted run headless with --audio-out, --audio-stems and --trace
(by default the automatic reading of all nine pages: examples/story/
read1-auto.txt until the ending), then for every narration line of the
pages (a voice_id/ effect in the trace, from its start to its end or its
stop) measures the loudness of voice.wav and of the sum of the other stems
(music, ambience, effects) over the line with EBU R128 momentary loudness
(ffmpeg's ebur128 filter: 400 ms windows every 100 ms, averaged as energy
over the windows that lie inside the line). The margin of a line is the
voice's loudness minus the rest's, in LU. Prints per page the median margin
and the worst line, the worst line of the whole run, and the mix's sample
peak in dBFS; if tools/recognise_narration.py is there, its word error rate.

  /usr/bin/python3 bench/narration_mix.py --player build/picturebook
  /usr/bin/python3 bench/narration_mix.py --script examples/story/page4-auto.txt --until 36
"""
import argparse, json, math, os, re, statistics, subprocess, sys, wave

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
# Quieter than this counts as silence: a line over nothing has this margin at most.
FLOOR_LUFS = -70.0
WINDOW = 0.4  # seconds of a momentary loudness window


def render(player, script, until, out, assets=None):
    """Runs the player; returns the paths of the mix, the stems folder and the trace."""
    os.makedirs(out, exist_ok=True)
    mix, stems, trace = os.path.join(out, "mix.wav"), os.path.join(out, "stems"), os.path.join(out, "trace.jsonl")
    cmd = [player, "--headless", "--script", script, "--until", str(until), "--audio-out", mix,
           "--audio-stems", stems, "--trace", trace]
    if assets:
        cmd += ["--assets", assets]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return mix, stems, trace


def momentary(inputs):
    """[(end time, LUFS)] of the sum of the given WAV files, every 100 ms."""
    cmd = ["ffmpeg", "-hide_banner", "-nostats", "-loglevel", "error"]
    for f in inputs:
        cmd += ["-i", f]
    chain = "ebur128=metadata=1,ametadata=mode=print:key=lavfi.r128.M:file=-"
    graph = ("amix=inputs=%d:normalize=0:duration=longest," % len(inputs) + chain) if len(inputs) > 1 else chain
    cmd += ["-filter_complex", graph, "-f", "null", "-"]
    text = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    values, t = [], None
    for line in text.splitlines():
        m = re.search(r"pts_time:([0-9.]+)", line)
        if m:
            t = float(m.group(1))
            continue
        m = re.match(r"lavfi\.r128\.M=(\S+)", line)
        if m and t is not None:
            v = float(m.group(1))
            values.append((t, v if math.isfinite(v) else FLOOR_LUFS))
    return values


def span_loudness(values, start, end):
    """The energy mean of the windows inside [start, end] (the last one if none fits)."""
    inside = [v for t, v in values if start + WINDOW - 1e-6 <= t <= end + 1e-6]
    if not inside:
        before = [v for t, v in values if t <= end + 1e-6]
        inside = before[-1:] or [FLOOR_LUFS]
    energy = statistics.fmean(10 ** (max(v, FLOOR_LUFS) / 10) for v in inside)
    return 10 * math.log10(energy)


def wav_seconds(path):
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


def narration_lines(trace, assets):
    """[(page, file, start, end)] of every page narration line the run played."""
    plays, stops = {}, {}
    with open(trace) as f:
        events = [json.loads(line) for line in f if line.strip()]
    for e in events:
        if e.get("type") != "effect":
            continue
        if e.get("action") == "play" and str(e.get("file", "")).startswith("voice_id/"):
            plays[e["id"]] = (e["t"], e["file"])
        elif e.get("action") == "stop" and e.get("id") in plays:
            stops.setdefault(e["id"], e["t"])
        elif e.get("action") == "stop-all":
            for i in plays:
                if plays[i][0] <= e["t"]:
                    stops.setdefault(i, e["t"])
    lines = []
    for i, (t, f) in sorted(plays.items(), key=lambda p: p[1][0]):
        length = mp3_seconds(os.path.join(assets, f))
        end = min(t + length, stops.get(i, math.inf))
        page = int(os.path.basename(f).split("_")[0])
        lines.append((page, os.path.basename(f), t, end))
    return lines


def mp3_seconds(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path],
                         capture_output=True, text=True).stdout.strip()
    try:
        return float(out)
    except ValueError:
        return 0.0


def mix_peak_dbfs(path):
    with wave.open(path) as w:
        width, data = w.getsampwidth(), w.readframes(w.getnframes())
    if width != 2 or not data:
        return float("nan")
    import array
    a = array.array("h")
    a.frombytes(data)
    if sys.byteorder != "little":
        a.byteswap()
    peak = max(abs(min(a)), abs(max(a)))
    return 20 * math.log10(peak / 32767) if peak else -math.inf


def margins(mix, stems, trace, assets):
    """{page: [(file, margin LU)]} and the mix's peak."""
    voice = momentary([os.path.join(stems, "voice.wav")])
    rest_files = [os.path.join(stems, n) for n in ("music.wav", "ambience.wav", "effects.wav")]
    rest = momentary(rest_files)
    pages = {}
    for page, name, start, end in narration_lines(trace, assets):
        if end - start < 0.05:
            continue
        m = span_loudness(voice, start, end) - span_loudness(rest, start, end)
        pages.setdefault(page, []).append((name, m))
    return pages, mix_peak_dbfs(mix)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--player", default=os.path.join(REPO, "build", "picturebook"))
    ap.add_argument("--script", default=os.path.join(REPO, "examples", "story", "read1-auto.txt"))
    ap.add_argument("--until", type=float, default=234)
    ap.add_argument("--out", default=os.path.join(REPO, "build", "narration-mix"))
    ap.add_argument("--assets", default=os.path.join(REPO, "assets"))
    args = ap.parse_args()
    if not os.access(args.player, os.X_OK):
        sys.exit("narration_mix: no player at %s (build it first, or name it with --player)" % args.player)
    mix, stems, trace = render(args.player, args.script, args.until, args.out, args.assets)
    pages, peak = margins(mix, stems, trace, args.assets)
    if not pages:
        sys.exit("narration_mix: the run played no narration line")
    print("narration over the rest of the mix (LU, momentary loudness over each line), %.1f s rendered" %
          wav_seconds(mix))
    print("page  lines  median   worst  (line)")
    worst_all = None
    for page in sorted(pages):
        values = pages[page]
        name, low = min(values, key=lambda v: v[1])
        print("%4d  %5d  %6.1f  %6.1f  (%s)" % (page, len(values), statistics.median(v for _, v in values), low, name))
        if worst_all is None or low < worst_all[1]:
            worst_all = (name, low)
    print("worst line: %s at %.1f LU" % worst_all)
    print("mix peak: %.2f dBFS" % peak)
    recogniser = os.path.join(REPO, "tools", "recognise_narration.py")
    if os.path.exists(recogniser):
        r = subprocess.run(["/usr/bin/python3", recogniser], capture_output=True, text=True)
        print("recogniser (tools/recognise_narration.py):")
        print((r.stdout or r.stderr).strip())
    else:
        print("recogniser: tools/recognise_narration.py is not there; no word error rate")


if __name__ == "__main__":
    main()
