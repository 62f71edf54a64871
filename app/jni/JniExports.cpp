// The entries a Java VM calls: JNI_OnLoad, the host activity's two native
// methods, and the native methods of the engine's Java renderer
// (com.zovozavizur.kite.KiteRenderer, see docs/JNI.md). The input entries
// (touches, the back key, pause, resume, the host's volume) may be called from
// any thread: they are queued and handled on the renderer's thread at the
// start of its next frame, as the engine and the app expect. The others run
// on the renderer's thread. No C++ exception crosses into the VM: it comes
// back to Java as an exception.
#ifdef PB_HAVE_JNI
#include <jni.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/AppDelegate.h"
#include "app/BookSession.h"
#include "app/HostBridge.h"
#include "app/NativeEntry.h"
#include "app/jni/JniHost.h"
#include "engine/Runtime.h"
#include "engine/events/CrossThreadQueue.h"
#include "engine/trace/SceneDump.h"
#include "navigator/ScreenTable.h"

namespace {

// The wrapper class, found once while the library loads: FindClass on
// another thread would ask the system class loader, which does not know the
// app's classes on a device.
jclass gWrapper = nullptr;

// A bad argument from Java, reported back as IllegalArgumentException.
struct BadArgument : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

void throwJava(JNIEnv* env, const char* className, const char* message) {
    if (env->ExceptionCheck()) return;
    jclass type = env->FindClass(className);
    if (!type) return;  // FindClass left its own error pending
    env->ThrowNew(type, message);
    env->DeleteLocalRef(type);
}

// Runs `body`, turning a C++ exception into a Java one; returns `fallback`
// then.
template <class R, class F>
R guarded(JNIEnv* env, R fallback, F&& body) {
    try {
        return body();
    } catch (const BadArgument& e) {
        throwJava(env, "java/lang/IllegalArgumentException", e.what());
    } catch (const std::exception& e) {
        throwJava(env, "java/lang/RuntimeException", e.what());
    } catch (...) {
        throwJava(env, "java/lang/RuntimeException", "unknown native error");
    }
    return fallback;
}

template <class F>
void guarded(JNIEnv* env, F&& body) {
    guarded(env, 0, [&] {
        body();
        return 0;
    });
}

// The Java string as UTF-8 ("" for null).
std::string text(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) throw std::runtime_error("out of memory reading a string");
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

jstring javaString(JNIEnv* env, const std::string& s) { return env->NewStringUTF(s.c_str()); }

// Input from the host's threads (a device delivers touches and the back key
// on its UI thread), handed to the renderer's thread for its next frame.
// Never destroyed: a host thread may still post while the process exits.
kite::CrossThreadQueue& input() {
    static auto* queue = new kite::CrossThreadQueue();
    return *queue;
}

kite::TouchPhase touchPhase(jint phase) {
    switch (phase) {
        case 0: return kite::TouchPhase::Began;
        case 1: return kite::TouchPhase::Moved;
        case 2: return kite::TouchPhase::Ended;
        case 3: return kite::TouchPhase::Cancelled;
        default: throw BadArgument("touch phase " + std::to_string(phase) + " is not 0 to 3");
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* raw = nullptr;
    if (!vm || vm->GetEnv(&raw, JNI_VERSION_1_4) != JNI_OK || !raw) return JNI_ERR;
    auto* env = static_cast<JNIEnv*>(raw);
    jclass found = env->FindClass(JniHost::kWrapperClass);
    jclass wrapper = nullptr;
    if (!found) {
        // No wrapper class: the host calls are all skipped.
        env->ExceptionClear();
    } else {
        wrapper = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
    // A second load (the same VM handing the library to the app again) takes
    // over from the first: the new host is in place before the old class
    // reference goes.
    jclass previous = gWrapper;
    gWrapper = wrapper;
    HostBridge::install(std::make_unique<JniHost>(vm, wrapper));
    if (previous) env->DeleteGlobalRef(previous);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    HostBridge::install(nullptr);
    void* raw = nullptr;
    if (gWrapper && vm && vm->GetEnv(&raw, JNI_VERSION_1_4) == JNI_OK && raw)
        static_cast<JNIEnv*>(raw)->DeleteGlobalRef(gWrapper);
    gWrapper = nullptr;
}

// The host activity -------------------------------------------------------------

JNIEXPORT void JNICALL Java_com_zovozavizur_lulotelvaparuken_LuloTelvaParukEN_closeApp(JNIEnv* env, jobject) {
    guarded(env, [] { native::closeApp(); });
}

JNIEXPORT void JNICALL Java_com_zovozavizur_lulotelvaparuken_LuloTelvaParukEN_updateVolume(JNIEnv* env, jobject,
                                                                                           jfloat level) {
    guarded(env, [level] { input().post([level] { native::updateVolume(level); }); });
}

// The engine's renderer -----------------------------------------------------------

JNIEXPORT void JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeConfigure(JNIEnv* env, jclass, jstring assetRoot,
                                                                              jstring settingsPath) {
    guarded(env, [&] {
        kite::Runtime& rt = kite::Runtime::get();
        std::string root = text(env, assetRoot);
        if (!root.empty()) rt.setAssetRoot(root);
        rt.settings().open(text(env, settingsPath));
    });
}

JNIEXPORT void JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeSetStartScene(JNIEnv* env, jclass,
                                                                                  jstring sceneClass) {
    guarded(env, [&] {
        std::string name = text(env, sceneClass);
        if (!navigator::install(name)) throw BadArgument("no screen named '" + name + "'");
    });
}

JNIEXPORT void JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeKeepTrace(JNIEnv* env, jclass, jboolean on) {
    guarded(env, [on] { kite::Runtime::get().trace().setKeepInMemory(on == JNI_TRUE); });
}

JNIEXPORT jstring JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeTakeTrace(JNIEnv* env, jclass) {
    return guarded(env, static_cast<jstring>(nullptr), [env] {
        kite::Trace& trace = kite::Runtime::get().trace();
        std::string lines;
        for (const kite::TraceEvent& e : trace.events()) lines += e.json() + "\n";
        trace.clear();
        return javaString(env, lines);
    });
}

JNIEXPORT jstring JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeDumpScene(JNIEnv* env, jclass) {
    return guarded(env, static_cast<jstring>(nullptr),
                   [env] { return javaString(env, kite::dumpStage(kite::Runtime::get().stage())); });
}

JNIEXPORT void JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeInit(JNIEnv* env, jclass, jint width,
                                                                         jint height) {
    guarded(env, [=] {
        if (width <= 0 || height <= 0)
            throw BadArgument("surface size " + std::to_string(width) + " x " + std::to_string(height));
        // The splash, unless a start screen was set.
        if (AppDelegate::screens.empty()) navigator::install();
        // Input still queued when a new run starts was meant for the one
        // before (a closed activity's last pause).
        if (!BookSession::process().running()) input().discard();
        native::init(width, height);
    });
}

JNIEXPORT jboolean JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeFrame(JNIEnv* env, jclass, jdouble dt) {
    return guarded(env, static_cast<jboolean>(JNI_FALSE), [dt] {
        if (!std::isfinite(dt) || dt < 0) throw BadArgument("frame time " + std::to_string(dt));
        input().runPending();
        return static_cast<jboolean>(BookSession::process().frame(dt) ? JNI_TRUE : JNI_FALSE);
    });
}

JNIEXPORT void JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeTouch(JNIEnv* env, jclass, jint phase, jint id,
                                                                          jfloat x, jfloat y) {
    guarded(env, [=] {
        const kite::TouchPhase checked = touchPhase(phase);
        input().post([=] { BookSession::process().touch(checked, id, {x, y}); });
    });
}

JNIEXPORT void JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeBackKey(JNIEnv* env, jclass) {
    guarded(env, [] { input().post([] { BookSession::process().backKey(); }); });
}

JNIEXPORT void JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativePause(JNIEnv* env, jclass) {
    guarded(env, [] { input().post(native::enterBackground); });
}

JNIEXPORT void JNICALL Java_com_zovozavizur_kite_KiteRenderer_nativeResume(JNIEnv* env, jclass) {
    guarded(env, [] { input().post(native::enterForeground); });
}

}  // extern "C"

#endif  // PB_HAVE_JNI
