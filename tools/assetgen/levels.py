"""The loudness every generated sound is set to, by its class, and the check of it.

The narrator is the loudest thing a child hears; music and ambiences sit well
under her (the app lowers them further while she speaks), the characters' lines
under her, and no effect is louder over any few seconds than she is. Loudness
is EBU R128 as loudness.py measures it, of each file as it is (mono).
Standard library only.
"""
import re

NARRATION = -16.0   # LUFS integrated

# class: (what the sound is set by, its target in LUFS, the highest true peak
# in dBTP, the highest short-term loudness in LUFS or None)
TARGETS = {
    "narration": ("integrated", NARRATION, -1.5, None),
    "character": ("integrated", NARRATION - 5, -1.5, NARRATION - 1),
    "music": ("integrated", NARRATION - 7, -1.5, NARRATION - 3),
    "ambience": ("integrated", NARRATION - 12, -1.5, NARRATION - 8),
    # An effect is short: it is set by its loudest 400 ms.
    "effect": ("momentary", NARRATION - 3, -1.5, NARRATION - 1),
}
# A sound may miss its target by this much (the MP3 coding moves it a little),
# or lie further under it when its true peak is what held it down.
TOLERANCE = 1.0
PEAK_HELD = 0.6     # within this of the peak limit, the gain was held by the peak

# Which class a file is, first match wins.
CLASSES = [
    (r"voice_id/.*", "narration"),
    # the narrator's words in the menu and the games (a result is a jingle under her praise)
    (r"sfx/(title.*|general_.*|benda_.*|true\d|result\d)\.mp3", "narration"),
    (r"sfx/(theme|theme_play|tamat|BacksoundRead)\.mp3", "music"),
    (r"sfx/bs.*\.mp3", "ambience"),
    (r"sfx/(s0\d(Paruk|ParukMarah|Peri|periketawa|Ibu|Samosir|SamosirNangis|AnakNangis)|splash_lulo|tamat_bye"
     r"|tamat_nenek)\.mp3", "character"),
    (r"sfx/.*\.mp3", "effect"),
]


def class_of(name):
    for pattern, cls in CLASSES:
        if re.fullmatch(pattern, name):
            return cls
    raise KeyError("no loudness class for " + name)


def problems(name, measured):
    """What is wrong with the loudness of file `name`, as a list of sentences."""
    cls = class_of(name)
    by, target, peak, short = TARGETS[cls]
    value = getattr(measured, by)
    out = []
    if value > target + TOLERANCE:
        out.append("%s %s loudness %.1f LUFS is above the %s target %.0f" % (name, by, value, cls, target))
    elif value < target - TOLERANCE and measured.true_peak < peak - PEAK_HELD:
        out.append("%s %s loudness %.1f LUFS is under the %s target %.0f" % (name, by, value, cls, target))
    if measured.true_peak > peak:
        out.append("%s true peak %.1f dBTP is above %.1f" % (name, measured.true_peak, peak))
    if short is not None and measured.short_term > short:
        out.append("%s short-term loudness %.1f LUFS is above %.0f" % (name, measured.short_term, short))
    return out
