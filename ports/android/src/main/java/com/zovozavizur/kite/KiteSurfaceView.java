package com.zovozavizur.kite;

import android.annotation.SuppressLint;
import android.content.Context;
import android.opengl.GLSurfaceView;
import android.view.MotionEvent;

/**
 * The book's GL surface: an OpenGL ES 2 context with a 16-bit depth buffer
 * (the page curl needs one), kept across a pause where the device allows, and
 * the touches of the view handed to the library, which queues them for its
 * next frame on the GL thread.
 */
@SuppressLint("ViewConstructor")
public final class KiteSurfaceView extends GLSurfaceView {
    private final KiteRenderer renderer;

    public KiteSurfaceView(Context context, KiteRenderer renderer) {
        super(context);
        this.renderer = renderer;
        setEGLContextClientVersion(2);
        setEGLConfigChooser(8, 8, 8, 0, 16, 0);
        setPreserveEGLContextOnPause(true);
        setRenderer(renderer);
        setRenderMode(RENDERMODE_CONTINUOUSLY);
        setKeepScreenOn(true);
    }

    @Override
    public boolean onTouchEvent(MotionEvent event) {
        if (!renderer.acceptsInput()) return true;
        final int action = event.getActionMasked();
        final int index = event.getActionIndex();
        switch (action) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN:
                send(KiteRenderer.TOUCH_BEGAN, event, index);
                break;
            case MotionEvent.ACTION_MOVE:
                for (int i = 0; i < event.getPointerCount(); i++) send(KiteRenderer.TOUCH_MOVED, event, i);
                break;
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP:
                // A finger the system took back (a palm, from API 33) is a
                // cancel, not a tap.
                send(canceled(event) ? KiteRenderer.TOUCH_CANCELLED : KiteRenderer.TOUCH_ENDED, event, index);
                if (action == MotionEvent.ACTION_UP) performClick();
                break;
            case MotionEvent.ACTION_CANCEL:
                for (int i = 0; i < event.getPointerCount(); i++) send(KiteRenderer.TOUCH_CANCELLED, event, i);
                break;
            default:
                return super.onTouchEvent(event);
        }
        return true;
    }

    @Override
    public boolean performClick() {
        return super.performClick();
    }

    private static boolean canceled(MotionEvent event) {
        // MotionEvent.FLAG_CANCELED (API 33); older systems never set the bit.
        final int flagCanceled = 0x20;
        return (event.getFlags() & flagCanceled) != 0;
    }

    private static void send(int phase, MotionEvent event, int index) {
        KiteRenderer.nativeTouch(phase, event.getPointerId(index), event.getX(index), event.getY(index));
    }
}
