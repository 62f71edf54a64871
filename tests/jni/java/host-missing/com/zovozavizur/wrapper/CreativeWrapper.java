package com.zovozavizur.wrapper;

import com.zovozavizur.kite.test.HostLog;

/**
 * A host whose wrapper lacks showInterstitial, logEvent, showCloseAds and
 * getVolume, and has setVolume with the wrong signature: every call of those
 * must be skipped quietly.
 */
public final class CreativeWrapper {
    private CreativeWrapper() {}

    public static void showRate() { HostLog.record("showRate", ""); }
    public static void showMail() { HostLog.record("showMail", ""); }
    public static void showMore() { HostLog.record("showMore", ""); }
    public static void setVolume(double level) { HostLog.record("setVolume", Double.toString(level)); }
}
