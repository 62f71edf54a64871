package com.zovozavizur.lulotelvaparuken;

import android.database.ContentObserver;
import android.media.AudioManager;
import android.os.Bundle;
import android.os.Handler;
import android.os.Looper;
import android.provider.Settings;
import android.view.WindowManager;

import androidx.activity.ComponentActivity;
import androidx.activity.OnBackPressedCallback;
import androidx.core.view.WindowCompat;
import androidx.core.view.WindowInsetsCompat;
import androidx.core.view.WindowInsetsControllerCompat;

import com.zovozavizur.kite.KiteRenderer;
import com.zovozavizur.kite.KiteSurfaceView;
import com.zovozavizur.wrapper.CreativeWrapper;

import java.io.File;

/**
 * The book's one activity: loads the native library, shows the GL surface full
 * screen in landscape, hands the back key, the lifecycle and the device volume
 * to the library, and finishes once the book has ended.
 *
 * The book closes only from its own side: the goodbye screen asks the host
 * (CreativeWrapper.showCloseAds), the host answers with {@link #closeApp} on
 * the GL thread, the next frame reports the end, and the activity finishes.
 */
public class LuloTelvaParukEN extends ComponentActivity implements KiteRenderer.Host {
    static {
        // JNI_OnLoad finds CreativeWrapper through this class's loader.
        System.loadLibrary("picturebook");
    }

    /** Shuts the book's audio and stage down; the next frame reports the end. On the GL thread only. */
    public native void closeApp();

    /** The device volume changed (0.0 to 1.0), from any thread: in the next frame the main menu shows it, other screens drop it. */
    public native void updateVolume(float level);

    private KiteRenderer renderer;
    private KiteSurfaceView view;
    private ContentObserver volumeObserver;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON);
        WindowCompat.setDecorFitsSystemWindows(getWindow(), false);
        // The device's volume keys set the media stream, the one the book plays on.
        setVolumeControlStream(AudioManager.STREAM_MUSIC);

        CreativeWrapper.attach(this);
        renderer = new KiteRenderer(this, new File(getFilesDir(), "picturebook-settings.txt").getPath());
        view = new KiteSurfaceView(this, renderer);
        setContentView(view);
        hideSystemBars();

        // The back key always goes to the book: each screen decides what it
        // means, and the app ends only through the goodbye screen.
        getOnBackPressedDispatcher().addCallback(this, new OnBackPressedCallback(true) {
            @Override
            public void handleOnBackPressed() {
                if (renderer.acceptsInput()) KiteRenderer.nativeBackKey();
            }
        });

        // Settings.System changes when a stream's volume does (the volume
        // keys, the system's panel); the wrapper drops its own changes.
        volumeObserver = new ContentObserver(new Handler(Looper.getMainLooper())) {
            @Override
            public void onChange(boolean selfChange) {
                final Float level = CreativeWrapper.deviceVolumeChange();
                if (level != null) updateVolume(level);
            }
        };
        getContentResolver().registerContentObserver(Settings.System.CONTENT_URI, true, volumeObserver);
    }

    @Override
    protected void onResume() {
        super.onResume();
        view.onResume();
        renderer.resume(view);
        hideSystemBars();
    }

    @Override
    protected void onPause() {
        // Queued before the view stops its GL thread, with the frame that
        // handles it.
        renderer.pause(view);
        view.onPause();
        super.onPause();
    }

    @Override
    protected void onDestroy() {
        getContentResolver().unregisterContentObserver(volumeObserver);
        CreativeWrapper.detach(this);
        super.onDestroy();
    }

    @Override
    public void onWindowFocusChanged(boolean hasFocus) {
        super.onWindowFocusChanged(hasFocus);
        if (hasFocus) hideSystemBars();
    }

    /** The host's answer to the goodbye screen's request: the book is closed on its GL thread. UI thread. */
    public void closeBook() {
        view.queueEvent(this::closeApp);
    }

    @Override
    public void onBookEnded() {
        runOnUiThread(this::finish);
    }

    private void hideSystemBars() {
        final WindowInsetsControllerCompat bars = WindowCompat.getInsetsController(getWindow(), getWindow().getDecorView());
        bars.setSystemBarsBehavior(WindowInsetsControllerCompat.BEHAVIOR_SHOW_TRANSIENT_BARS_BY_SWIPE);
        bars.hide(WindowInsetsCompat.Type.systemBars());
    }
}
