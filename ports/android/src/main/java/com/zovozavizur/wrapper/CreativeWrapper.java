package com.zovozavizur.wrapper;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.media.AudioManager;
import android.net.Uri;
import android.util.Log;

import com.zovozavizur.lulotelvaparuken.LuloTelvaParukEN;
import com.zovozavizur.lulotelvaparuken.R;

/**
 * The host's side of the book: the static methods the native library calls
 * (on its GL thread) by name and signature. This build carries no advertising
 * or analytics service: an interstitial is a no-op, an event goes to the log,
 * and the close request closes the book at once. The links are the platform's
 * own intents (the store's page, a mail to the makers); the volume is the
 * media stream's.
 *
 * The native side looks these methods up by name: the release build's
 * shrinker keeps them (proguard-rules.pro).
 */
public final class CreativeWrapper {
    private static final String TAG = "picturebook";

    private static volatile LuloTelvaParukEN activity;

    /** The stream index the book last set or read; a change to it is the book's own, not the device's. */
    private static volatile int knownIndex = -1;

    private CreativeWrapper() {}

    /** The activity the calls act on, from its onCreate. */
    public static void attach(LuloTelvaParukEN host) {
        activity = host;
    }

    /** Forgets the activity, from its onDestroy (a newer one may already be attached). */
    public static void detach(LuloTelvaParukEN host) {
        if (activity == host) activity = null;
    }

    // Called by the native library ---------------------------------------------

    public static void showInterstitial() {
        Log.i(TAG, "interstitial: no ad service in this build");
    }

    public static void showRate() {
        final Activity host = activity;
        if (host == null) return;
        open(new Intent(Intent.ACTION_VIEW, Uri.parse("market://details?id=" + host.getPackageName())));
    }

    public static void showMail() {
        final Activity host = activity;
        if (host == null) return;
        final Intent mail = new Intent(Intent.ACTION_SENDTO, Uri.parse("mailto:" + host.getString(R.string.mail_address)));
        mail.putExtra(Intent.EXTRA_SUBJECT, host.getString(R.string.mail_subject));
        open(mail);
    }

    public static void showMore() {
        final Activity host = activity;
        if (host == null) return;
        open(new Intent(Intent.ACTION_VIEW, Uri.parse(host.getString(R.string.more_books_uri))));
    }

    public static void logEvent(String name) {
        Log.i(TAG, "event " + name);
    }

    /** The goodbye screen is done: with no ad to show, the book closes now. */
    public static void showCloseAds() {
        final LuloTelvaParukEN host = activity;
        if (host == null) return;
        host.runOnUiThread(host::closeBook);
    }

    public static void setVolume(float level) {
        final AudioManager audio = audio();
        if (audio == null) return;
        final int max = audio.getStreamMaxVolume(AudioManager.STREAM_MUSIC);
        final int index = Math.round(Math.min(Math.max(level, 0f), 1f) * max);
        knownIndex = index;
        try {
            audio.setStreamVolume(AudioManager.STREAM_MUSIC, index, 0);
        } catch (SecurityException e) {
            Log.w(TAG, "the media volume cannot be set now", e);
        }
    }

    public static float getVolume() {
        final AudioManager audio = audio();
        if (audio == null) return 0f;
        final int index = audio.getStreamVolume(AudioManager.STREAM_MUSIC);
        knownIndex = index;
        return level(audio, index);
    }

    // Called by the activity ---------------------------------------------------

    /**
     * The media volume's level when it changed since the book last set or
     * read it, or null. The book's own slider moves the stream in steps; its
     * own change coming back would move the slider to the step under the
     * child's finger.
     */
    public static Float deviceVolumeChange() {
        final AudioManager audio = audio();
        if (audio == null) return null;
        final int index = audio.getStreamVolume(AudioManager.STREAM_MUSIC);
        if (index == knownIndex) return null;
        knownIndex = index;
        return level(audio, index);
    }

    // ---------------------------------------------------------------------------

    private static AudioManager audio() {
        final Activity host = activity;
        return host == null ? null : (AudioManager) host.getApplicationContext().getSystemService(Context.AUDIO_SERVICE);
    }

    private static float level(AudioManager audio, int index) {
        final int max = audio.getStreamMaxVolume(AudioManager.STREAM_MUSIC);
        return max <= 0 ? 0f : Math.min(Math.max(index / (float) max, 0f), 1f);
    }

    /** Starts the intent from the UI thread; a device with nothing to handle it does nothing. */
    private static void open(Intent intent) {
        final Activity host = activity;
        if (host == null) return;
        host.runOnUiThread(() -> {
            try {
                host.startActivity(intent);
            } catch (ActivityNotFoundException e) {
                Log.i(TAG, "nothing on this device opens " + intent.getData());
            }
        });
    }
}
