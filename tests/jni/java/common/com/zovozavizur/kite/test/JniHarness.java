package com.zovozavizur.kite.test;

import com.zovozavizur.kite.KiteRenderer;
import com.zovozavizur.lulotelvaparuken.LuloTelvaParukEN;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Runs one case against the native library as the host activity and the
 * engine's Java renderer do: loads it, starts it headless on a surface that
 * is not the design size, steps simulated time and checks what the host is
 * asked and what the screens show. One case per VM, so each starts afresh.
 *
 * Usage: JniHarness CASE ASSET_ROOT SETTINGS_FILE. Exit code 0 passed,
 * 1 failed.
 */
public final class JniHarness {
    static final double DT = 1.0 / 60.0;
    static final int WIDTH = 800, HEIGHT = 600;

    private final LuloTelvaParukEN activity = new LuloTelvaParukEN();
    private final List<String> trace = new ArrayList<>();
    private int frames = 0;
    private boolean alive = true;

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.err.println("usage: JniHarness CASE ASSET_ROOT SETTINGS_FILE");
            System.exit(2);
        }
        String name = args[0];
        Files.deleteIfExists(Path.of(args[2]));
        System.loadLibrary("picturebook");
        KiteRenderer.nativeConfigure(args[1], args[2]);
        KiteRenderer.nativeKeepTrace(true);
        JniHarness h = new JniHarness();
        Map<String, Runnable> cases = Map.ofEntries(
                Map.entry("menu-analytics", h::menuAnalytics),
                Map.entry("menu-slider", h::menuSlider),
                Map.entry("update-volume", h::updateVolume),
                Map.entry("bye-close-ads", h::byeCloseAds),
                Map.entry("close-app", h::closeApp),
                Map.entry("restart", h::restart),
                Map.entry("gl-recreate", h::glRecreate),
                Map.entry("lifecycle", h::lifecycle),
                Map.entry("bad-arguments", h::badArguments),
                Map.entry("other-thread", h::otherThread),
                Map.entry("missing-methods", h::missingMethods),
                Map.entry("no-wrapper", h::noWrapper));
        Runnable body = cases.get(name);
        if (body == null) {
            System.err.println("no case named " + name);
            System.exit(2);
        }
        try {
            body.run();
        } catch (Throwable t) {
            System.out.println("FAILED " + name + ": " + t);
            t.printStackTrace(System.out);
            System.exit(1);
        }
        System.out.println("passed " + name);
    }

    // Cases ------------------------------------------------------------------

    /** The menu, reached from the splash, logs "Menu" when built (6 s) and asks for an ad 3 s later. */
    void menuAnalytics() {
        start(null);
        runUntil(7.5);
        requireBuilt("SceneMenu", "gfx/SoundCursor.png");
        runUntil(10.0);
        expectCalls("logEvent", 6.0, "Menu");
        expectCalls("showInterstitial", 9.0, "");
    }

    /** The host's volume reaches the slider; dragging the knob sends each new level to the host. */
    void menuSlider() {
        HostLog.volume = 0.25f;
        start("SceneMenu");
        step();
        requireBuilt("SceneMenu", "gfx/SoundCursor.png");
        expectEquals(1, HostLog.calls("getVolume").size(), "getVolume calls");
        expectSlider(0.25);

        tap(960, 64);  // the settings button opens the settings panel
        runFor(1.2);
        touch(KiteRenderer.TOUCH_BEGAN, 357, 242);
        step();
        touch(KiteRenderer.TOUCH_MOVED, 419, 242);  // +62: offset 217 of 620
        step();
        touch(KiteRenderer.TOUCH_MOVED, 1000, 242);  // past the right end: pinned at 620
        step();
        touch(KiteRenderer.TOUCH_MOVED, 900, 242);  // back by 100 at once: 520
        step();
        touch(KiteRenderer.TOUCH_ENDED, 900, 242);
        step();
        List<HostLog.Call> sent = HostLog.calls("setVolume");
        double[] expected = {217.0 / 620, 1.0, 520.0 / 620};
        expectEquals(expected.length, sent.size(), "setVolume calls " + sent);
        for (int i = 0; i < expected.length; i++)
            expectNear(expected[i], Double.parseDouble(sent.get(i).arg()), "setVolume " + i);
        expectSlider(520.0 / 620);

        // The back key closes the panel, with the touch sound.
        forgetTrace();
        KiteRenderer.nativeBackKey();
        step();
        expectTrace("\"type\":\"effect\".*\"file\":\"sfx/touch.mp3\"", 1);
    }

    /** The host's volume callback reaches a running menu only; it is not echoed back to the host. */
    void updateVolume() {
        HostLog.volume = 0.25f;
        start(null);
        runUntil(3.0);
        activity.updateVolume(0.9f);  // splash: dropped
        runUntil(6.5);
        activity.updateVolume(0.9f);  // the fade into the menu: dropped
        runUntil(7.5);
        requireBuilt("SceneMenu", "gfx/SoundCursor.png");
        expectSlider(0.25);
        activity.updateVolume(0.5f);
        step();  // handled in the next frame
        expectSlider(0.5);
        activity.updateVolume(1.5f);  // drawn as given, not clamped
        step();
        expectSlider(1.5);
        step();
        expectEquals(0, HostLog.calls("setVolume").size(), "setVolume calls");
    }

    /** The goodbye screen asks the host to close the app 2 s in; the host's closeApp ends the app. */
    void byeCloseAds() {
        start("SceneBye");
        step();
        requireBuilt("SceneBye", "gfx/SplashLulo.png");
        runUntil(3.0);
        expectCalls("showCloseAds", 2.0, "");
        // As a host does: close once the frame is done.
        activity.closeApp();
        expect(!step(), "the app still runs after closeApp");
    }

    /** closeApp shuts the audio and the stage down; later frames do nothing. */
    void closeApp() {
        start(null);
        runFor(1.0);
        forgetTrace();
        activity.closeApp();
        expect(!step(), "the app still runs after closeApp");
        expectTrace("\"type\":\"audio\".*\"action\":\"shutdown\"", 1);
        expectTrace("\"type\":\"director\".*\"action\":\"end\"", 1);
        expect(!step(), "a frame after the end runs");
    }

    /**
     * The host keeps the process after a close and the next activity's
     * renderer creates its surface again: the book starts over from the
     * splash, reaches the menu and says what the first run said, at the same
     * times. A pause left queued at the close does not reach the new run.
     */
    void restart() {
        start(null);
        runUntil(7.5);
        requireBuilt("SceneMenu", "gfx/SoundCursor.png");
        List<String> first = new ArrayList<>(takeTrace());
        activity.closeApp();
        expect(!step(), "the app still runs after closeApp");
        forgetTrace();
        KiteRenderer.nativePause();
        frames = 0;
        alive = true;
        start(null);
        expect(KiteRenderer.nativeDumpScene().contains("\"running\":\"SceneSplash\""), "the book did not start again");
        runUntil(7.5);
        requireBuilt("SceneMenu", "gfx/SoundCursor.png");
        expectEquals(first, takeTrace(), "the second run's trace");
        expectEquals(2, HostLog.calls("logEvent").size(), "logEvent calls " + HostLog.calls("logEvent"));
    }

    /** Each later creation of the GL surface posts "event_come_to_foreground" and keeps the screen. */
    void glRecreate() {
        start(null);
        runFor(1.0);
        expectTrace("event_come_to_foreground", 0);
        KiteRenderer.nativeInit(WIDTH, HEIGHT);
        expectTrace("\"type\":\"notification\".*\"name\":\"event_come_to_foreground\"", 1);
        KiteRenderer.nativeInit(WIDTH, HEIGHT);
        expectTrace("event_come_to_foreground", 2);
        expect(KiteRenderer.nativeDumpScene().contains("\"running\":\"SceneSplash\""), "the splash is gone");
        // The splash's timeline goes on: the menu comes at 6 s.
        runUntil(6.5);
        expectTrace("\"type\":\"scene\".*\"to\":\"SceneMenu\"", 1);
    }

    /** Pause and resume stop and restart the app's clock: 2 s away put the move to the menu at 8 s. */
    void lifecycle() {
        start(null);
        runUntil(1.0);
        KiteRenderer.nativePause();
        runUntil(3.0);
        KiteRenderer.nativeResume();
        runUntil(7.9);
        expectTrace("\"type\":\"director\".*\"action\":\"stop-animation\"", 1);
        expectTrace("\"type\":\"director\".*\"action\":\"start-animation\"", 1);
        expectTrace("\"to\":\"SceneMenu\"", 0);
        runUntil(8.0);
        expectTrace("\"to\":\"SceneMenu\"", 1);
    }

    /**
     * Touches, the back key, pause, resume and the host's volume sent from a
     * second thread while frames run, as a device's UI thread sends them:
     * each is handled on the frame thread, in the order sent.
     */
    void otherThread() {
        HostLog.volume = 0.25f;
        start("SceneMenu");
        step();
        requireBuilt("SceneMenu", "gfx/SoundCursor.png");
        forgetTrace();
        final int pauses = 150;
        AtomicInteger framesRun = new AtomicInteger();
        // First a stream of calls that race with the frames: moves and
        // cancels of fingers that are not down (dropped), volumes, pause and
        // resume. Then, a frame apart, a tap on the settings button and the
        // back key, which closes the panel it opened.
        Thread host = new Thread(() -> {
            for (int i = 0; i < pauses; i++) {
                for (int k = 0; k < 20; k++)
                    KiteRenderer.nativeTouch(k % 2 == 0 ? KiteRenderer.TOUCH_MOVED : KiteRenderer.TOUCH_CANCELLED,
                                             1 + k % 9, 10 * k, 20 * i % HEIGHT);
                activity.updateVolume((i % 10) / 10f);
                KiteRenderer.nativePause();
                KiteRenderer.nativeResume();
            }
            activity.updateVolume(0.6f);
            touch(KiteRenderer.TOUCH_BEGAN, 960, 64);
            awaitFrames(framesRun, 2);
            touch(KiteRenderer.TOUCH_ENDED, 960, 64);
            awaitFrames(framesRun, 90);  // the panel slides in
            KiteRenderer.nativeBackKey();
        }, "host UI thread");
        host.start();
        while (host.isAlive()) {
            expect(step(), "the app ended");
            framesRun.incrementAndGet();
        }
        runFor(0.5);
        expectEquals((long) pauses, countTrace("\"type\":\"director\".*\"action\":\"stop-animation\""),
                     "pauses handled");
        expectEquals((long) pauses, countTrace("\"type\":\"director\".*\"action\":\"start-animation\""),
                     "resumes handled");
        expectSlider(0.6);
        // The settings button's sound, and the back key's as it closes the panel.
        expectTrace("\"type\":\"effect\".*\"file\":\"sfx/touch.mp3\"", 2);
        expect(KiteRenderer.nativeDumpScene().contains("\"running\":\"SceneMenu\""), "not on the menu");
    }

    static void awaitFrames(AtomicInteger frames, int count) {
        int until = frames.get() + count;
        while (frames.get() < until) Thread.onSpinWait();
    }

    /** A bad argument to an entry is an IllegalArgumentException, and the app goes on. */
    void badArguments() {
        expectThrows(() -> KiteRenderer.nativeSetStartScene("SceneNowhere"), "an unknown start screen");
        expectThrows(() -> KiteRenderer.nativeInit(0, 600), "a surface without width");
        start(null);
        expectThrows(() -> KiteRenderer.nativeTouch(9, 0, 1, 1), "touch phase 9");
        expectThrows(() -> KiteRenderer.nativeFrame(-DT), "a negative frame time");
        expectThrows(() -> KiteRenderer.nativeFrame(Double.NaN), "a frame time that is not a number");
        expect(step(), "the app stopped after bad arguments");
        expect(KiteRenderer.nativeDumpScene().contains("\"running\":\"SceneSplash\""), "the splash is gone");
    }

    /** A host that lacks methods: the calls are skipped, nothing is thrown, getVolume counts as 0.0. */
    void missingMethods() {
        HostLog.volume = 0.75f;  // never asked: the wrapper has no getVolume
        start("SceneMenu");
        step();
        requireBuilt("SceneMenu", "gfx/SoundCursor.png");
        expectSlider(0.0);
        runUntil(3.5);  // logEvent and showInterstitial were asked for, and skipped
        expectTrace("\"type\":\"host\".*\"method\":\"showInterstitial\"", 1);
        tap(960, 64);
        runFor(1.2);
        touch(KiteRenderer.TOUCH_BEGAN, 202, 242);  // setVolume has the wrong signature: skipped
        step();
        touch(KiteRenderer.TOUCH_MOVED, 264, 242);
        step();
        touch(KiteRenderer.TOUCH_ENDED, 264, 242);
        step();
        expectSlider(62.0 / 620);
        tap(435, 360);  // the rate button: a method the wrapper has
        expectEquals("showRate\n", HostLog.drain(), "calls that reached the host");
    }

    /** A host without the wrapper class: the library still loads, and every host call is skipped. */
    void noWrapper() {
        start("SceneMenu");
        step();
        requireBuilt("SceneMenu", "gfx/SoundCursor.png");
        expectSlider(0.0);
        runUntil(3.5);
        expectTrace("\"type\":\"host\".*\"method\":\"showInterstitial\"", 1);
        expectEquals("", HostLog.drain(), "calls that reached a host");
    }

    // Driving the app ----------------------------------------------------------

    void start(String screen) {
        KiteRenderer.nativeSetStartScene(screen);
        HostLog.now = 0;
        KiteRenderer.nativeInit(WIDTH, HEIGHT);
    }

    double now() { return frames * DT; }

    /** One frame; a Java exception left pending by the native side is thrown here. */
    boolean step() {
        frames++;
        HostLog.now = now();
        alive = KiteRenderer.nativeFrame(DT);
        return alive;
    }

    void runUntil(double t) {
        while (alive && now() + DT <= t + 1e-9) step();
    }

    void runFor(double seconds) { runUntil(now() + seconds); }

    /** A touch at a point in design units, sent in view pixels. */
    void touch(int phase, double x, double y) {
        KiteRenderer.nativeTouch(phase, 0, (float) (x * WIDTH / 1024), (float) ((768 - y) * HEIGHT / 768));
    }

    void tap(double x, double y) {
        touch(KiteRenderer.TOUCH_BEGAN, x, y);
        step();
        touch(KiteRenderer.TOUCH_ENDED, x, y);
        step();
    }

    /** Fails unless `screen` runs and shows the picture `art`. */
    void requireBuilt(String screen, String art) {
        String dump = KiteRenderer.nativeDumpScene();
        expect(dump.contains("\"running\":\"" + screen + "\""), "not on " + screen + ": " + head(dump));
        expect(dump.contains("\"file\":\"" + art + "\""), screen + " has no " + art);
    }

    // Reading what the app shows ----------------------------------------------

    /** The slider's knob and bar for a volume level. */
    void expectSlider(double level) {
        String dump = KiteRenderer.nativeDumpScene();
        expectNear(202 + level * 620, field(dump, "gfx/SoundCursor.png", "x"), "knob x");
        expectNear(level * 100, field(dump, "gfx/BarAudioFull.png", "percentage"), "bar percentage");
    }

    /** A number of the first node showing `file`. */
    static double field(String dump, String file, String key) {
        int at = dump.indexOf("\"file\":\"" + file + "\"");
        expect(at >= 0, "no node shows " + file);
        Matcher m = Pattern.compile("\"" + key + "\":(-?[0-9.eE+-]+)").matcher(dump);
        expect(m.find(at), file + " has no " + key);
        return Double.parseDouble(m.group(1));
    }

    List<String> takeTrace() {
        for (String line : KiteRenderer.nativeTakeTrace().split("\n"))
            if (!line.isEmpty()) trace.add(line);
        return trace;
    }

    /** Later checks see only the trace from here on. */
    void forgetTrace() {
        takeTrace();
        trace.clear();
    }

    long countTrace(String regex) {
        Pattern p = Pattern.compile(regex);
        return takeTrace().stream().filter(l -> p.matcher(l).find()).count();
    }

    void expectTrace(String regex, int count) {
        expectEquals((long) count, countTrace(regex), "trace lines matching " + regex);
    }

    /** Exactly one call of `method`, at time `t` (to half a frame), with `arg`. */
    static void expectCalls(String method, double t, String arg) {
        List<HostLog.Call> calls = HostLog.calls(method);
        expectEquals(1, calls.size(), method + " calls " + calls);
        expectNear(t, calls.get(0).t(), method + " time", DT / 2);
        expectEquals(arg, calls.get(0).arg(), method + " argument");
    }

    // Checks ---------------------------------------------------------------------

    static void expect(boolean ok, String what) {
        if (!ok) throw new AssertionError(what);
    }

    static void expectEquals(Object want, Object got, String what) {
        if (!want.equals(got)) throw new AssertionError(what + ": want " + want + ", got " + got);
    }

    static void expectNear(double want, double got, String what) { expectNear(want, got, what, 1e-3); }

    static void expectNear(double want, double got, String what, double tolerance) {
        if (Math.abs(want - got) > tolerance) throw new AssertionError(what + ": want " + want + ", got " + got);
    }

    static void expectThrows(Runnable call, String what) {
        try {
            call.run();
        } catch (IllegalArgumentException expected) {
            return;
        }
        throw new AssertionError(what + " was accepted");
    }

    static String head(String s) { return s.length() > 200 ? s.substring(0, 200) + "..." : s; }
}
