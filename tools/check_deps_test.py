"""tools/check-deps.sh: a missing tool, file or module is reported with the
Debian package that gives it; a bad probes file is named."""
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-deps.sh")


def check(probes):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(probes)
    try:
        return subprocess.run(["bash", SCRIPT, f.name], capture_output=True, text=True, timeout=60)
    finally:
        os.unlink(f.name)


class CheckDeps(unittest.TestCase):
    def test_each_missing_thing_names_its_package(self):
        cases = [
            ("lame cmd no-such-encoder-here\n", "lame (no command 'no-such-encoder-here')"),
            ("fonts-quicksand file /no/such/dir/*.ttf\n", "fonts-quicksand (no file /no/such/dir/*.ttf)"),
            ("libsdl2-dev pc no-such-module\n", "libsdl2-dev (no pkg-config module"),
            ("python3-pil py import no_such_module\n", "python3-pil (/usr/bin/python3 fails"),
            ("libsox-fmt-mp3 sox-format no-such-format\n", "libsox-fmt-mp3 (sox cannot"),
        ]
        for probes, needle in cases:
            with self.subTest(probes=probes):
                proc = check(probes)
                self.assertEqual(proc.returncode, 1, proc.stderr)
                self.assertIn("missing Debian package " + needle, proc.stderr)
                self.assertIn("apt-get install", proc.stderr)

    def test_bad_probes_are_named(self):
        proc = check("# fine\nlame sniff lame\n")
        self.assertEqual(proc.returncode, 2)
        self.assertIn("line 2: unknown probe 'sniff' for lame", proc.stderr)
        proc = check("not-a-package-we-install cmd ls\n")
        self.assertEqual(proc.returncode, 1)
        self.assertIn("not-a-package-we-install", proc.stderr)


if __name__ == "__main__":
    unittest.main()
