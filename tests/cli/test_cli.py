"""The command line of build/picturebook: scripted headless runs, their
trace and dumps, and the errors for bad options and script lines."""
import json
import os
import re
import shlex
import stat
import time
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


def drawn_run_env():
    # In the sanitizer build the leak checker would report what the GL
    # driver keeps until exit; ASan itself still watches the run.
    env = dict(os.environ)
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    return env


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

    def test_progress_names_each_screen_and_counts_the_pages(self):
        # Story button, the preview of page 8, read by myself, then next.
        proc, _, _ = run("--progress", "--until", "15",
                         script="8.0 tap 362 270\n9.5 tap 375 230\n10.5 tap 905 244\n13.0 tap 974 50\n")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        reached = re.findall(r"^picturebook: +([0-9.]+) s  (.*)$", proc.stderr, re.M)
        self.assertEqual(reached, [("0.0", "SceneSplash"), ("7.0", "SceneMenu"), ("12.0", "page 8 of 9"),
                                   ("14.5", "page 9 of 9")])
        helped = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, timeout=30)
        self.assertIn('(story pages as "page n of 9")\n', helped.stdout)

    def test_start_screen_has_its_real_art(self):
        proc, _, dumps = run("--start", "SceneBye", "--until", "1", script="0.5 dump $TMP/bye.json\n")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        background = dumps["bye.json"]["scene"]["children"][0]["children"][0]
        self.assertEqual(background["file"], "gfx/BackgroundNotif.png")
        self.assertEqual((background["width"], background["height"]), (1024, 768))


MUSIC_OFF = "1 tap 960 64\n3 tap 281 360\n"  # on the menu: the settings panel, the music switch


class Settings(unittest.TestCase):
    def play(self, env, *args):
        return subprocess.run([PROGRAM, "--headless", "--start", "SceneMenu", "--until", "4", *args],
                              input="", capture_output=True, text=True, timeout=120, env=env)

    def test_a_fresh_home_gets_its_folder_and_keeps_the_switch(self):
        with tempfile.TemporaryDirectory() as home:
            env = {k: v for k, v in os.environ.items() if k != "XDG_DATA_HOME"}
            env["HOME"] = home
            script = os.path.join(home, "off.txt")
            with open(script, "w") as f:
                f.write(MUSIC_OFF)
            proc = self.play(env, "--script", script)
            self.assertEqual(proc.returncode, 0, proc.stderr)
            path = os.path.join(home, ".local", "share", "picturebook-settings.txt")
            with open(path) as f:
                self.assertIn("MUSIC=false", f.read())
            trace = os.path.join(home, "t.jsonl")
            proc = self.play(env, "--trace", trace)
            with open(trace) as f:
                music = [json.loads(line) for line in f if '"music"' in line]
            self.assertFalse([e for e in music if e["action"] == "play"], "the switch was forgotten")

    def test_a_path_that_is_not_a_file_is_left_alone_and_said_once(self):
        with tempfile.TemporaryDirectory() as tmp:
            script = os.path.join(tmp, "off.txt")
            with open(script, "w") as f:
                f.write(MUSIC_OFF + "3.5 tap 281 360\n")
            os.mkdir(os.path.join(tmp, "folder"))
            with open(os.path.join(tmp, "plain"), "w") as f:
                f.write("x")
            for where in ("/dev/null", os.path.join(tmp, "folder"), os.path.join(tmp, "plain", "s.txt")):
                with self.subTest(settings=where):
                    proc = self.play(dict(os.environ), "--settings", where, "--script", script)
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    self.assertEqual(proc.stderr.count("cannot write"), 1, proc.stderr)
                    self.assertIn(where, proc.stderr)
            self.assertTrue(os.path.isdir(os.path.join(tmp, "folder")))
            self.assertTrue(os.path.exists("/dev/null") and not os.path.isfile("/dev/null"))


class Examples(unittest.TestCase):
    """Each example runs as the command at its top says and passes through the
    screens its "reaches" line names, in that order."""

    @staticmethod
    def header(path):
        command = reaches = None
        with open(path) as f:
            for line in f:
                if command is None and line.startswith("#   build/picturebook"):
                    command = shlex.split(line[1:])[1:]
                elif command is not None and line.startswith("#   reaches "):
                    reaches = line.split()[2:]
                    break
        return command, reaches

    def test_every_example_reaches_the_screens_it_names(self):
        repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        root = os.path.join(repo, "examples")
        scripts = sorted(os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs if f.endswith(".txt"))
        self.assertTrue(scripts)
        for path in scripts:
            with self.subTest(script=os.path.relpath(path, root)), tempfile.TemporaryDirectory() as tmp:
                command, reaches = self.header(path)
                self.assertTrue(command, "no command line at the top")
                self.assertTrue(reaches, "no reaches line under the command")
                trace = os.path.join(tmp, "t.jsonl")
                # The trace goes to our file; the script is found in the repository.
                args = [trace if a == "t.jsonl" else os.path.join(repo, a) if a.startswith("examples/") else a
                        for a in command]
                proc = subprocess.run([PROGRAM, *args, "--settings", os.path.join(tmp, "s.txt")],
                                      capture_output=True, text=True, timeout=120, cwd=tmp)
                self.assertEqual(proc.returncode, 0, proc.stderr)
                with open(trace) as f:
                    screens = [e["to"] for e in map(json.loads, f) if e["type"] == "scene"]
                seen = iter(screens)
                self.assertTrue(all(name in seen for name in reaches), f"{reaches} not in order in {screens}")
                # Results go where the script says, never into the folder it runs in.
                self.assertEqual(set(os.listdir(tmp)) - {"s.txt", "t.jsonl"}, set())


class Help(unittest.TestCase):
    def test_help_explains_every_option_of_the_readme(self):
        readme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
        with open(readme) as f:
            options = re.findall(r"^\| `(--[a-z-]+)", f.read(), re.M)
        self.assertIn("--stretch", options)
        proc = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, timeout=30)
        self.assertEqual(proc.returncode, 0)
        for option in options:
            with self.subTest(option=option):
                self.assertRegex(proc.stdout, r"\n  " + re.escape(option) + r"\b.*\S")


class Window(unittest.TestCase):
    def test_the_window_plays_the_book_with_the_kept_volume_and_its_trace_can_be_followed_live(self):
        # A real X server without a window manager, as on a bare desktop.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            display = xvfb.stdout.readline().strip()
            self.assertTrue(display, "Xvfb did not start")
            env = dict(os.environ, DISPLAY=":" + display, SDL_AUDIODRIVER="dummy")
            # In the sanitizer build the X11 and D-Bus libraries under SDL's
            # window keep memory to the end, which the leak checker would
            # count against the program; ASan and UBSan still watch the run.
            env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1"
            env.pop("SDL_VIDEODRIVER", None)
            env.pop("WAYLAND_DISPLAY", None)
            with tempfile.TemporaryDirectory() as tmp:
                trace = os.path.join(tmp, "t.jsonl")
                # The volume the last window run kept beside the settings file.
                with open(os.path.join(tmp, "s-volume.txt"), "w") as f:
                    f.write("# picturebook volume v1\n0.25\n")
                proc = subprocess.Popen([PROGRAM, "--until", "8", "--settings", os.path.join(tmp, "s.txt"),
                                         "--trace", trace], stderr=subprocess.PIPE, text=True, env=env)
                time.sleep(3)
                with open(trace) as f:
                    live = [json.loads(line)["type"] for line in f]
                _, err = proc.communicate(timeout=60)
                self.assertEqual(proc.returncode, 0, err)
                with open(trace) as f:
                    events = [json.loads(line) for line in f]
            self.assertIn("scene", live)
            scenes = [e["to"] for e in events if e["type"] == "scene"]
            self.assertEqual(scenes[:2], ["SceneSplash", "SceneMenu"])
            volumes = [e["arg"] for e in events if e["type"] == "host" and e["method"] == "getVolume"]
            self.assertEqual(volumes[:1], [0.25])
        finally:
            xvfb.terminate()
            xvfb.wait(timeout=10)

    def test_without_a_display_the_window_is_refused(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        env["SDL_AUDIODRIVER"] = "dummy"
        with tempfile.TemporaryDirectory() as tmp:
            proc = subprocess.run([PROGRAM, "--until", "1", "--settings", os.path.join(tmp, "s.txt")],
                                  capture_output=True, text=True, timeout=60, env=env)
        self.assertEqual(proc.returncode, 1, proc.stderr)
        self.assertIn("--offscreen", proc.stderr)


class FrameStatistics(unittest.TestCase):
    FIELDS = {"t": float, "frame": int, "running": str, "skipped": bool, "update_ms": float, "draw_ms": float,
              "gpu_ms": float, "draws": int, "pixels": int, "uploads": int, "upload_bytes": int,
              "texture_bytes": int, "cpu_pixel_bytes": int}

    def offscreen(self, tmp, *args):
        return subprocess.run([PROGRAM, "--offscreen", "--settings", os.path.join(tmp, "s.txt")] + list(args),
                              capture_output=True, text=True, timeout=120, env=drawn_run_env())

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

    def test_a_dense_frame_uploads_the_2x_pictures_and_dumps_the_same_scene(self):
        # The menu drawn at 1024x768 and at 2048x1536: the same scene to the
        # last unit, from pictures (and text) of four times the pixels.
        seen = []
        for size in ("1024x768", "2048x1536"):
            with tempfile.TemporaryDirectory() as tmp:
                script, stats, dump = (os.path.join(tmp, n) for n in ("s.txt", "f.jsonl", "d.json"))
                with open(script, "w") as f:
                    f.write("2 dump %s\n" % dump)
                proc = self.offscreen(tmp, "--start", "SceneMenu", "--until", "2", "--script", script, "--size", size,
                                      "--frame-stats", stats)
                self.assertEqual(proc.returncode, 0, proc.stderr)
                with open(stats) as f:
                    uploaded = sum(json.loads(line)["upload_bytes"] for line in f)
                with open(dump) as f:
                    seen.append((json.load(f), uploaded))
        (plain, plain_bytes), (dense, dense_bytes) = seen
        self.assertEqual(plain, dense)
        self.assertGreater(dense_bytes, 3.5 * plain_bytes)
        self.assertLess(dense_bytes, 4.5 * plain_bytes)

    def test_an_unwritable_file_is_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            proc = self.offscreen(tmp, "--until", "1", "--frame-stats", os.path.join(tmp, "no", "f.jsonl"))
        self.assertEqual(proc.returncode, 2)
        self.assertIn("f.jsonl", proc.stderr)


class CloseWhileDecoding(unittest.TestCase):
    def test_a_close_during_a_page_turn_with_decodes_queued_ends_cleanly(self):
        # The turn to page 2 starts at 2.02 s; the lost context has every
        # picture decoded again on the workers when the host closes the app.
        script = "1.5 tap 974 50\n2.2 background\n2.3 gl-reset\n2.4 host-close\n"
        with tempfile.TemporaryDirectory() as tmp:
            path, trace = os.path.join(tmp, "s.txt"), os.path.join(tmp, "t.jsonl")
            with open(path, "w") as f:
                f.write(script)
            proc = FrameStatistics.offscreen(self, tmp, "--start", "SceneRead1", "--until", "4", "--script", path,
                                             "--trace", trace)
            self.assertEqual(proc.returncode, 0, proc.stderr)
            with open(trace) as f:
                events = [json.loads(line) for line in f]
        turn = [e for e in events if e["type"] == "scene" and e["to"] == "SceneRead2"]
        self.assertEqual([e["transition"] for e in turn], ["page-turn-forward"])
        self.assertEqual([e["type"] for e in events[-2:]], ["audio", "director"])
        self.assertAlmostEqual(events[-1]["t"], 2.4, delta=0.02)
        self.assertIn("app closed", proc.stderr)


class Errors(unittest.TestCase):
    CASES = [
        (["--fps", "zero"], None, "--fps"),
        (["--until", "-1"], None, "--until"),
        (["--start", "SceneNowhere"], None, "SceneNowhere"),
        (["--start", "SceneNowhere"], None, "SceneRead9 SceneGame01"),
        (["--assets", "$TMP/no-such-folder"], None, "no-such-folder"),
        (["--assets", "$TMP"], None, "has no gfx/"),
        (["--bogus"], None, "--bogus"),
        (["--size", "10"], None, "--size"),
        ([], "1 tap 100\n", "line 1"),
        ([], "# fine\n1 back\nsoon back\n", "line 3"),
        ([], "1 jump 3 4\n", "unknown command 'jump'"),
        ([], "2 host-volume loud\n", "line 1"),
        # Runs that would never end, sizes that would wrap, volumes that are no number.
        (["--until", "inf"], None, "--until"),
        (["--until", "1e300"], None, "--until"),
        (["--until", "nan"], None, "--until"),
        ([], "1 back\n1e300 back\n", "line 2"),
        ([], "inf back\n", "line 1"),
        (["--size", "4294968320x768"], None, "--size"),
        (["--size", "1024x-768"], None, "--size"),
        (["--size", "+1024x768"], None, "--size"),
        (["--size", "1024x768x2"], None, "--size"),
        (["--host-volume", "inf"], None, "--host-volume"),
        (["--host-volume", "-inf"], None, "--host-volume"),
        (["--fps", "inf"], None, "--fps"),
        (["--frame-stats", "$TMP/f.jsonl"], None, "--frame-stats"),
        # Numbers that are finite as doubles but not in the type they are used in.
        (["--host-volume", "1e308"], None, "'1e308'"),
        ([], "1 host-volume 1e308\n", "'1e308'"),
        ([], "1 host-volume -1e39\n", "'-1e39'"),
        ([], "1 down 1e39 100\n", "'1e39'"),
        ([], "1 down 100 100 2147483648\n", "'2147483648'"),
        ([], "1 move 100 100 1e300\n", "'1e300'"),
        ([], "1 up 100 100 -1\n", "'-1'"),
        # A script that is not a regular file.
        (["--script", "/dev/zero"], None, "'/dev/zero': it is a device"),
        (["--script", "$TMP"], None, "it is a folder"),
    ] + [
        # An empty path would quietly mean the default file or folder.
        (["--" + option, ""], None, "option --" + option + " needs a path")
        for option in ("settings", "assets", "script", "trace", "frame-stats")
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

    def test_a_script_is_read_up_to_one_mebibyte(self):
        for size, accepted in ((1 << 20, True), ((1 << 20) + 1, False)):
            with self.subTest(size=size):
                text = "1 back\n#" + "x" * (size - 9) + "\n"
                proc, _, _ = run("--until", "2", script=text)
                self.assertEqual(proc.returncode, 0 if accepted else 2, proc.stderr)
                if not accepted:
                    self.assertIn("longer than 1048576 bytes", proc.stderr)


class OutputFiles(unittest.TestCase):
    """A file the run writes that could not be finished is named with the
    reason, the exit code is 1, and it is never said to be written."""

    CASES = [
        ("--trace", ["--headless", "--until", "10"], "cannot finish trace '/dev/full'"),
        ("--frame-stats", ["--offscreen", "--until", "1"], "cannot finish frame statistics '/dev/full'"),
    ]

    def test_a_full_disk_is_an_error(self):
        for option, mode, said in self.CASES:
            with self.subTest(option=option), tempfile.TemporaryDirectory() as tmp:
                proc = subprocess.run([PROGRAM, *mode, "--settings", os.path.join(tmp, "s.txt"), option, "/dev/full"],
                                      capture_output=True, text=True, timeout=120, env=drawn_run_env())
                self.assertEqual(proc.returncode, 1, proc.stderr)
                self.assertIn(said + ": " + os.strerror(28), proc.stderr)
                self.assertNotIn("written", proc.stderr)

    def test_a_script_writing_to_a_full_device_says_so_and_leaves_the_device(self):
        # A device of our own, like /dev/full: a failed write must not remove
        # it (as root, a writer that cleans up after itself would).
        for command, said in (("dump", "cannot write dump"), ("screenshot", "cannot write screenshot")):
            with self.subTest(command=command), tempfile.TemporaryDirectory() as tmp:
                full = os.path.join(tmp, "full")
                try:
                    os.mknod(full, 0o666 | stat.S_IFCHR, os.makedev(1, 7))
                except PermissionError:
                    self.skipTest("making a device needs root")
                with open(os.path.join(tmp, "script.txt"), "w") as f:
                    f.write(f"1 {command} {full}\n")
                proc = subprocess.run([PROGRAM, "--offscreen", "--settings", os.path.join(tmp, "s.txt"), "--script",
                                       os.path.join(tmp, "script.txt"), "--until", "1.5"],
                                      capture_output=True, text=True, timeout=120, env=drawn_run_env())
                self.assertEqual(proc.returncode, 1, proc.stderr)
                self.assertIn(f"{said} '{full}'", proc.stderr)
                self.assertTrue(stat.S_ISCHR(os.stat(full).st_mode), "the device was removed")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
