// The book in a browser page: the same app on WebGL, Web Audio, the page's
// input and its local storage. The page (web/index.html) sizes the canvas;
// the URL may choose the first screen (?start=SceneRead3), as --start does,
// and may stop the clock at a moment for a picture (?at=SECONDS: a fixed step
// of 1/60 s per frame, as the offscreen desktop runs, frozen at that time).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/NativeEntry.h"
#include "engine/Runtime.h"
#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/trace/SceneDump.h"
#include "navigator/ScreenTable.h"
#include "web/FrameLog.h"
#include "web/StbTextRasterizer.h"
#include "web/WebAudioDevice.h"
#include "web/WebHost.h"
#include "web/WebInput.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kAssets = "/assets";
// The family the desktop's fontconfig gives for "Arial", packed beside the assets.
constexpr const char* kFamilyFont = "/fonts/LiberationSans-Regular.ttf";
constexpr const char* kSettingsKey = "picturebook-settings";
constexpr double kMaxStep = 0.1;
constexpr double kFixedStep = 1.0 / 60;

// The page's answers, as strings the caller frees; null when there is none.
EM_JS(char*, pageUrlParameter, (const char* name), {
    var v = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return v === null ? 0 : allocateUTF8(v);
});
EM_JS(char*, pageStoredText, (const char* key), {
    var v = null;
    try { v = window.localStorage.getItem(UTF8ToString(key)); } catch (e) {}
    return v === null ? 0 : allocateUTF8(v);
});

std::string taken(char* text) {
    if (!text) return {};
    std::string out = text;
    std::free(text);
    return out;
}

std::string urlParameter(const char* name) { return taken(pageUrlParameter(name)); }
std::string loadSettings() { return taken(pageStoredText(kSettingsKey)); }

bool saveSettings(const std::string& text) {
    return EM_ASM_INT(
               {
                   try { window.localStorage.setItem(UTF8ToString($0), UTF8ToString($1)); return 1; }
                   catch (e) { return 0; }
               },
               kSettingsKey, text.c_str()) != 0;
}

struct Book {
    std::unique_ptr<kite::GlesRenderer> renderer;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    double last = 0;
    double freezeAt = -1;  // the fixed-step clock's stop, or < 0 for the wall clock
    bool frozen = false;
    bool firstFrameReported = false;
    FrameLog frames;
};

Book& book() {
    static Book b;
    return b;
}

void canvasSize(int& w, int& h) {
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    w = std::max(w, 1);
    h = std::max(h, 1);
}

void finish() {
    emscripten_cancel_main_loop();
    kite::Runtime& rt = kite::Runtime::get();
    rt.stage().tick(0);
    rt.audio().shutdown();
    EM_ASM({ document.body.dataset.book = 'closed'; console.log('picturebook: the book has closed'); });
}

// Advances the book by one frame on its clock and draws it.
void tick() {
    Book& b = book();
    kite::Stage& stage = kite::Runtime::get().stage();
    int w = 0, h = 0;
    canvasSize(w, h);
    const kite::Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    const bool resized = stage.frameSize() != size;
    if (resized) stage.setFrameSize(size);

    if (b.freezeAt >= 0) {
        // A resized canvas lost its picture: the frozen moment is drawn again.
        if (b.frozen) {
            if (resized) stage.tick(0);
            return;
        }
        stage.tick(kFixedStep);
        if (stage.runTime() >= b.freezeAt - 1e-9) {
            b.frozen = true;
            EM_ASM({ document.body.dataset.book = 'frozen'; });
        }
    } else {
        const double now = emscripten_get_now() / 1000.0;
        stage.tick(std::min(kMaxStep, std::max(0.0, now - b.last)));
        b.last = now;
    }
    if (!b.firstFrameReported && b.renderer->drewLastFrame()) {
        b.firstFrameReported = true;
        EM_ASM({
            window.bookFirstFrameAt = performance.now();
            document.body.dataset.book = document.body.dataset.book || 'running';
        });
    }
}

// One frame of the page's main loop, timed for the frame log.
void frame() {
    if (kite::Runtime::get().stage().ended()) return finish();
    const double start = emscripten_get_now();
    tick();
    kite::Runtime& rt = kite::Runtime::get();
    book().frames.record(rt.stage(), *book().renderer, rt.textures(), start, emscripten_get_now() - start);
}

// The browser took the GL context away (its GPU process restarted, the
// system reclaimed memory). Answering true asks for it back.
EM_BOOL onContextLost(int, const void*, void*) {
    EM_ASM({ document.body.dataset.gl = 'lost'; });
    return EM_TRUE;
}

// The context is back, empty: GL state and textures are made again, as after
// a loss on a device, and a frozen moment is drawn again.
EM_BOOL onContextRestored(int, const void*, void*) {
    native::surfaceRemade();
    if (book().frozen) kite::Runtime::get().stage().tick(0);
    EM_ASM({ document.body.dataset.gl = 'ready'; });
    return EM_TRUE;
}

}  // namespace

// The running scene as the desktop's dumps write it, for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pb_dump_stage() {
    static std::string text;
    text = kite::dumpStage(kite::Runtime::get().stage());
    return text.c_str();
}

// The frames drawn since the last call, as a JSON array (web/FrameLog.h).
extern "C" EMSCRIPTEN_KEEPALIVE const char* pb_frames() {
    static std::string text;
    text = book().frames.take();
    return text.c_str();
}

int main() {
    Book& b = book();
    kite::Runtime& rt = kite::Runtime::get();
    rt.setAssetRoot(kAssets);
    rt.settings().openText(loadSettings(), saveSettings);
    // Each line at once: the page's tests read the file while the book runs.
    rt.trace().openFile("/trace.jsonl", true);
    HostBridge::install(std::make_unique<WebHost>());

    const std::string start = urlParameter("start");
    if (!navigator::install(start)) {
        std::fprintf(stderr, "picturebook: unknown screen class '%s' in the address; starting on the splash\n",
                     start.c_str());
        navigator::install();
    }
    const std::string at = urlParameter("at");
    if (!at.empty()) {
        char* end = nullptr;
        const double t = std::strtod(at.c_str(), &end);
        if (end && *end == '\0' && t >= 0) b.freezeAt = t;
        else std::fprintf(stderr, "picturebook: 'at=%s' in the address is not a time in seconds\n", at.c_str());
    }

    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // A frame in which nothing changed is not drawn: the canvas keeps the last.
    attributes.preserveDrawingBuffer = EM_TRUE;
    attributes.majorVersion = 1;
    b.context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (b.context <= 0 || emscripten_webgl_make_context_current(b.context) != EMSCRIPTEN_RESULT_SUCCESS) {
        std::fprintf(stderr, "picturebook: this browser gives no WebGL\n");
        EM_ASM({ document.body.dataset.book = 'no-webgl'; });
        return 1;
    }
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, onContextRestored);
    EM_ASM({ document.body.dataset.gl = 'ready'; });

    // A page has no threads to decode on: pictures are decoded ahead a slice
    // a frame instead, so that a page turn finds the next page's ready.
    rt.textures().setSlicedDecoding(true);
    rt.setFontMetrics(std::make_unique<kite::StbTextRasterizer>(kFamilyFont));
    rt.audio().setDevice(std::make_unique<kite::WebAudioDevice>());
    b.renderer = std::make_unique<kite::GlesRenderer>(std::make_unique<kite::StbTextRasterizer>(kFamilyFont));
    rt.stage().setRenderer(b.renderer.get());
    listenForInput(rt.stage());

    int w = 0, h = 0;
    canvasSize(w, h);
    native::init(w, h);
    b.last = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
