"""Narration voices under voice_id/, read from story/StoryText.cpp.

Each voice file must end before the page's next voice step starts (or before
the page's end-of-voice check), so that voices never overlap. The narrator is
festival's HTS voice "slt", a natural-sounding woman's voice, as the voice
makes it: paced by the voice's own speech rate, phrased only at the
sentence's punctuation, set to the narration's loudness and nothing else (no
reverb, no filter: each costs the listener words). She reads as slowly as a
friendly reading to small children, and faster only as far as her step needs.
"""
import os
import re
import sys

from .core import REPO_DIR, asset, out_path
from . import audio as A

STORY_TEXT = os.path.join(REPO_DIR, "story", "StoryText.cpp")

MARGIN = 0.25          # seconds of quiet kept before the next step
SLOWEST = 132          # words a minute: the pace of a line when its step has room
SLOWEST_GOING_ON = 115  # a line whose sentence goes on in the next step fills more of its step
RATES = (0.5, 1.9)     # the speech rates the voice is given (1: its own pace)
OWN_PACE = 205         # words a minute of the voice at its own rate, without the silence at the ends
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


def words_of(text):
    """The words of a text, lower case, without punctuation ("didn't" is one word)."""
    return re.findall(r"[a-z0-9]+(?:'[a-z]+)?", text.lower())


def word_count(text):
    return len(words_of(text))


def goes_on(words):
    """True when the sentence goes on in the next step (no punctuation ends the line)."""
    return not re.search(r"[.,;:!?'\"]\s*$", words)


def fitted_speech(words, limit):
    """Speech of `words` at the slowest pace that fits `limit` seconds: the
    voice's speech rate is first guessed from its own pace, then corrected by
    what each try measured, until the speech fits and is no slower than it
    should be."""
    slowest = (SLOWEST_GOING_ON if goes_on(words) else SLOWEST) / 60.0
    want = min(limit, word_count(words) / slowest)
    rate = round(word_count(words) / (OWN_PACE / 60.0) / (want - 0.05), 3)
    for _ in range(6):
        s = A.speak_festival(words, rate=rate)
        d = A.duration(s)
        if want - 0.15 <= d <= limit or rate in RATES:
            return s
        rate = max(RATES[0], min(RATES[1], round(rate * d / (want - 0.05), 3)))
    return s


def narration_speech(name):
    """The narration of voice file `name` as synthesised, before it is set to its level."""
    return fitted_speech(_words_for(name), slots()[name] - MARGIN)


def plain_speech(name):
    """The narration of `name` as the voice makes it untouched: its own pace and phrasing."""
    return A.speak_festival(_words_for(name), phrasing=None)


def build_voice(name):
    # 56 kb/s keeps the hiss of s, f and th that 40 kb/s cuts.
    return A.levelled_mp3(narration_speech(name), name, 56)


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
