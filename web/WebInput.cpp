/*
 * Turns the browser's mouse, touch, key and visibility events into the stage's touches and back
 * key and the app's background and foreground calls. listenForInput() stores the stage and
 * registers the callbacks, which share one InputState. The mouse is touch 0 and fingers count from
 * 1, so the two never share an id. Positions are converted to drawing-buffer pixels before they
 * are queued.
 */
#include "web/WebInput.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "app/NativeEntry.h"
#include "engine/stage/Stage.h"

namespace {

constexpr const char* kCanvas = "#canvas";

struct InputState {
    // Used by the callbacks without a null check, so it is set before they are registered and must
    // outlive them.
    kite::Stage* stage = nullptr;
    bool mouseDown = false;
    kite::Vec2 lastMouse;
    bool away = false;
    std::map<long, int> fingers;  // browser touch identifier -> touch id
};

InputState& state() {
    static InputState s;
    return s;
}

// CSS pixels within the canvas to its drawing-buffer pixels.
kite::Vec2 toPixels(double x, double y) {
    // The canvas may be shown at another size than its buffer: with 1600 buffer pixels across 800
    // CSS pixels, x = 100 becomes 200. If no CSS size is known the point passes unchanged, which
    // also avoids a division by zero.
    double cssW = 0, cssH = 0;
    int w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    if (cssW <= 0 || cssH <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    return {static_cast<float>(x * w / cssW), static_cast<float>(y * h / cssH)};
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    InputState& s = state();
    // Only the main button counts. Moves skip this test because their button field does not tell
    // which button is held; `mouseDown` does.
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const kite::Vec2 at = toPixels(e->targetX, e->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        s.mouseDown = true;
        s.lastMouse = at;
        s.stage->queueTouch(kite::TouchPhase::Began, 0, at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && s.mouseDown) {
        s.lastMouse = at;
        s.stage->queueTouch(kite::TouchPhase::Moved, 0, at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && s.mouseDown) {
        s.mouseDown = false;
        s.stage->queueTouch(kite::TouchPhase::Ended, 0, at);
    }
    return EM_TRUE;
}

// A button let go outside the canvas still ends the touch, where it was last.
EM_BOOL onMouseUpAnywhere(int, const EmscriptenMouseEvent* e, void*) {
    InputState& s = state();
    // After a release on the canvas `mouseDown` is already false, so the touch is not ended twice.
    if (e->button != 0 || !s.mouseDown) return EM_FALSE;
    s.mouseDown = false;
    s.stage->queueTouch(kite::TouchPhase::Ended, 0, s.lastMouse);
    return EM_FALSE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    InputState& s = state();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event lists fingers that stayed still too; they must not produce touches of their
        // own.
        if (!t.isChanged) continue;
        auto it = s.fingers.find(t.identifier);
        if (it == s.fingers.end()) {
            // A move or end of a finger whose start was not seen has no touch to belong to.
            if (type != EMSCRIPTEN_EVENT_TOUCHSTART) continue;
            int id = 1;
            // One above the highest id in use: with 1 and 3 held the next finger gets 4, with none
            // held 1. A finger still down therefore never shares its id.
            for (const auto& [key, used] : s.fingers) id = std::max(id, used + 1);
            it = s.fingers.emplace(t.identifier, id).first;
        }
        const bool ends = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
        const kite::TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? kite::TouchPhase::Began
                                       : ends                              ? kite::TouchPhase::Ended
                                                                           : kite::TouchPhase::Moved;
        s.stage->queueTouch(phase, it->second, toPixels(t.targetX, t.targetY));
        // Erased only after queueing, which still reads the id through `it`.
        if (ends) s.fingers.erase(it);
    }
    // Handled here: the browser makes no mouse events of these touches.
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
    // Holding the key down gives one back press, not a stream of them.
    if (e->repeat) return EM_FALSE;
    if (std::strcmp(e->key, "Escape") != 0 && std::strcmp(e->key, "Backspace") != 0) return EM_FALSE;
    state().stage->queueBackKey();
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    InputState& s = state();
    // `away` lets only real changes through, so background and foreground calls strictly
    // alternate, beginning with background.
    if (e->hidden && !s.away) {
        s.away = true;
        native::enterBackground();
    } else if (!e->hidden && s.away) {
        s.away = false;
        native::enterForeground();
    }
    return EM_FALSE;
}

}  // namespace

void listenForInput(kite::Stage& stage) {
    state().stage = &stage;
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    // Listens in the bubbling phase, so a release over the canvas reaches onMouse first and ends
    // at its true position; capturing here would end it at the last known one.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onMouseUpAnywhere);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
}
