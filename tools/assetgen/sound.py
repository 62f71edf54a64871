"""Sound effects, ambiences, music and spoken words under sfx/.

Every sound is set to the loudness of its class (levels.py) as it is encoded."""
import math
import random

from .core import asset
from . import audio as A
from .audio import sox_synth as S, RATE

# ---------------------------------------------------------------- effects made with sox

FADE = ["fade", "q", "0.005"]


def fx(duration, synth, effects=(), fade_out=0.05, gain=-3):
    return S(duration, synth, ["fade", "q", "0.005", str(duration), str(fade_out)] + list(effects) +
             ["gain", "-n", str(gain)])


def notes(seq, gap=0.0, kind="pluck", effects=("reverb", "30")):
    """A row of short notes, e.g. notes([("C6", 0.12), ("E6", 0.12)])."""
    parts = []
    for n, d in seq:
        parts.append(S(d, [kind, n], ["fade", "q", "0.003", str(d), str(d * 0.6)]))
        if gap:
            parts.append(A.silence(gap))
    return A.sox_effects(A.concat(*parts, A.silence(0.3)), list(effects) + ["gain", "-n", "-3"])


def chirps(n, f0, f1, length=0.07, gap=0.06, kind="sine"):
    parts = []
    for i in range(n):
        parts.append(S(length, [kind, "%d-%d" % (f0 + 80 * (i % 3), f1 + 80 * (i % 3))],
                       ["fade", "q", "0.005", str(length), "0.02"]))
        parts.append(A.silence(gap))
    return A.sox_effects(A.concat(*parts), ["gain", "-n", "-4"])


def pulses(n, length, gap, synth, effects=()):
    parts = []
    for _ in range(n):
        parts.append(S(length, synth, ["fade", "q", "0.01", str(length), str(length * 0.4)] + list(effects)))
        parts.append(A.silence(gap))
    return A.sox_effects(A.concat(*parts), ["gain", "-n", "-3"])


def noise_burst(duration, color="pinknoise", filt=("lowpass", "2000"), fade_in=0.02, gain=-6):
    return S(duration, [color], list(filt) + ["fade", "q", str(fade_in), str(duration), str(duration * 0.6),
                                              "gain", "-n", str(gain)])


def splash():
    return A.concat(noise_burst(0.5, "whitenoise", ("bandpass", "1500", "1.2q"), fade_in=0.005),
                    chirps(3, 600, 1200, 0.05, 0.03))


def thud(freq=70):
    return A.sox_effects(A.mix(S(0.4, ["sine", "%d-%d" % (freq * 2, freq)], ["fade", "q", "0", "0.4", "0.35"]),
                               noise_burst(0.15, "brownnoise", ("lowpass", "600"), fade_in=0.001)),
                         ["gain", "-n", "-2"])


def boing(f0, f1, d=0.35):
    return fx(d, ["sine", "%d-%d" % (f0, f1)], ["tremolo", "18", "40"], fade_out=0.15)


def rustle(d=0.9):
    return S(d, ["pinknoise"], ["highpass", "1800", "tremolo", "9", "70", "fade", "q", "0.1", str(d), "0.3",
                                "gain", "-n", "-9"])


def whoosh(d=0.7):
    return S(d, ["pinknoise"], ["bandpass", "900", "0.8q", "fade", "h", str(d * 0.5), str(d), str(d * 0.5),
                                "gain", "-n", "-5"])


def buzz(d=1.0, f=140):
    return S(d, ["sawtooth", str(f)], ["lowpass", "1200", "tremolo", "30", "60", "fade", "q", "0.1", str(d), "0.2",
                                       "gain", "-n", "-8"])


def bell(freqs=(1320, 1980, 2640), d=1.0):
    parts = [S(d, ["sine", str(f)], ["fade", "l", "0", str(d), str(d)]) for f in freqs]
    return A.sox_effects(A.mix(*parts, gains=[0.6, 0.3, 0.2]), ["reverb", "20", "gain", "-n", "-3"])


def animal(d, kind, f0, f1, trem=("tremolo", "6", "40"), low="2500"):
    return fx(d, [kind, "%d-%d" % (f0, f1)], ["lowpass", low] + list(trem), fade_out=d * 0.4, gain=-4)


EFFECTS = {
    "sfx/touch.mp3": lambda: fx(0.08, ["sine", "700-1400"], fade_out=0.06),
    "sfx/star.mp3": lambda: notes([("C6", 0.09), ("E6", 0.09), ("G6", 0.18)]),
    "sfx/starall.mp3": lambda: notes([("C6", 0.08), ("E6", 0.08), ("G6", 0.08), ("C7", 0.08), ("E7", 0.08),
                                      ("G7", 0.35)]),
    "sfx/wrong.mp3": lambda: pulses(2, 0.18, 0.05, ["square", "160"], ["lowpass", "900"]),
    "sfx/timetick.mp3": lambda: fx(0.05, ["square", "2200"], ["highpass", "1000"], fade_out=0.04, gain=-8),
    "sfx/timering.mp3": lambda: A.concat(bell((1568, 2350, 3136), 0.5), bell((1568, 2350, 3136), 0.9)),
    "sfx/photo.mp3": lambda: A.concat(noise_burst(0.05, "whitenoise", ("highpass", "2000"), 0.001),
                                      A.silence(0.05), noise_burst(0.08, "whitenoise", ("highpass", "1500"), 0.001)),
    "sfx/splash_star.mp3": lambda: notes([("G6", 0.06), ("C7", 0.06), ("E7", 0.06), ("G7", 0.06), ("C8", 0.3)]),
    "sfx/IkanJatuh.mp3": lambda: fx(0.6, ["sine", "1300-500"], fade_out=0.2),
    "sfx/IkanLompat.mp3": lambda: A.concat(boing(300, 900, 0.2), notes([("E6", 0.08), ("A6", 0.2)])),
    # page 1
    "sfx/s01Gajah.mp3": lambda: animal(0.9, "sawtooth", 320, 560, ("tremolo", "7", "50"), "1800"),
    "sfx/s01Ikan.mp3": splash,
    "sfx/s01Daun.mp3": lambda: rustle(0.9),
    "sfx/s01Durian1.mp3": lambda: rustle(0.8),
    "sfx/s01Durian2.mp3": lambda: thud(60),
    "sfx/s01Caping.mp3": lambda: whoosh(0.8),
    "sfx/s01PongPongan.mp3": lambda: chirps(4, 900, 1300, 0.08, 0.07, "triangle"),
    # page 2
    "sfx/s02Kambing.mp3": lambda: animal(0.8, "sawtooth", 420, 380, ("tremolo", "8", "80"), "2200"),
    "sfx/s02BerangBerang.mp3": lambda: chirps(5, 1400, 2000, 0.06, 0.05),
    "sfx/s02Kumbang.mp3": lambda: buzz(1.2, 130),
    "sfx/s02Telik.mp3": lambda: pulses(6, 0.04, 0.16, ["square", "1800"], ["highpass", "900"]),
    # page 3
    "sfx/s03LilinOn.mp3": lambda: S(0.6, ["brownnoise"], ["lowpass", "900", "fade", "h", "0.2", "0.6", "0.3",
                                                           "gain", "-n", "-4"]),
    "sfx/s03Bonsai.mp3": lambda: rustle(0.8),
    "sfx/s03lonceng.mp3": lambda: bell((1760, 2637, 3520), 1.0),
    "sfx/s03vas.mp3": lambda: A.concat(bell((2093, 3136), 0.25), bell((2349, 3520), 0.4)),
    "sfx/s03koin.mp3": lambda: notes([("B6", 0.07), ("E7", 0.4)], kind="sine"),
    # page 4
    "sfx/s04bayiburung.mp3": lambda: chirps(6, 2800, 3600, 0.05, 0.06),
    "sfx/s05Pisang.mp3": lambda: rustle(1.0),
    # page 5
    "sfx/s05Ayam.mp3": lambda: pulses(3, 0.12, 0.06, ["square", "620-520"], ["lowpass", "1800"]),
    "sfx/s05Siput.mp3": lambda: fx(1.0, ["sine", "220-160"], ["tremolo", "4", "60"], fade_out=0.4, gain=-8),
    "sfx/s05Monyet.mp3": lambda: A.concat(pulses(2, 0.15, 0.05, ["sine", "500-800"]),
                                          pulses(1, 0.3, 0.0, ["sine", "900-600"])),
    "sfx/s05JantungPisang.mp3": lambda: thud(70),
    "sfx/s05Bunga.mp3": lambda: notes([("E6", 0.1), ("G6", 0.1), ("B6", 0.25)], kind="sine"),
    # page 6
    "sfx/s06Apel.mp3": lambda: boing(250, 700, 0.4),
    "sfx/s06Tulang.mp3": lambda: boing(180, 500, 0.4),
    "sfx/s06Kapal.mp3": lambda: chirps(5, 300, 700, 0.05, 0.08),
    "sfx/s06Kodok.mp3": lambda: pulses(2, 0.16, 0.08, ["square", "180"], ["lowpass", "700", "tremolo", "40", "90"]),
    "sfx/s06Bebek.mp3": lambda: pulses(2, 0.14, 0.07, ["sawtooth", "420-360"], ["bandpass", "1100", "1q"]),
    # page 7
    "sfx/s07blekok.mp3": lambda: chirps(4, 1800, 1200, 0.1, 0.08, "triangle"),
    "sfx/s07TempatNasi.mp3": lambda: A.concat(bell((900, 1350, 2000), 0.4), thud(90)),
    "sfx/s07Kincir.mp3": lambda: S(2.5, ["pinknoise"], ["bandpass", "2000", "2q", "tremolo", "25", "70",
                                                        "fade", "q", "0.2", "2.5", "1.2", "gain", "-n", "-8"]),
    "sfx/s07Sapi.mp3": lambda: animal(1.3, "sawtooth", 150, 120, ("tremolo", "3", "30"), "900"),
    # page 8
    "sfx/s08Lalat.mp3": lambda: buzz(1.6, 210),
    "sfx/s08BungaSepatu.mp3": lambda: notes([("D6", 0.1), ("F#6", 0.1), ("A6", 0.3)], kind="sine"),
    "sfx/s08Ayunan.mp3": lambda: pulses(2, 0.4, 0.3, ["square", "300-260"], ["lowpass", "700"]),
    "sfx/s08Serigala.mp3": lambda: fx(1.8, ["sine", "350-650"], ["tremolo", "5", "20", "reverb", "40"],
                                      fade_out=0.8),
    # page 9
    "sfx/s09Ikan.mp3": splash,
    "sfx/s09Belut.mp3": lambda: whoosh(1.0),
    "sfx/s09Teratai.mp3": lambda: A.concat(boing(400, 200, 0.2), notes([("G6", 0.1), ("C7", 0.3)], kind="sine")),
    "sfx/s09Burung.mp3": lambda: A.concat(chirps(4, 2500, 3200), A.silence(0.2), chirps(3, 2200, 3000)),
}

for _name, _make in EFFECTS.items():
    asset(_name)(lambda name, make=_make: A.levelled_mp3(make(), name, 40))


# ---------------------------------------------------------------- looping ambiences

def _loop(seconds, make, fade=0.8):
    return A.loop_crossfade(make(seconds + fade), fade)


def _with_events(base, events, seconds):
    """`base` with short sounds dropped in at fixed times."""
    layer = A.silence(seconds)
    for t, snd in events:
        o = int(t * RATE)
        for i, v in enumerate(snd):
            j = o + i
            if j < len(layer):
                layer[j] = max(-32768, min(32767, layer[j] + v))
    return A.mix(base, layer)


def amb_waterfall(t):
    return S(t, ["pinknoise"], ["lowpass", "2500", "highpass", "150", "gain", "-n", "-8"])


def amb_flowing(t):
    return S(t, ["pinknoise"], ["bandpass", "800", "0.6q", "tremolo", "0.5", "30", "gain", "-n", "-10"])


def amb_house(t):
    base = S(t, ["brownnoise"], ["lowpass", "400", "gain", "-n", "-22"])
    rnd = random.Random(7)
    crackles = [(rnd.uniform(0, t - 0.1), S(0.02, ["whitenoise"], ["highpass", "2000", "gain", "-n",
                                                                       str(-14 - rnd.random() * 8)]))
                for _ in range(int(t * 4))]
    return _with_events(base, crackles, t)


def amb_village(t):
    base = S(t, ["pinknoise"], ["lowpass", "700", "tremolo", "0.25", "40", "gain", "-n", "-20"])
    events = [(0.6, chirps(3, 2600, 3300)), (2.4, chirps(2, 2000, 2800)), (3.9, chirps(4, 3000, 3600))]
    return _with_events(base, [(t0, A.sox_effects(s, ["gain", "-8"])) for t0, s in events], t)


def amb_tense(t):
    drone = S(t, ["sine", "110", "sine", "116"], ["remix", "-", "gain", "-n", "-16"])
    wind = S(t, ["pinknoise"], ["bandpass", "400", "1q", "tremolo", "0.2", "60", "gain", "-n", "-20"])
    return A.mix(drone, wind)


def amb_rising(t):
    water = S(t, ["brownnoise"], ["lowpass", "1200", "gain", "-n", "-9"])
    rain = S(t, ["whitenoise"], ["highpass", "3000", "gain", "-n", "-22"])
    return A.mix(water, rain)


AMBIENCES = {
    "sfx/bsAirTerjun.mp3": (5.0, amb_waterfall),
    "sfx/bsAirMengalir.mp3": (6.0, amb_flowing),
    "sfx/bsRuimah.mp3": (5.0, amb_house),
    "sfx/bsDesa.mp3": (5.0, amb_village),
    "sfx/bsMencekam.mp3": (6.0, amb_tense),
    "sfx/bsAirNaik.mp3": (5.0, amb_rising),
}

for _name, (_secs, _make) in AMBIENCES.items():
    asset(_name)(lambda name, secs=_secs, make=_make: A.levelled_mp3(_loop(secs, make), name, 40))


# ---------------------------------------------------------------- music

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(note):
    name, octave = note[:-1], int(note[-1])
    semis = NOTE_INDEX[name[0]] + (1 if "#" in name else 0) - (1 if name.endswith("b") else 0)
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12)


def render(tracks, beat, total_beats, tail=0.0):
    """Additive synthesis of note tracks: [(timbre, gain, [(note or None, beats), ...]), ...]."""
    n = int((total_beats * beat + tail) * RATE)
    buf = [0.0] * n
    for timbre, gain, seq in tracks:
        t = 0.0
        for note, beats in seq:
            if note:
                for nn in note.split("+"):
                    _add_note(buf, freq(nn), t, beats * beat, gain, timbre)
            t += beats * beat
    return buf


TIMBRES = {
    # partial weights, attack, decay time constant (s)
    "bell": ((1.0, 0.0, 0.35, 0.0, 0.12), 0.004, 0.45),
    "pluck": ((1.0, 0.45, 0.2, 0.1), 0.006, 0.25),
    "pad": ((1.0, 0.3, 0.1), 0.08, 2.0),
    "bass": ((1.0, 0.5, 0.15), 0.01, 0.5),
}


def _add_note(buf, f, start, dur, gain, timbre):
    partials, attack, decay = TIMBRES[timbre]
    s0 = int(start * RATE)
    length = int((dur + 0.25) * RATE)
    w = [2 * math.pi * f * (k + 1) / RATE for k in range(len(partials))]
    rel = int(dur * RATE)
    for i in range(length):
        j = s0 + i
        if j >= len(buf):
            break
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        if i > rel:
            env *= max(0.0, 1 - (i - rel) / (0.25 * RATE))
        v = 0.0
        for k, a in enumerate(partials):
            if a:
                v += a * math.sin(w[k] * i)
        buf[j] += gain * env * v


def _music(tracks, beat, beats, loop, tail=0.6):
    buf = render(tracks, beat, beats, tail=tail)
    s = A.from_floats(buf, scale=9000)
    s = A.sox_effects(s, ["reverb", "25", "gain", "-n", "-2"])
    if loop:
        body = int(beats * beat * RATE)
        # Fold the ringing tail back onto the start so the loop joins without a click.
        out = s[:body]
        for i in range(len(s) - body):
            if i < len(out):
                out[i] = max(-32768, min(32767, out[i] + s[body + i]))
        return out
    return s


def _bars(chords, beats_per_bar=4):
    return [(c, beats_per_bar) for c in chords]


THEME_MELODY = [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("A5", 1), ("G5", 2),
                ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("F5", 1), ("E5", 1), ("D5", 2),
                ("E5", 1), ("F5", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("C5", 2),
                ("D5", 1), ("E5", 1), ("F5", 1), ("D5", 1), ("C5", 4)]
THEME_CHORDS = ["C3+G3", "F3+C4", "C3+G3", "G2+D3", "C3+G3", "C3+E3", "G2+D3", "C3+G3"]


@asset("sfx/theme.mp3")
def theme(name):
    tracks = [("bell", 0.5, THEME_MELODY), ("bass", 0.35, _bars(THEME_CHORDS)),
              ("pad", 0.12, _bars(["E4+G4", "F4+A4", "E4+G4", "D4+G4", "E4+G4", "E4+G4", "D4+F4", "E4+G4"]))]
    return A.levelled_mp3(_music(tracks, 0.42, 32, loop=True), name, 48)


PLAY_MELODY = [("G5", 0.5), ("G5", 0.5), ("A5", 0.5), ("G5", 0.5), ("E5", 1), ("C5", 1),
               ("D5", 0.5), ("E5", 0.5), ("F5", 0.5), ("E5", 0.5), ("D5", 2),
               ("E5", 0.5), ("E5", 0.5), ("F5", 0.5), ("E5", 0.5), ("C5", 1), ("A4", 1),
               ("B4", 0.5), ("C5", 0.5), ("D5", 0.5), ("B4", 0.5), ("C5", 2)]


@asset("sfx/theme_play.mp3")
def theme_play(name):
    bass = [(n, 1) for n in ["C3", "G3", "C3", "G3", "G2", "D3", "G2", "D3", "A2", "E3", "F2", "C3",
                             "G2", "D3", "C3", "G3"]]
    tracks = [("pluck", 0.55, PLAY_MELODY), ("bass", 0.4, bass)]
    return A.levelled_mp3(_music(tracks, 0.33, 16, loop=True), name, 48)


@asset("sfx/tamat.mp3")
def tamat(name):
    # The ending song: about nine seconds in three-four time, closing on the tonic.
    melody = [("E5", 1), ("D5", 1), ("C5", 1), ("D5", 2), ("E5", 1), ("G5", 2), ("E5", 1), ("D5", 3),
              ("C5", 1), ("D5", 1), ("E5", 1), ("G5", 2), ("A5", 1), ("G5", 1), ("E5", 1), ("D5", 1),
              ("C5", 3)]
    chords = [(c, 3) for c in ["C3+G3", "C3+G3", "G2+D3", "G2+D3", "C3+E3", "F3+C4", "G2+D3", "C3+G3"]]
    tracks = [("bell", 0.5, melody), ("pad", 0.18, chords)]
    return A.levelled_mp3(_music(tracks, 0.36, 24, loop=False, tail=0.5), name, 48)


@asset("sfx/BacksoundRead.mp3")
def backsound_read(name):
    # A quiet backdrop for reading: slow arpeggios under the voices.
    arp = []
    for chord in (["C4", "E4", "G4", "E4"], ["A3", "C4", "E4", "C4"], ["F3", "A3", "C4", "A3"],
                  ["G3", "B3", "D4", "B3"]):
        arp += [(n, 0.5) for n in chord * 2]
    tracks = [("pluck", 0.3, arp), ("pad", 0.1, _bars(["C3+G3", "A2+E3", "F2+C3", "G2+D3"]))]
    return A.levelled_mp3(_music(tracks, 0.5, 16, loop=True), name, 40)


# ---------------------------------------------------------------- spoken words and short calls

# The narrator of the story speaks the games' titles, words and praise too, a
# little slower than her own pace. The characters: the men are flite's
# clustergen voice "rms"; the woman (the fish, the fairy, the mother), the
# granny and the children are the narrator's voice moved: lower with her
# formants kept for the women, higher with the formants moved for a smaller
# voice for the children.
NARRATOR = dict(engine="festival", rate=0.9)
CHILD = dict(engine="festival", rate=1.1, shift=(3, "shifted"))
MAN = dict(engine="flite", voice="rms")
WOMAN = dict(engine="festival", rate=0.95, shift=(-2, "preserved"))
GRANNY = dict(engine="festival", rate=0.85, shift=(-3, "preserved"))

SPOKEN = {
    "sfx/title.mp3": ("The Legend of Lake Paruk!", NARRATOR),
    "sfx/splash_lulo.mp3": ("Hello, friends!", CHILD),
    "sfx/tamat_bye.mp3": ("Bye bye! See you again!", CHILD),
    "sfx/tamat_nenek.mp3": ("Always keep your promises!", GRANNY),
    "sfx/general_pilih_permainan.mp3": ("Choose a game!", NARRATOR),
    "sfx/general_bersiap_mulai.mp3": ("Get ready!", NARRATOR),
    "sfx/title_bermain_stiker.mp3": ("Sticker Book!", NARRATOR),
    "sfx/title_bermain_tebak_kata.mp3": ("Guess the Word!", NARRATOR),
    "sfx/title_bermain_puzzle.mp3": ("Jigsaw Puzzle!", NARRATOR),
    "sfx/title_bermain_menangkap_ikan.mp3": ("Catch the Apples!", NARRATOR),
    "sfx/benda_burung.mp3": ("Bird", NARRATOR),
    "sfx/benda_capung.mp3": ("Dragonfly", NARRATOR),
    "sfx/benda_gajah.mp3": ("Elephant", NARRATOR),
    "sfx/benda_ikan.mp3": ("Fish", NARRATOR),
    "sfx/benda_kelinci.mp3": ("Rabbit", NARRATOR),
    "sfx/benda_katak.mp3": ("Frog", NARRATOR),
    "sfx/benda_orang_hutan.mp3": ("Orangutan", NARRATOR),
    "sfx/benda_rusa.mp3": ("Deer", NARRATOR),
    "sfx/benda_tupai.mp3": ("Squirrel", NARRATOR),
    "sfx/true1.mp3": ("Great!", NARRATOR),
    "sfx/true2.mp3": ("Well done!", NARRATOR),
    "sfx/true3.mp3": ("Correct!", NARRATOR),
    "sfx/true4.mp3": ("Super!", NARRATOR),
    "sfx/s01Paruk.mp3": ("Heave ho!", MAN),
    "sfx/s02Paruk.mp3": ("Wow, a big fish!", MAN),
    "sfx/s03Paruk.mp3": ("Hmm, where is my fish?", MAN),
    "sfx/s03Peri.mp3": ("Hello, Paruk.", WOMAN),
    "sfx/s03periketawa.mp3": ("Hee hee hee!", WOMAN),
    "sfx/s04Paruk.mp3": ("Ha ha, my boy!", MAN),
    "sfx/s04Ibu.mp3": ("My dear Samosir.", WOMAN),
    "sfx/s04Samosir.mp3": ("Yay! I want more!", CHILD),
    "sfx/s04AnakNangis.mp3": ("Waaah! Ouch!", CHILD),
    "sfx/s05Ibu.mp3": ("Samosir, take this rice to your father!", WOMAN),
    "sfx/s05Samosir.mp3": ("Hmph! I don't want to!", CHILD),
    "sfx/s06Samosir.mp3": ("Yum yum yum!", CHILD),
    "sfx/s07ParukMarah.mp3": ("Where is my lunch?", dict(MAN, stretch=1.1)),
    "sfx/s07SamosirNangis.mp3": ("Waaah! Sorry, father!", CHILD),
    "sfx/s08Ibu.mp3": ("Run up the hill, my son!", WOMAN),
    "sfx/s08SamosirNangis.mp3": ("Mother! Waaah!", CHILD),
}

RESULT_WORDS = {1: "Nice try!", 2: "Good job!", 3: "Great job!", 4: "Super!", 5: "Perfect! You are a star!"}


def spoken(text, voice):
    """`text` in one of the voices above, as the voice makes it (no reverb, no filter)."""
    options = dict(voice)
    engine, shift = options.pop("engine"), options.pop("shift", None)
    s = A.speak_festival(text, **options) if engine == "festival" else A.speak_flite(text, **options)
    return A.shifted(s, *shift) if shift else s


for _name, (_text, _voice) in SPOKEN.items():
    asset(_name)(lambda name, text=_text, voice=_voice: A.levelled_mp3(spoken(text, voice), name, 40))


@asset(*["sfx/result%d.mp3" % i for i in range(1, 6)])
def result(name):
    n = int(name[-5])
    jingle = notes([("C5", 0.12), ("E5", 0.12), ("G5", 0.12), ("C6", 0.12)][:max(2, n - 1)] +
                   [(["G5", "A5", "C6", "E6", "G6"][n - 1], 0.3)])
    # The jingle at an effect's loudness, then the praise at the narrator's.
    return A.levelled_mp3(A.concat(A.levelled(jingle, "effect"), A.levelled(spoken(RESULT_WORDS[n], NARRATOR),
                                                                           "narration")), name, 40)
