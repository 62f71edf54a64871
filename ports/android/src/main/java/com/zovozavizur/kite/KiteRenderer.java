package com.zovozavizur.kite;

import android.opengl.GLSurfaceView;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The engine's renderer: the GL thread's callbacks mapped onto the native
 * library's entries (docs/JNI.md).
 *
 * <ul>
 * <li>{@link #onSurfaceCreated}: the EGL context is new (first start or a lost
 * context); it carries no size, so the entry waits for the next call.</li>
 * <li>{@link #onSurfaceChanged}: the first call after a new context is
 * {@code nativeInit(width, height)}: the book's start, or the rebuild of its
 * GL state that keeps the running screen.</li>
 * <li>{@link #onDrawFrame}: {@code nativeFrame(dt)}, dt from the monotonic
 * clock, at most {@link #MAX_FRAME_SECONDS}. Once it answers false the book has
 * ended and the host is told.</li>
 * </ul>
 *
 * The input entries ({@link #nativeTouch}, {@link #nativeBackKey},
 * {@link #nativePause}, {@link #nativeResume}) may be called from any thread:
 * the library queues them and handles them at the start of its next frame.
 * Every other entry is called on the GL thread only.
 */
public final class KiteRenderer implements GLSurfaceView.Renderer {
    /** Touch phases of {@link #nativeTouch}. */
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    /** The longest step one frame may take: a stall is not a jump in the story. */
    public static final double MAX_FRAME_SECONDS = 0.1;

    /** What the renderer tells the activity. */
    public interface Host {
        /** The book has ended (nativeFrame answered false); called on the GL thread. */
        void onBookEnded();
    }

    // The native entries --------------------------------------------------------

    /** The asset folder (null or "" keeps the current one) and the settings file (null or "": memory only). Before {@link #nativeInit}. */
    public static native void nativeConfigure(String assetRoot, String settingsPath);

    /** Starts on the named screen class instead of the splash screen (null or "": the splash). Tools and tests only. */
    public static native void nativeSetStartScene(String sceneClass);

    /** Keeps the trace of the run in memory, for {@link #nativeTakeTrace}. */
    public static native void nativeKeepTrace(boolean on);

    /** The trace events kept since the last call, as JSON lines. */
    public static native String nativeTakeTrace();

    /** The running scene as JSON. */
    public static native String nativeDumpScene();

    /** A GL context was made and has a size, in pixels: the first call starts the book, later ones rebuild GL state. */
    public static native void nativeInit(int width, int height);

    /** One frame of dt seconds; false once the book has ended (the frame then does nothing). */
    public static native boolean nativeFrame(double dt);

    /** A touch in view pixels (origin top left), from any thread, handled in the next frame. */
    public static native void nativeTouch(int phase, int id, float x, float y);

    /** The back key, from any thread, handled in the next frame. */
    public static native void nativeBackKey();

    /** The book goes to the background (any thread; handled in the next frame). */
    public static native void nativePause();

    /** The book comes back to the foreground (any thread; handled in the next frame). */
    public static native void nativeResume();

    // The renderer --------------------------------------------------------------

    /**
     * True from a fresh start's nativeInit until nativeFrame answers false: the
     * library's book outlives an activity (the process and its library stay
     * loaded), so a renderer made for a new activity while the book runs
     * rebuilds its GL state instead of configuring it again.
     */
    private static volatile boolean bookRunning;

    private final Host host;
    private final String settingsPath;

    // GL thread only.
    private boolean contextNew;
    private boolean started;
    private boolean ended;
    private long lastFrameNanos;

    /** True while touches and the back key have a book to go to (read on the UI thread). */
    private volatile boolean acceptingInput;

    /** @param settingsPath the settings file, under the app's files folder */
    public KiteRenderer(Host host, String settingsPath) {
        this.host = host;
        this.settingsPath = settingsPath;
    }

    @Override
    public void onSurfaceCreated(GL10 unused, EGLConfig config) {
        // Every texture and shader of the old context is gone; the size comes
        // with onSurfaceChanged, which follows at once.
        contextNew = true;
        lastFrameNanos = 0;
    }

    @Override
    public void onSurfaceChanged(GL10 unused, int width, int height) {
        if (width <= 0 || height <= 0) return;  // the entry refuses a surface without size
        if (contextNew) {
            contextNew = false;
            if (!bookRunning) {
                // A fresh start: nothing of a book is running in this process.
                nativeConfigure("", settingsPath);
                bookRunning = true;
            }
            nativeInit(width, height);
            started = true;
            acceptingInput = true;
        }
        // A size change on the same context (a resized window in multi-window
        // mode) has no entry yet: the frame keeps the size of the last
        // nativeInit. See docs/ANDROID.md.
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        if (!started || ended) return;
        final long now = System.nanoTime();
        double dt = lastFrameNanos == 0 ? 0.0 : (now - lastFrameNanos) / 1e9;
        lastFrameNanos = now;
        frame(Math.min(Math.max(dt, 0.0), MAX_FRAME_SECONDS));
    }

    /**
     * The activity leaves: the pause is queued to the GL thread with a
     * zero-length frame that handles it, as the view's onPause, called next,
     * stops the GL thread before another frame would come. Call on the UI
     * thread before {@code GLSurfaceView.onPause()}.
     */
    public void pause(GLSurfaceView view) {
        view.queueEvent(() -> {
            if (!started || ended) return;
            nativePause();
            frame(0.0);
        });
    }

    /** The activity is back. Call on the UI thread after {@code GLSurfaceView.onResume()}. */
    public void resume(GLSurfaceView view) {
        view.queueEvent(() -> {
            // The time away is not a frame.
            lastFrameNanos = 0;
            if (!started || ended) return;
            nativeResume();
        });
    }

    /** True while touches and the back key are worth sending. Any thread. */
    public boolean acceptsInput() {
        return acceptingInput;
    }

    private void frame(double dt) {
        if (nativeFrame(dt)) return;
        ended = true;
        acceptingInput = false;
        bookRunning = false;
        host.onBookEnded();
    }
}
