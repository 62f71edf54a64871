package com.zovozavizur.lulotelvaparuken;

/** The host activity's native methods (on a device the class is the app's Activity). */
public class LuloTelvaParukEN {
    /** The host closes the app: the native side shuts its audio and its stage down. */
    public native void closeApp();

    /** The device volume changed (0.0 to 1.0), from any thread: in the next frame the main menu shows it, other screens drop it. */
    public native void updateVolume(float level);
}
