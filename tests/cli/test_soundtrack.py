"""The soundtrack of a simulated run (--audio-out, --audio-stems): the same
bytes on the same run, stems sample-aligned with the mix and adding up to it
until the limiter acts, the host's volume in the file, page 4's narration
above the rest, and the errors for bad paths."""
import array
import importlib.util
import os
import resource
import signal
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PAGE4 = os.path.join(REPO, "examples", "story", "page4-auto.txt")
RATE = 44100
STEMS = ("voice", "music", "ambience", "effects")


def load_bench():
    found = importlib.util.spec_from_file_location("narration_mix", os.path.join(REPO, "bench", "narration_mix.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def player(*args, tmp, max_file_bytes=None):
    argv = [PROGRAM, "--settings", os.path.join(tmp, "settings.txt")] + [a.replace("$TMP", tmp) for a in args]

    def limit():
        # A full disk: writes past the size fail (and do not kill the process).
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (max_file_bytes, max_file_bytes))

    return subprocess.run(argv, capture_output=True, text=True, timeout=120,
                          preexec_fn=limit if max_file_bytes else None)


def samples(path):
    """(channels, rate, width, samples as floats in full scale 1)."""
    with open(path, "rb") as f:
        data = f.read()
    fmt = int.from_bytes(data[20:22], "little")
    channels = int.from_bytes(data[22:24], "little")
    rate = int.from_bytes(data[24:28], "little")
    bits = int.from_bytes(data[34:36], "little")
    body = data[44:]
    a = array.array("f" if fmt == 3 else "h")
    a.frombytes(body)
    if sys.byteorder != "little":
        a.byteswap()
    scale = 1.0 if fmt == 3 else 1 / 32767
    return channels, rate, bits, [v * scale for v in a]


class Soundtrack(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.runs = []
        for n in range(2):
            out = os.path.join(cls.tmp.name, "run%d" % n)
            os.makedirs(out)
            proc = player("--headless", "--script", PAGE4, "--until", "34", "--trace", out + "/trace.jsonl",
                          "--audio-out", out + "/mix.wav", "--audio-stems", out + "/stems", tmp=out)
            assert proc.returncode == 0, proc.stderr
            cls.runs.append(out)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def files(self, run):
        return [os.path.join(run, "mix.wav")] + [os.path.join(run, "stems", s + ".wav") for s in STEMS]

    def test_the_same_run_writes_the_same_bytes(self):
        for a, b in zip(self.files(self.runs[0]), self.files(self.runs[1])):
            with open(a, "rb") as fa, open(b, "rb") as fb:
                self.assertEqual(fa.read(), fb.read(), os.path.basename(a))

    def test_the_stems_add_up_to_the_mix_sample_for_sample(self):
        channels, rate, bits, mix = samples(self.files(self.runs[0])[0])
        self.assertEqual((channels, rate, bits), (2, RATE, 16))
        # The simulated clock's samples exactly: 34 s at 44100 frames a second.
        self.assertEqual(len(mix), 34 * RATE * 2)
        stems = [samples(f) for f in self.files(self.runs[0])[1:]]
        for channels, rate, bits, s in stems:
            self.assertEqual((channels, rate, bits, len(s)), (2, RATE, 32, len(mix)))
        total = [sum(v) for v in zip(*(s for *_, s in stems))]
        step = 1 / 32767
        exact = limited = 0
        for m, s in zip(mix, total):
            if abs(m - max(-1.0, min(1.0, s))) <= step:
                exact += 1
            else:
                # Only the limiter makes the mix differ, and only quieter.
                self.assertLessEqual(abs(m), abs(s) + step)
                limited += 1
        self.assertGreater(exact, 0.9 * len(mix), "%d samples limited" % limited)
        self.assertLessEqual(max(abs(v) for v in mix), 0.8913 + step)
        self.assertGreater(max(abs(v) for v in stems[0][3]), 0.05, "no narration in the voice stem")
        # Page 4's backdrop loops in the ambience stem; no song plays on a page.
        self.assertGreater(max(abs(v) for v in stems[2][3][30 * RATE * 2:]), 0.01, "no ambience")
        self.assertEqual(max(abs(v) for v in stems[1][3][20 * RATE * 2:]), 0.0, "music on the page")

    def test_page_4_narration_stands_above_the_rest(self):
        bench = load_bench()
        run = self.runs[0]
        pages, peak = bench.margins(run + "/mix.wav", run + "/stems", run + "/trace.jsonl",
                                    os.path.join(REPO, "assets"))
        self.assertEqual(sorted(pages), [4])
        self.assertEqual(len(pages[4]), 5)
        median = sorted(m for _, m in pages[4])[2]
        # Unducked the page's narration was about 2 LU under the rest; ducked
        # by 10 dB it is well above it.
        self.assertGreater(median, 3.0, pages[4])
        self.assertLessEqual(peak, -0.99)


class HostVolume(unittest.TestCase):
    def test_the_host_volume_scales_the_file(self):
        peaks = {}
        with tempfile.TemporaryDirectory() as tmp:
            for volume in ("1", "0.5", "0"):
                out = os.path.join(tmp, volume + ".wav")
                proc = player("--headless", "--until", "3", "--host-volume", volume, "--audio-out", out,
                              "--audio-float", tmp=tmp)
                self.assertEqual(proc.returncode, 0, proc.stderr)
                peaks[volume] = max(abs(v) for v in samples(out)[3])
        self.assertGreater(peaks["1"], 0.05)
        self.assertAlmostEqual(peaks["0.5"], peaks["1"] / 2, delta=0.02)
        self.assertEqual(peaks["0"], 0.0)


class Errors(unittest.TestCase):
    CASES = [
        (["--headless", "--audio-out", "$TMP/no/mix.wav"], 2, "--audio-out"),
        (["--headless", "--audio-stems", "$TMP/settings.txt/stems"], 2, "--audio-stems"),
        (["--headless", "--audio-out", ""], 2, "--audio-out"),
        (["--audio-out", "$TMP/mix.wav"], 2, "--headless or --offscreen"),
        (["--headless", "--audio-float"], 2, "--audio-float"),
    ]

    def test_bad_paths_are_named(self):
        for args, code, needle in self.CASES:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as tmp:
                open(os.path.join(tmp, "settings.txt"), "w").close()
                proc = player(*args, tmp=tmp)
                self.assertEqual(proc.returncode, code, proc.stderr)
                self.assertIn(needle, proc.stderr)

    def test_a_failed_write_is_named_with_exit_code_1(self):
        with tempfile.TemporaryDirectory() as tmp:
            proc = player("--headless", "--until", "2", "--audio-out", "$TMP/mix.wav", tmp=tmp,
                          max_file_bytes=65536)
        self.assertEqual(proc.returncode, 1, proc.stderr)
        self.assertIn("mix.wav", proc.stderr)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
