package com.zovozavizur.kite;

/**
 * The engine's renderer as the native library sees it: the entries its GL
 * thread calls. On a device a GLSurfaceView renderer calls them from its
 * callbacks; the tests call them from their own loop. The input entries
 * (touches, the back key, pause and resume) may be called from any thread and
 * are handled in the renderer's next frame; every other entry must be called
 * on the renderer's thread. A bad argument throws IllegalArgumentException.
 * See docs/JNI.md.
 */
public final class KiteRenderer {
    /** Touch phases of {@link #nativeTouch}. */
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    private KiteRenderer() {}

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

    /** The GL surface was created, in pixels: the first call starts the app, later ones rebuild GL state. */
    public static native void nativeInit(int width, int height);

    /** One frame of dt seconds; false once the app has ended (the frame then does nothing). */
    public static native boolean nativeFrame(double dt);

    /** A touch in view pixels (origin top left), from any thread, handled in the next frame. */
    public static native void nativeTouch(int phase, int id, float x, float y);

    /** The back key, from any thread, handled in the next frame. */
    public static native void nativeBackKey();

    /** The app goes to the background (any thread; handled in the next frame). */
    public static native void nativePause();

    /** The app comes back to the foreground (any thread; handled in the next frame). */
    public static native void nativeResume();
}
