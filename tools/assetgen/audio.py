"""Sound plumbing: sox synthesis, festival and flite speech, levels, lame encoding to small MP3s.

Everything runs on 16-bit mono PCM at 22050 Hz. sox runs in repeatable mode
(-R), so its noise and dither are the same on every run; lame writes no
timestamp, so the MP3 bytes depend only on the samples.
"""
import array
import math
import os
import subprocess
import tempfile

from . import levels, loudness

RATE = 22050
SOX = "/usr/bin/sox"
LAME = "/usr/bin/lame"
TEXT2WAVE = "/usr/bin/text2wave"
FLITE = "/usr/bin/flite"
FFMPEG = loudness.FFMPEG
NARRATOR_VOICE = "cmu_us_slt_arctic_hts"   # festival's HTS voice from festvox-us-slt-hts
# Festival's own phrasing for English guesses breaks from the words; this one
# breaks a sentence only at its punctuation.
PUNCTUATION_PHRASING = "(begin (Parameter.set 'Phrase_Method 'cart_tree) " \
                       "(set! phrase_cart_tree simple_phrase_cart_tree))"


def _run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
    if r.returncode != 0:
        raise RuntimeError("%s failed: %s" % (cmd[0], r.stderr.decode(errors="replace")))
    return r.stdout


RAW = ["-t", "raw", "-e", "signed-integer", "-b", "16", "-c", "1", "-r", str(RATE)]
RAW_FFMPEG = ["-f", "s16le", "-ar", str(RATE), "-ac", "1"]


def sox_synth(duration, synth_args, effects=()):
    """Samples made by `sox -n` with `synth duration ...` and further effects."""
    cmd = [SOX, "-R", "-q", "-n"] + RAW + ["-", "synth", str(duration)] + list(synth_args) + list(effects)
    return array.array("h", _run(cmd))


def sox_effects(samples, effects):
    """Run samples through sox effects (reverb, filters, tempo ...)."""
    cmd = [SOX, "-R", "-q"] + RAW + ["-"] + RAW + ["-"] + list(effects)
    return array.array("h", _run(cmd, input=samples.tobytes()))


def _spoken(make, text, effects=()):
    """Speech of `text` that `make(text_file, wav_file)` writes, at 22050 Hz mono,
    through further sox effects, trimmed of its silence at both ends."""
    with tempfile.TemporaryDirectory() as d:
        txt, wav = os.path.join(d, "s.txt"), os.path.join(d, "s.wav")
        with open(txt, "w", encoding="utf-8") as f:
            f.write(text + "\n")
        make(txt, wav)
        out = _run([SOX, "-R", "-q", wav] + RAW + ["-", "rate", "-h", str(RATE)] + list(effects))
    return trim_silence(array.array("h", out))


def speak_festival(text, rate=1.0, voice=NARRATOR_VOICE, phrasing=PUNCTUATION_PHRASING, effects=()):
    """festival speech of `text` in `voice`. `rate` is the HTS engine's speech
    rate (0.8: every sound a quarter longer, the pitch kept); `phrasing` is
    Scheme run after the voice is chosen (None: the voice's own)."""
    if not os.path.exists(TEXT2WAVE):
        raise SystemExit("%s is missing: apt-get install festival festvox-us-slt-hts" % TEXT2WAVE)
    evals = ["-eval", "(voice_%s)" % voice]
    if rate != 1.0:
        evals += ["-eval", "(set! hts_engine_params (append hts_engine_params '((\"-r\" %.3f))))" % rate]
    if phrasing:
        evals += ["-eval", phrasing]
    return _spoken(lambda txt, wav: _run([TEXT2WAVE] + evals + [txt, "-o", wav]), text, effects)


def speak_flite(text, voice, stretch=1.0, effects=()):
    """flite speech of `text` in one of its built-in voices ("rms", "awb", ...),
    every sound `stretch` times as long."""
    if not os.path.exists(FLITE):
        raise SystemExit("%s is missing: apt-get install flite" % FLITE)
    opts = ["--setf", "duration_stretch=%.3f" % stretch] if stretch != 1.0 else []
    return _spoken(lambda txt, wav: _run([FLITE, "-voice", voice] + opts + ["-f", txt, "-o", wav]), text, effects)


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


def gain(s, db):
    """`s` louder by `db` decibels (clipped at full scale)."""
    g = 10 ** (db / 20)
    return array.array("h", (max(-32768, min(32767, round(v * g))) for v in s))


def limited(s, ceiling_db):
    """`s` with its peaks held under `ceiling_db` dBFS by ffmpeg's look-ahead
    limiter (5 ms attack, 50 ms release); quieter passages pass unchanged, and
    a sound whose peaks are all under it is returned as it is."""
    if max(map(abs, s), default=0) < 32767 * 10 ** ((ceiling_db - 0.5) / 20):
        return s
    cmd = [FFMPEG, "-nostdin", "-v", "error"] + RAW_FFMPEG + ["-i", "-", "-af",
           "alimiter=limit=%.4f:attack=5:release=50:level=false" % 10 ** (ceiling_db / 20)] + RAW_FFMPEG + ["-"]
    return array.array("h", _run(cmd, input=s.tobytes()))


def shifted(s, semitones, formants="preserved"):
    """`s` with its pitch moved by `semitones` by ffmpeg's rubberband filter,
    the formants kept where they are ("preserved": another voice of the same
    size) or moved with it ("shifted": a smaller or a larger voice)."""
    cmd = [FFMPEG, "-nostdin", "-v", "error"] + RAW_FFMPEG + ["-i", "-", "-af",
           "rubberband=pitch=%.5f:tempo=1:formant=%s:pitchq=quality" % (2 ** (semitones / 12), formants)] \
        + RAW_FFMPEG + ["-"]
    return array.array("h", _run(cmd, input=s.tobytes()))


def _gain_to(samples, cls):
    """dB that take `samples` to the target of loudness class `cls`, and the
    class's peak limit less a dB: the limiter's first ceiling."""
    by, target, peak, _ = levels.TARGETS[cls]
    return target - getattr(loudness.of_samples(samples, RATE), by), peak - 1.0


def levelled(samples, cls):
    """`samples` set to the loudness of class `cls`, the peaks limited."""
    db, ceiling = _gain_to(samples, cls)
    return limited(gain(samples, db), ceiling)


def ceiling_hit(measured, ceiling):
    """True when the limiter held the peaks of a sound measured as `measured`."""
    return measured.true_peak > ceiling - 0.5


def levelled_mp3(samples, name, kbps=40):
    """`samples` set to the loudness of the class of file `name`, its peaks
    limited where the gain would take them past the class's limit, and encoded.
    The MP3 is measured as decoded and set again (four times at most), so that the
    file itself, not the samples before the coding, meets the target."""
    cls = levels.class_of(name)
    by, target, peak, _ = levels.TARGETS[cls]
    db, ceiling = _gain_to(samples, cls)
    for _ in range(5):
        data = mp3(limited(gain(samples, db), ceiling), kbps)
        got = loudness.of_mp3(data)
        miss, over = target - getattr(got, by), got.true_peak - (peak - 0.2)
        if abs(miss) < 0.25 and over <= 0:
            break
        # Where the limiter works, a dB more gain gives less than a dB more loudness.
        db += miss * (1.5 if ceiling_hit(got, ceiling) else 1.0)
        ceiling -= over + 0.3 if over > 0 else 0.0
    return data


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
