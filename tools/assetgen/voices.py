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

MARGIN = 0.25          # seconds of quiet kept before the next step
BASE_TEMPO = 0.86      # of the voice's own pace (about 190 words a minute): friendly for small children
MAX_TEMPO = 1.9
MAX_LABEL_CHARS = 80   # a narration label is one line in a panel about 900 units wide

# A row of the table: {page, line, wait, at, "voice_id/...", "words"[, first]},
# or a page's end row {page, 0, wait, at}.
_NUM = r'\s*([0-9.]+)\s*'
_ROW = re.compile(r'\{' + _NUM + ',' + _NUM + ',' + _NUM + ',' + _NUM +
                  r'(?:,\s*"(voice_id/[^"]+)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*(?:,\s*\d+\s*)?)?\}')


def read_steps(path=STORY_TEXT):
    """[(page, line, wait, file, words)] from the table in story/StoryText.cpp,
    in reading order; a page's end row has file and words None."""
    with open(path, encoding="utf-8") as f:
        src = f.read()
    rows = []
    for m in _ROW.finditer(src):
        words = m.group(6).encode().decode("unicode_escape") if m.group(5) else None
        rows.append((int(m.group(1)), int(m.group(2)), float(m.group(3)), m.group(5), words))
    return rows


def read_story_text(path=STORY_TEXT):
    """[(page, line, file, words)]: the table's rows that have a recording."""
    return [(page, line, f, words) for page, line, _, f, words in read_steps(path) if f]


def story_lines():
    """{page: [text of line 1, line 2, ...]} as the pages show them."""
    pages = {}
    for page, line, _, words in read_story_text():
        lines = pages.setdefault(page, {})
        lines[line] = (lines[line] + " " + words) if line in lines else words
    return {p: [ls[k] for k in sorted(ls)] for p, ls in pages.items()}


def slots(path=STORY_TEXT):
    """{"voice_id/1_1.mp3": seconds available}: the wait of the page's next
    step (or of its end row)."""
    steps = read_steps(path)
    return {f: nxt[2] for (page, _, _, f, _), nxt in zip(steps, steps[1:]) if f and nxt[0] == page}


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
    files = {f for _, _, f, _ in read_story_text()}
    for name in sorted(files - set(slots())):
        print("no step follows " + name + " on its page", file=out)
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
