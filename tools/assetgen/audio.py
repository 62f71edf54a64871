"""Sound plumbing: sox synthesis, espeak-ng and festival speech, lame encoding to small MP3s.

Everything runs on 16-bit mono PCM at 22050 Hz. sox runs in repeatable mode
(-R), so its noise and dither are the same on every run; lame writes no
timestamp, so the MP3 bytes depend only on the samples.
"""
import array
import math
import os
import subprocess
import tempfile

RATE = 22050
SOX = "/usr/bin/sox"
LAME = "/usr/bin/lame"
ESPEAK = "/usr/bin/espeak-ng"
TEXT2WAVE = "/usr/bin/text2wave"
NARRATOR_VOICE = "cmu_us_slt_arctic_hts"   # festival's HTS voice from festvox-us-slt-hts


def _run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
    if r.returncode != 0:
        raise RuntimeError("%s failed: %s" % (cmd[0], r.stderr.decode(errors="replace")))
    return r.stdout


RAW = ["-t", "raw", "-e", "signed-integer", "-b", "16", "-c", "1", "-r", str(RATE)]


def sox_synth(duration, synth_args, effects=()):
    """Samples made by `sox -n` with `synth duration ...` and further effects."""
    cmd = [SOX, "-R", "-q", "-n"] + RAW + ["-", "synth", str(duration)] + list(synth_args) + list(effects)
    return array.array("h", _run(cmd))


def sox_effects(samples, effects):
    """Run samples through sox effects (reverb, filters, tempo ...)."""
    cmd = [SOX, "-R", "-q"] + RAW + ["-"] + RAW + ["-"] + list(effects)
    return array.array("h", _run(cmd, input=samples.tobytes()))


def speak(text, voice="en-us+f3", speed=150, pitch=50, amplitude=120):
    """espeak-ng speech of `text`, resampled to 22050 Hz mono."""
    with tempfile.TemporaryDirectory() as d:
        wav = os.path.join(d, "s.wav")
        _run([ESPEAK, "-v", voice, "-s", str(int(speed)), "-p", str(int(pitch)), "-a", str(amplitude),
              "-w", wav, text])
        out = _run([SOX, "-R", "-q", wav] + RAW + ["-", "rate", "-h", str(RATE)])
    return trim_silence(array.array("h", out))


def speak_festival(text, voice=NARRATOR_VOICE, tempo=1.0):
    """festival speech of `text` in `voice`, at `tempo` times its own pace (pitch kept), at 22050 Hz mono."""
    if not os.path.exists(TEXT2WAVE):
        raise SystemExit("%s is missing: apt-get install festival festvox-us-slt-hts" % TEXT2WAVE)
    with tempfile.TemporaryDirectory() as d:
        txt, wav = os.path.join(d, "s.txt"), os.path.join(d, "s.wav")
        with open(txt, "w", encoding="utf-8") as f:
            f.write(text + "\n")
        _run([TEXT2WAVE, "-eval", "(voice_%s)" % voice, txt, "-o", wav])
        effects = ["rate", "-h", str(RATE)] + (["tempo", "-s", "%.3f" % tempo] if tempo != 1.0 else [])
        out = _run([SOX, "-R", "-q", wav] + RAW + ["-"] + effects)
    return trim_silence(array.array("h", out))


def trim_silence(s, threshold=300, keep=0.03):
    """Cut leading and trailing silence (keeping `keep` seconds)."""
    n = len(s)
    a = 0
    while a < n and abs(s[a]) < threshold:
        a += 1
    b = n
    while b > a and abs(s[b - 1]) < threshold:
        b -= 1
    k = int(keep * RATE)
    return s[max(0, a - k):min(n, b + k)]


def silence(seconds):
    return array.array("h", bytes(2 * int(seconds * RATE)))


def concat(*parts):
    out = array.array("h")
    for p in parts:
        out.extend(p)
    return out


def mix(*parts, gains=None):
    """Add samples together (shorter parts are padded with silence)."""
    n = max(len(p) for p in parts)
    gains = gains or [1.0] * len(parts)
    acc = [0.0] * n
    for p, g in zip(parts, gains):
        for i, v in enumerate(p):
            acc[i] += v * g
    return from_floats(acc, scale=1.0)


def at(s, seconds, total):
    """`s` placed `seconds` into a silence of `total` seconds."""
    out = silence(total)
    o = int(seconds * RATE)
    for i, v in enumerate(s):
        if o + i < len(out):
            out[o + i] = v
    return out


def from_floats(values, scale=32767.0):
    a = array.array("h", bytes(2 * len(values)))
    for i, v in enumerate(values):
        v = v * scale
        a[i] = 32767 if v > 32767 else (-32768 if v < -32768 else int(v))
    return a


def loop_crossfade(s, fade_seconds):
    """Make a seamless loop: the last `fade_seconds` are blended into the start."""
    f = int(fade_seconds * RATE)
    body = s[:len(s) - f]
    tail = s[len(s) - f:]
    out = array.array("h", body)
    for i in range(f):
        t = i / f
        v = out[i] * math.sin(t * math.pi / 2) + tail[i] * math.cos(t * math.pi / 2)
        out[i] = max(-32768, min(32767, int(v)))
    return out


def normalize(s, peak=0.89):
    m = max(1, max(abs(v) for v in s))
    g = peak * 32767 / m
    return array.array("h", (int(v * g) for v in s))


def duration(s):
    return len(s) / RATE


def mp3(samples, kbps=40):
    """Encode mono samples as MP3 (constant bit rate, 22050 Hz)."""
    cmd = [LAME, "--quiet", "-r", "-s", "22.05", "--bitwidth", "16", "--signed", "--little-endian",
           "-m", "m", "-b", str(kbps), "-q", "2", "--noreplaygain", "-", "-"]
    return _run(cmd, input=samples.tobytes())


def mp3_duration(path):
    """Duration in seconds of an MP3 file (as sox decodes it)."""
    return float(_run(["/usr/bin/soxi", "-D", path]).decode().strip())
