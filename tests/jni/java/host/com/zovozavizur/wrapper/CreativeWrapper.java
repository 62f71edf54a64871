package com.zovozavizur.wrapper;

import com.zovozavizur.kite.test.HostLog;

/** The test host's wrapper, complete: every call is recorded. */
public final class CreativeWrapper {
    private CreativeWrapper() {}

    public static void showInterstitial() { HostLog.record("showInterstitial", ""); }
    public static void showRate() { HostLog.record("showRate", ""); }
    public static void showMail() { HostLog.record("showMail", ""); }
    public static void showMore() { HostLog.record("showMore", ""); }
    public static void logEvent(String name) { HostLog.record("logEvent", name); }
    public static void showCloseAds() { HostLog.record("showCloseAds", ""); }
    public static void setVolume(float level) { HostLog.record("setVolume", Float.toString(level)); }

    public static float getVolume() {
        HostLog.record("getVolume", "");
        return HostLog.volume;
    }
}
