package com.zovozavizur.kite.test;

import android.opengl.GLSurfaceView;

import com.zovozavizur.kite.KiteRenderer;
import com.zovozavizur.lulotelvaparuken.LuloTelvaParukEN;

/**
 * The Android renderer's callbacks, called as GLSurfaceView calls them,
 * against the real native library. The Android classes are the stand-ins in
 * tests/android/stubs (the view runs a queued event at once, on the caller's
 * thread: the GL thread here). Exit code 1 and a FAIL line on a fault.
 */
public final class AndroidRendererDriver {
    private static int ended;

    public static void main(String[] args) throws Exception {
        final LuloTelvaParukEN activity = new LuloTelvaParukEN();  // loads the library
        final KiteRenderer renderer = new KiteRenderer(() -> ended++, args[0]);
        final GLSurfaceView view = new GLSurfaceView(null);
        KiteRenderer.nativeKeepTrace(true);

        renderer.onDrawFrame(null);  // a frame before any surface does nothing
        renderer.onSurfaceCreated(null, null);
        check(!renderer.acceptsInput(), "a new context alone starts nothing (it has no size)");
        renderer.onSurfaceChanged(null, 0, 0);
        check(!renderer.acceptsInput(), "a surface without size starts nothing");
        renderer.onSurfaceChanged(null, 1280, 800);
        check(renderer.acceptsInput(), "the first size after a new context starts the book");
        frames(renderer, 0.5);
        check(KiteRenderer.nativeDumpScene().contains("SceneSplash"), "the splash runs");
        KiteRenderer.nativeTakeTrace();

        renderer.pause(view);
        check(count(KiteRenderer.nativeTakeTrace(), "stop-animation") == 1,
              "a pause is handled by its own zero-length frame, before the view stops");
        frames(renderer, 0.2);
        renderer.resume(view);
        frames(renderer, 0.2);
        check(count(KiteRenderer.nativeTakeTrace(), "start-animation") == 1, "a resume is handled in the next frame");

        renderer.onSurfaceChanged(null, 1200, 800);
        frames(renderer, 0.1);
        check(count(KiteRenderer.nativeTakeTrace(), "event_come_to_foreground") == 0,
              "a size change on the same context rebuilds nothing");
        renderer.onSurfaceCreated(null, null);
        renderer.onSurfaceChanged(null, 1280, 800);
        frames(renderer, 0.1);
        check(count(KiteRenderer.nativeTakeTrace(), "event_come_to_foreground") == 1,
              "a new context rebuilds GL state once");

        // The system made a new activity while the book runs: its renderer
        // rebuilds GL state and the book goes on where it was.
        final KiteRenderer second = new KiteRenderer(() -> ended++, args[0]);
        second.onSurfaceCreated(null, null);
        second.onSurfaceChanged(null, 1280, 800);
        frames(second, 0.1);
        check(count(KiteRenderer.nativeTakeTrace(), "event_come_to_foreground") == 1
                      && KiteRenderer.nativeDumpScene().contains("SceneSplash"),
              "a new activity's renderer keeps the running book");

        view.queueEvent(activity::closeApp);
        second.onDrawFrame(null);
        check(ended == 1 && !second.acceptsInput(), "after closeApp the next frame tells the host, once");
        second.onDrawFrame(null);
        second.pause(view);
        check(ended == 1, "no frame and no pause after the end");
        System.out.println("passed");
    }

    private static void check(boolean ok, String what) {
        if (!ok) {
            System.out.println("FAIL " + what);
            System.exit(1);
        }
        System.out.println("ok   " + what);
    }

    private static int count(String text, String needle) {
        int n = 0;
        for (int i = text.indexOf(needle); i >= 0; i = text.indexOf(needle, i + needle.length())) n++;
        return n;
    }

    /** Frames on the real clock, as the GL thread draws them. */
    private static void frames(KiteRenderer renderer, double seconds) throws InterruptedException {
        final long until = System.nanoTime() + (long) (seconds * 1e9);
        while (System.nanoTime() < until) {
            renderer.onDrawFrame(null);
            Thread.sleep(5);
        }
    }
}
