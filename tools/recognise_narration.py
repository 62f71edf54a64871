#!/usr/bin/python3
"""How well an off-the-shelf recogniser follows the narrator, her pace and her pitch.

    tools/recognise_narration.py                   every line as shipped and as synthesised
    tools/recognise_narration.py --stage plain     also the voice untouched (its own pace and phrasing)
    tools/recognise_narration.py --json            the figures as one JSON object
    tools/recognise_narration.py 1_1 4_4add        only these lines
    tools/recognise_narration.py --assets DIR      the shipped files of another assets/ folder

Each narration line of story/StoryText.cpp is heard by pocketsphinx with its
US English model (python3-pocketsphinx, pocketsphinx-en-us), at 16 kHz:
"shipped" is assets/voice_id/NAME.mp3, "synthesised" the generator's speech
of it before it is set to its level and encoded, "plain" the voice as
festival makes it without the generator's pace and phrasing. For each the
word error rate (substitutions, deletions and insertions over the words of
the line), the pace (words a minute of the speech, without the silence at its
ends) and the pitch range (semitones between the 10th and 90th percentile of
the voiced pitch that aubiopitch finds) are printed, and the totals: the
error rate and the pace over all lines, and the median pitch range.

Other tools import it: measure(stages, names, jobs) returns the same figures
as --json prints.
"""
import argparse
import json
import math
import multiprocessing
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import audio, voices  # noqa: E402
from assetgen.core import ASSETS_DIR  # noqa: E402

STAGES = ("shipped", "synthesised", "plain")
MODEL = "/usr/share/pocketsphinx/model/en-us"
AUBIOPITCH = "/usr/bin/aubiopitch"
HEARD_RATE = 16000
TRIM_THRESHOLD = 300     # as the generator trims its speech


def word_errors(ref, hyp):
    """Substitutions + deletions + insertions turning word list `ref` into `hyp`
    (the edit distance over words)."""
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[-1]


def _sox(args, data=None):
    r = subprocess.run([audio.SOX, "-R", "-q"] + args, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != 0:
        raise RuntimeError("sox failed: " + r.stderr.decode(errors="replace"))
    return r.stdout


HEARD = ["-t", "raw", "-e", "signed-integer", "-b", "16", "-c", "1", "-r", str(HEARD_RATE)]


def heard(name, stage, assets=ASSETS_DIR):
    """16 kHz 16-bit mono bytes of line `name` ("voice_id/1_1.mp3") at `stage`
    (shipped: the file under `assets`)."""
    if stage == "shipped":
        path = os.path.join(assets, name)
        if not os.path.exists(path):
            raise SystemExit("missing %s: run tools/gen_assets.py --only voice_id" % path)
        return _sox([path] + HEARD + ["-", "remix", "-", "rate", "-h", str(HEARD_RATE)])
    speech = voices.narration_speech(name) if stage == "synthesised" else voices.plain_speech(name)
    return _sox(audio.RAW + ["-"] + HEARD + ["-", "rate", "-h", str(HEARD_RATE)], speech.tobytes())


def recognise(pcm):
    """The words pocketsphinx hears in 16 kHz 16-bit mono bytes. A new decoder
    hears each line, so that what it adapted to in one does not colour the next."""
    try:
        from pocketsphinx import Decoder
    except ImportError:
        raise SystemExit("pocketsphinx is missing: apt-get install python3-pocketsphinx pocketsphinx-en-us")
    config = Decoder.default_config()
    config.set_string("-hmm", os.path.join(MODEL, "en-us"))
    config.set_string("-lm", os.path.join(MODEL, "en-us.lm.bin"))
    config.set_string("-dict", os.path.join(MODEL, "cmudict-en-us.dict"))
    config.set_string("-logfn", os.devnull)
    decoder = Decoder(config)
    decoder.start_utt()
    decoder.process_raw(pcm, False, True)
    decoder.end_utt()
    hyp = decoder.hyp()
    return hyp.hypstr if hyp else ""


def speech_seconds(pcm):
    """Seconds from the first to the last sample above the trimming threshold."""
    s = memoryview(pcm).cast("h")
    loud = [i for i in range(0, len(s), 16) if abs(s[i]) >= TRIM_THRESHOLD]
    return (loud[-1] - loud[0]) / HEARD_RATE if loud else 0.0


def pitches(pcm):
    """The voiced pitch (Hz) aubiopitch finds every 16 ms."""
    if not os.path.exists(AUBIOPITCH):
        raise SystemExit("%s is missing: apt-get install aubio-tools" % AUBIOPITCH)
    with tempfile.TemporaryDirectory() as d:
        wav = os.path.join(d, "s.wav")
        _sox(HEARD + ["-", wav], pcm)
        r = subprocess.run([AUBIOPITCH, "-i", wav, "-p", "yin", "-B", "1024", "-H", "256", "-l", "0.15",
                            "-s", "-40", "-u", "hertz"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = []
    for ln in r.stdout.decode().split("\n"):
        parts = ln.split()
        if len(parts) == 2 and 60.0 <= float(parts[1]) <= 500.0:
            out.append(float(parts[1]))
    return out


def _percentile(values, q):
    v = sorted(values)
    return v[min(len(v) - 1, int(q * len(v)))]


def pitch_range(hz):
    """Semitones between the 10th and the 90th percentile of `hz`."""
    return 12 * math.log2(_percentile(hz, 0.9) / _percentile(hz, 0.1)) if len(hz) > 10 else 0.0


def _line(job):
    name, stage, assets = job
    pcm = heard(name, stage, assets)
    text = voices._words_for(name)
    ref, hyp = voices.words_of(text), voices.words_of(recognise(pcm))
    seconds = speech_seconds(pcm)
    return {"name": name, "stage": stage, "text": text, "heard": " ".join(hyp), "words": len(ref),
            "errors": word_errors(ref, hyp), "seconds": round(seconds, 3),
            "wpm": round(len(ref) / seconds * 60, 1) if seconds else 0.0,
            "pitch_range": round(pitch_range(pitches(pcm)), 2)}


def measure(stages=("shipped", "synthesised"), names=None, jobs=None, assets=ASSETS_DIR):
    """{"lines": [per line and stage], "totals": {stage: {wer, wpm, pitch_range, words, errors}}}."""
    names = names or sorted(voices.slots())
    todo = [(n, st, assets) for st in stages for n in names]
    with multiprocessing.Pool(jobs or os.cpu_count() or 1) as pool:
        lines = pool.map(_line, todo, chunksize=1)
    totals = {}
    for st in stages:
        mine = [ln for ln in lines if ln["stage"] == st]
        words, errors = sum(ln["words"] for ln in mine), sum(ln["errors"] for ln in mine)
        seconds = sum(ln["seconds"] for ln in mine)
        ranges = sorted(ln["pitch_range"] for ln in mine)
        totals[st] = {"lines": len(mine), "words": words, "errors": errors,
                      "wer": round(100.0 * errors / words, 1) if words else 0.0,
                      "wpm": round(words / seconds * 60, 1) if seconds else 0.0,
                      "pitch_range": ranges[len(ranges) // 2] if ranges else 0.0}
    return {"lines": lines, "totals": totals}


def _print(result, stages):
    print("%-20s" % "" + "".join("  %-23s" % st for st in stages))
    print("%-20s" % "line" + "  %5s %5s %5s    " % ("WER%", "wpm", "st") * len(stages))
    by = {(ln["name"], ln["stage"]): ln for ln in result["lines"]}
    for name in sorted({ln["name"] for ln in result["lines"]}):
        row = "%-20s" % name[len("voice_id/"):]
        for st in stages:
            ln = by[(name, st)]
            row += "  %5.0f %5.0f %5.1f    " % (100.0 * ln["errors"] / ln["words"], ln["wpm"], ln["pitch_range"])
        print(row)
    for st in stages:
        t = result["totals"][st]
        print("%-12s word error rate %5.1f %% (%d of %d words), pace %5.1f words a minute, "
              "pitch range %.1f semitones (median of the lines)" % (st, t["wer"], t["errors"], t["words"], t["wpm"],
                                                                   t["pitch_range"]))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*", help="lines to hear, e.g. 1_1 or voice_id/4_4add.mp3 (default: all)")
    ap.add_argument("--stage", choices=STAGES, action="append",
                    help="what to hear (may be repeated; default: shipped and synthesised)")
    ap.add_argument("--json", action="store_true", help="print the figures as JSON")
    ap.add_argument("--assets", default=ASSETS_DIR, help="the folder of the shipped files (default: assets/)")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args(argv)
    known = voices.slots()
    names = []
    for n in args.names:
        full = n if n.startswith("voice_id/") else "voice_id/%s.mp3" % n
        if full not in known:
            print("no narration line %s in %s" % (n, voices.STORY_TEXT), file=sys.stderr)
            return 2
        names.append(full)
    stages = args.stage or ["shipped", "synthesised"]
    result = measure(stages, names, args.jobs, args.assets)
    if args.json:
        print(json.dumps(result, indent=1))
    else:
        _print(result, stages)
    return 0


if __name__ == "__main__":
    sys.exit(main())
