"""The command line of build/picturebook: scripted headless runs, their
trace and dumps, and the errors for bad options and script lines."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


def run(*args, script=None):
    with tempfile.TemporaryDirectory() as tmp:
        argv = [PROGRAM, "--headless", "--settings", os.path.join(tmp, "settings.txt")]
        trace = os.path.join(tmp, "trace.jsonl")
        argv += ["--trace", trace]
        if script is not None:
            path = os.path.join(tmp, "script.txt")
            with open(path, "w") as f:
                f.write(script.replace("$TMP", tmp))
            argv += ["--script", path]
        argv += [a.replace("$TMP", tmp) for a in args]
        proc = subprocess.run(argv, capture_output=True, text=True, timeout=120)
        events = []
        if os.path.exists(trace):
            with open(trace) as f:
                events = [json.loads(line) for line in f if line.strip()]
        dumps = {}
        for name in os.listdir(tmp):
            if name.endswith(".json"):
                with open(os.path.join(tmp, name)) as f:
                    dumps[name] = json.load(f)
        return proc, events, dumps


class Runs(unittest.TestCase):
    def test_splash_timeline_and_the_fade_to_the_menu(self):
        proc, events, _ = run("--until", "8")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        scenes = [e for e in events if e["type"] == "scene"]
        self.assertEqual(scenes[0]["to"], "SceneSplash")
        self.assertEqual(scenes[0]["transition"], "none")
        self.assertEqual(scenes[1]["to"], "SceneMenu")
        self.assertEqual(scenes[1]["transition"], "fade")
        self.assertEqual(scenes[1]["duration"], 1)
        self.assertAlmostEqual(scenes[1]["t"], 6.0, places=6)
        star = [e for e in events if e["type"] == "effect" and e.get("file") == "sfx/splash_star.mp3"
                and e["action"] == "play"]
        self.assertAlmostEqual(star[0]["t"], 2.0, places=6)
        self.assertTrue(all(isinstance(e["t"], (int, float)) for e in events))

    def test_dump_shows_the_running_screen_and_its_nodes(self):
        proc, _, dumps = run("--until", "7.5", script="0.5 dump $TMP/a.json\n6.5 dump $TMP/b.json\n")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        a = dumps["a.json"]
        self.assertEqual(a["running"], "SceneSplash")
        layer = a["scene"]["children"][0]
        self.assertEqual(layer["class"], "SceneSplash")
        self.assertEqual(layer["tag"], 1)
        background = layer["children"][0]
        for key in ("class", "tag", "z", "file", "rect", "x", "y", "anchorX", "anchorY", "width", "height",
                    "scaleX", "scaleY", "rotation", "opacity", "visible", "flipX", "flipY", "color", "children"):
            self.assertIn(key, background)
        self.assertEqual(background["file"], "gfx/SplashBackground.png")
        self.assertEqual((background["x"], background["y"]), (512, 384))
        self.assertEqual(dumps["b.json"]["running"], "transition")
        self.assertEqual(dumps["b.json"]["transition"]["kind"], "fade")

    def test_background_stops_the_apps_time_and_the_host_can_close_it(self):
        proc, events, _ = run("--until", "30", script="1 background\n11 foreground\n20 host-close\n")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        menu = [e for e in events if e["type"] == "scene" and e["to"] == "SceneMenu"]
        self.assertAlmostEqual(menu[0]["t"], 16.0, places=3)
        actions = [e["action"] for e in events if e["type"] == "director"]
        self.assertEqual(actions, ["stop-animation", "start-animation", "end"])
        self.assertAlmostEqual(events[-1]["t"], 20.0, delta=0.02)

    def test_gl_reset_posts_the_notification(self):
        proc, events, _ = run("--until", "3", script="1 gl-reset\n")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        notes = [e for e in events if e["type"] == "notification"]
        self.assertEqual([n["name"] for n in notes], ["event_come_to_foreground"])

    def test_start_on_any_screen(self):
        proc, events, _ = run("--start", "SceneBye", "--until", "3")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertEqual(events[0]["type"] if events[0]["type"] == "scene" else
                         [e for e in events if e["type"] == "scene"][0]["to"], "SceneBye")
        self.assertIn("showCloseAds", [e.get("method") for e in events if e["type"] == "host"])

    def test_start_screen_has_its_real_art(self):
        proc, _, dumps = run("--start", "SceneBye", "--until", "1", script="0.5 dump $TMP/bye.json\n")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        background = dumps["bye.json"]["scene"]["children"][0]["children"][0]
        self.assertEqual(background["file"], "gfx/BackgroundNotif.png")
        self.assertEqual((background["width"], background["height"]), (1024, 768))


class Examples(unittest.TestCase):
    def test_every_example_script_runs(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
        scripts = sorted(os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs if f.endswith(".txt"))
        self.assertTrue(scripts)
        for path in scripts:
            with self.subTest(script=os.path.relpath(path, root)), tempfile.TemporaryDirectory() as tmp:
                proc = subprocess.run([PROGRAM, "--headless", "--settings", os.path.join(tmp, "s.txt"),
                                       "--script", os.path.abspath(path)],
                                      capture_output=True, text=True, timeout=120, cwd=tmp)
                self.assertEqual(proc.returncode, 0, proc.stderr)


class FrameStatistics(unittest.TestCase):
    FIELDS = {"t": float, "frame": int, "running": str, "skipped": bool, "update_ms": float, "draw_ms": float,
              "gpu_ms": float, "draws": int, "pixels": int, "uploads": int, "upload_bytes": int,
              "texture_bytes": int, "cpu_pixel_bytes": int}

    def offscreen(self, tmp, *args):
        return subprocess.run([PROGRAM, "--offscreen", "--settings", os.path.join(tmp, "s.txt")] + list(args),
                              capture_output=True, text=True, timeout=120)

    def test_one_line_a_frame_with_every_field(self):
        # The splash, then its fade to the menu at 6 s (one second).
        with tempfile.TemporaryDirectory() as tmp:
            stats = os.path.join(tmp, "f.jsonl")
            proc = self.offscreen(tmp, "--until", "8", "--frame-stats", stats)
            self.assertEqual(proc.returncode, 0, proc.stderr)
            with open(stats) as f:
                frames = [json.loads(line) for line in f]
        self.assertEqual([f["frame"] for f in frames], list(range(1, 481)))
        for f in frames:
            for key, kind in self.FIELDS.items():
                self.assertIsInstance(f[key], (int, float) if kind is float else kind, key)
            self.assertGreaterEqual(min(f["update_ms"], f["draw_ms"], f["gpu_ms"]), 0)
            if f["skipped"]:
                self.assertEqual((f["draws"], f["pixels"]), (0, 0))
        self.assertAlmostEqual(frames[-1]["t"], 8.0, places=6)
        self.assertGreater(frames[0]["uploads"], 0)
        self.assertGreater(frames[0]["texture_bytes"], 0)
        fade = [f for f in frames if f["running"] == "transition"]
        self.assertEqual(len(fade), 60)
        self.assertEqual(sum(f["uploads"] for f in fade[1:]), 0, "a transition frame uploaded")
        self.assertTrue(any(f["skipped"] for f in frames) and any(not f["skipped"] for f in frames))
        self.assertEqual(frames[-1]["running"], "SceneMenu")

    def test_an_unwritable_file_is_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            proc = self.offscreen(tmp, "--until", "1", "--frame-stats", os.path.join(tmp, "no", "f.jsonl"))
        self.assertEqual(proc.returncode, 2)
        self.assertIn("f.jsonl", proc.stderr)


class Errors(unittest.TestCase):
    CASES = [
        (["--fps", "zero"], None, "--fps"),
        (["--until", "-1"], None, "--until"),
        (["--start", "SceneNowhere"], None, "SceneNowhere"),
        (["--bogus"], None, "--bogus"),
        (["--size", "10"], None, "--size"),
        ([], "1 tap 100\n", "line 1"),
        ([], "# fine\n1 back\nsoon back\n", "line 3"),
        ([], "1 jump 3 4\n", "unknown command 'jump'"),
        ([], "2 host-volume loud\n", "line 1"),
        (["--frame-stats", "$TMP/f.jsonl"], None, "--frame-stats"),
    ]

    def test_bad_input_gets_a_message_naming_it_and_exit_code_2(self):
        for args, script, needle in self.CASES:
            with self.subTest(args=args, script=script):
                proc, _, _ = run(*args, script=script)
                self.assertEqual(proc.returncode, 2)
                self.assertIn(needle, proc.stderr)

    def test_missing_script_file(self):
        proc, _, _ = run("--script", "$TMP/nothing.txt")
        self.assertEqual(proc.returncode, 2)
        self.assertIn("nothing.txt", proc.stderr)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
