#!/usr/bin/python3
"""Tests of tools/recognise_narration.py: the word error count, and one shipped line heard."""
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import recognise_narration as R  # noqa: E402


class WordErrorsTest(unittest.TestCase):
    def test_substitutions_deletions_insertions(self):
        ref = R.voices.words_of("He didn't care about his hungry father.")
        self.assertEqual(ref, ["he", "didn't", "care", "about", "his", "hungry", "father"])
        for hyp, errors in [("he didn't care about his hungry father", 0),
                            ("he did care about his angry father", 2),       # two substitutions
                            ("he care about his father", 2),                 # two deletions
                            ("oh he didn't care about his hungry father now", 2),
                            ("", 7)]:
            self.assertEqual(R.word_errors(ref, R.voices.words_of(hyp)), errors, hyp)


class HeardTest(unittest.TestCase):
    def test_a_shipped_line_is_heard_with_its_pace_and_pitch(self):
        line = R._line(("voice_id/3_4.mp3", "shipped", R.ASSETS_DIR))
        self.assertEqual(line["words"], 9)
        self.assertLessEqual(line["errors"], 2, line["heard"])
        self.assertTrue(100 < line["wpm"] < 200, line)
        self.assertTrue(1.0 < line["pitch_range"] < 12.0, line)


if __name__ == "__main__":
    unittest.main()
