package com.zovozavizur.kite.test;

import java.util.ArrayList;
import java.util.List;

/** What the test host's wrapper was asked, with the harness's clock at the time. */
public final class HostLog {
    /** One call: the method, its argument as text ("" when it has none), the time. */
    public record Call(String method, String arg, double t) {}

    private static final List<Call> calls = new ArrayList<>();
    /** The harness's clock, in seconds. */
    public static double now = 0;
    /** The volume the host reports. */
    public static float volume = 1.0f;
    /** The next call throws, as a failing host method would. */
    public static boolean throwNext = false;

    private HostLog() {}

    public static void record(String method, String arg) {
        calls.add(new Call(method, arg, now));
        if (throwNext) {
            throwNext = false;
            throw new IllegalStateException("host failure in " + method);
        }
    }

    public static List<Call> calls(String method) {
        List<Call> out = new ArrayList<>();
        for (Call c : calls)
            if (c.method().equals(method)) out.add(c);
        return out;
    }

    /** Every call since the last drain, one "method arg" line each, and forgets them. */
    public static String drain() {
        StringBuilder out = new StringBuilder();
        for (Call c : calls) out.append(c.method()).append(c.arg().isEmpty() ? "" : " " + c.arg()).append('\n');
        calls.clear();
        return out.toString();
    }
}
