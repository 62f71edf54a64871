#ifdef PB_HAVE_JNI
#include "app/jni/JniHost.h"

namespace {

// True when the last call threw; the exception is cleared either way, as the
// app has nothing to do with a host's failure but go on.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

bool JniHost::find(const char* name, const char* signature, JNIEnv*& env, jmethodID& method) {
    if (!vm_ || !wrapper_) return false;
    void* raw = nullptr;
    if (vm_->GetEnv(&raw, JNI_VERSION_1_4) != JNI_OK || !raw) return false;
    env = static_cast<JNIEnv*>(raw);
    method = env->GetStaticMethodID(wrapper_, name, signature);
    // A missing method leaves NoSuchMethodError pending.
    if (cleared(env) || !method) return false;
    return true;
}

void JniHost::callVoid(const char* name) {
    JNIEnv* env = nullptr;
    jmethodID method = nullptr;
    if (!find(name, "()V", env, method)) return;
    env->CallStaticVoidMethod(wrapper_, method);
    cleared(env);
}

void JniHost::showInterstitial() { callVoid("showInterstitial"); }
void JniHost::showRate() { callVoid("showRate"); }
void JniHost::showMail() { callVoid("showMail"); }
void JniHost::showMore() { callVoid("showMore"); }
void JniHost::showCloseAds() { callVoid("showCloseAds"); }

void JniHost::logEvent(const std::string& name) {
    JNIEnv* env = nullptr;
    jmethodID method = nullptr;
    if (!find("logEvent", "(Ljava/lang/String;)V", env, method)) return;
    jstring text = env->NewStringUTF(name.c_str());
    if (cleared(env) || !text) return;
    env->CallStaticVoidMethod(wrapper_, method, text);
    cleared(env);
    // Host calls can come many to one native frame: release the string now
    // rather than when the frame returns to Java.
    env->DeleteLocalRef(text);
}

void JniHost::setVolume(float level) {
    JNIEnv* env = nullptr;
    jmethodID method = nullptr;
    if (!find("setVolume", "(F)V", env, method)) return;
    env->CallStaticVoidMethod(wrapper_, method, static_cast<jfloat>(level));
    cleared(env);
}

std::optional<float> JniHost::getVolume() {
    JNIEnv* env = nullptr;
    jmethodID method = nullptr;
    if (!find("getVolume", "()F", env, method)) return std::nullopt;
    jfloat level = env->CallStaticFloatMethod(wrapper_, method);
    if (cleared(env)) return std::nullopt;
    return static_cast<float>(level);
}

#endif  // PB_HAVE_JNI
