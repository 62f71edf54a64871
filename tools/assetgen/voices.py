"""Narration voices under voice_id/, read from story/StoryText.cpp.

Each voice file must end before the page's next voice step starts (or before
the page's end-of-voice check), so that voices never overlap. The narrator is
festival's HTS voice "slt", a natural-sounding woman's voice. The generator
speaks each sentence a little slower than the voice's own pace, a friendly
speed for small children, and speeds it up only as far as needed to fit its
step with a small margin.
"""
import os
import re
import sys

from .core import REPO_DIR, asset, out_path
from . import audio as A

STORY_TEXT = os.path.join(REPO_DIR, "story", "StoryText.cpp")

# For each page, the voice files in the order the page plays them, each with the
# time it has before the next step starts (seconds).
STEP_TIME = {
    1: [("1_1", 5.5), ("1_2", 2.8), ("1_3", 4.0), ("1_4", 6.6)],
    2: [("2_1", 3.9), ("2_2", 6.3), ("2_3", 5.8), ("2_4", 5.0)],
    3: [("3_1", 5.5), ("3_2", 5.5), ("3_2add", 4.9), ("3_3", 4.8), ("3_4", 5.0)],
    4: [("4_1", 5.5), ("4_2", 5.5), ("4_3", 4.0), ("4_4", 2.7), ("4_4add", 4.9)],
    5: [("5_1", 2.0), ("5_1add", 4.8), ("5_2", 5.5), ("5_2add", 2.5), ("5_3", 5.9), ("5_4", 1.7),
        ("5_4add", 5.0)],
    6: [("6_1", 4.1), ("6_1add", 4.6), ("6_2", 3.0), ("6_3", 5.1), ("6_4", 5.2)],
    7: [("7_1", 4.3), ("7_2", 2.6), ("7_3", 4.5), ("7_4", 4.1), ("7_4add", 3.5)],
    8: [("8_1", 4.4), ("8_1add", 1.9), ("8_2", 5.7), ("8_2add", 1.5), ("8_3", 5.7), ("8_4", 5.1)],
    9: [("9_1", 5.5), ("9_2", 2.6), ("9_2add", 3.8), ("9_3", 5.6), ("9_4", 5.2), ("9_5", 4.5), ("9_6", 3.1),
        ("9_6add", 5.4)],
}

MARGIN = 0.25          # seconds of quiet kept before the next step
BASE_TEMPO = 0.86      # of the voice's own pace (about 190 words a minute): friendly for small children
MAX_TEMPO = 1.9
MAX_LABEL_CHARS = 80   # a narration label is one line in a panel about 900 units wide

_ROW = re.compile(r'\{\s*(\d+)\s*,\s*(\d+)\s*,\s*"(voice_id/[^"]+)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\}')


def read_story_text(path=STORY_TEXT):
    """[(page, line, file, words)] from the table in story/StoryText.cpp."""
    with open(path, encoding="utf-8") as f:
        src = f.read()
    rows = []
    for m in _ROW.finditer(src):
        words = m.group(4).encode().decode("unicode_escape")
        rows.append((int(m.group(1)), int(m.group(2)), m.group(3), words))
    return rows


def story_lines():
    """{page: [text of line 1, line 2, ...]} as the pages show them."""
    pages = {}
    for page, line, _, words in read_story_text():
        lines = pages.setdefault(page, {})
        lines[line] = (lines[line] + " " + words) if line in lines else words
    return {p: [ls[k] for k in sorted(ls)] for p, ls in pages.items()}


def slots():
    """{"voice_id/1_1.mp3": seconds available}."""
    return {"voice_id/%s.mp3" % f: t for steps in STEP_TIME.values() for f, t in steps}


def _words_for(name):
    for _, _, f, words in read_story_text():
        if f == name:
            return words
    raise KeyError("no sentence for " + name + " in " + STORY_TEXT)


def fitted_speech(words, limit):
    """Speech of `words` no longer than `limit` seconds (sped up if needed)."""
    tempo = BASE_TEMPO
    for _ in range(8):
        s = A.speak_festival(words, tempo=tempo)
        if A.duration(s) <= limit or tempo >= MAX_TEMPO:
            return s
        tempo = min(MAX_TEMPO, round(tempo * A.duration(s) / limit * 1.03, 3))
    return s


def build_voice(name):
    limit = slots()[name] - MARGIN
    s = fitted_speech(_words_for(name), limit - 0.05)   # room for the warmth reverb's tail
    s = A.sox_effects(s, ["bass", "+3", "treble", "-2", "reverb", "12", "gain", "-n", "-1"])
    s = A.trim_silence(s, threshold=120, keep=0.02)
    return A.mp3(s, 40)


for _name in sorted(slots()):
    asset(_name)(build_voice)


def check_all(out=sys.stdout):
    """Check the narration: every voice fits its step, every row has a file, and
    every line fits on one label. Returns 0 when all is well, else 1."""
    bad = 0
    rows = read_story_text()
    files = {f for _, _, f, _ in rows}
    for name in sorted(set(slots()) ^ files):
        print("voice table and StoryText disagree about " + name, file=out)
        bad += 1
    for name, limit in sorted(slots().items()):
        path = out_path(name)
        if not os.path.exists(path):
            print("missing " + name, file=out)
            bad += 1
            continue
        d = A.mp3_duration(path)
        ok = d <= limit - 0.1
        print("%-22s %5.2f s of %4.1f s %s" % (name, d, limit, "ok" if ok else "TOO LONG"), file=out)
        bad += not ok
    for page, lines in sorted(story_lines().items()):
        for i, text in enumerate(lines, 1):
            if len(text) > MAX_LABEL_CHARS:
                print("page %d line %d is %d characters long" % (page, i, len(text)), file=out)
                bad += 1
    return 1 if bad else 0
