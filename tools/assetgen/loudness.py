"""EBU R128 loudness of a sound, measured by ffmpeg's ebur128 filter.

Standard library only (ffmpeg runs as a program), so that tools/check_assets.py
can use it too. A sound is padded with three seconds of silence before it is
measured, so that even a sound shorter than the 400 ms and 3 s windows has a
momentary and a short-term value.
"""
import collections
import re
import subprocess

FFMPEG = "/usr/bin/ffmpeg"

Loudness = collections.namedtuple("Loudness", "integrated true_peak momentary short_term")
Loudness.__doc__ = """Integrated loudness (LUFS), true peak (dBTP), and the largest momentary
(400 ms) and short-term (3 s) loudness (LUFS) of one sound."""

_FRAME = re.compile(r"\bM:\s*(-?[0-9.]+|-inf|nan)\s+S:\s*(-?[0-9.]+|-inf|nan)")
_INTEGRATED = re.compile(r"^\s+I:\s+(-?[0-9.]+) LUFS", re.M)
_PEAK = re.compile(r"^\s+Peak:\s+(-?[0-9.]+|-inf) dBFS", re.M)


def _value(text):
    return float("-inf") if text in ("-inf", "nan") else float(text)


def _measure(input_args, data=None):
    cmd = [FFMPEG, "-nostdin", "-nostats", "-hide_banner"] + input_args + \
          ["-af", "apad=pad_dur=3,ebur128=peak=true:framelog=info", "-f", "null", "-"]
    try:
        r = subprocess.run(cmd, input=data, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except FileNotFoundError:
        raise SystemExit("%s is missing: apt-get install ffmpeg" % FFMPEG)
    log = r.stderr.decode(errors="replace")
    integrated, peak = _INTEGRATED.findall(log), _PEAK.findall(log)
    if r.returncode != 0 or not integrated or not peak:
        raise RuntimeError("ffmpeg could not measure the loudness: " + log[-400:])
    frames = [(_value(m), _value(s)) for m, s in _FRAME.findall(log)]
    return Loudness(float(integrated[-1]), _value(peak[-1]),
                    max((m for m, _ in frames), default=float("-inf")),
                    max((s for _, s in frames), default=float("-inf")))


def of_file(path):
    """The loudness of a sound file (any format ffmpeg decodes)."""
    return _measure(["-i", path])


def of_mp3(data):
    """The loudness of MP3 bytes."""
    return _measure(["-f", "mp3", "-i", "-"], data)


def of_samples(samples, rate):
    """The loudness of 16-bit mono samples (an array.array of "h")."""
    return _measure(["-f", "s16le", "-ar", str(rate), "-ac", "1", "-i", "-"], samples.tobytes())
