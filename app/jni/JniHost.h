#pragma once
#ifdef PB_HAVE_JNI
#include <jni.h>

#include "app/HostBridge.h"

// The host bridge of the Java host: each call is a static method of the
// host's wrapper class, looked up by name and signature at the time of the
// call. A method the class lacks is skipped (its lookup error is cleared), and
// so is a call made from a thread the VM does not know; an exception thrown
// by the host's method is cleared too, so nothing is ever left pending for
// the native code that follows.
//
// The host only points at the VM and at the wrapper class, a global reference
// that its creator owns and releases after the host is gone.
class JniHost final : public HostBridge {
public:
    // The wrapper class's name, as FindClass takes it.
    static constexpr const char* kWrapperClass = "com/zovozavizur/wrapper/CreativeWrapper";

    // `wrapper` may be null (the class is missing): every call is then skipped.
    JniHost(JavaVM* vm, jclass wrapper) : vm_(vm), wrapper_(wrapper) {}

    void showInterstitial() override;
    void showRate() override;
    void showMail() override;
    void showMore() override;
    void logEvent(const std::string& name) override;
    void showCloseAds() override;
    void setVolume(float level) override;
    std::optional<float> getVolume() override;

private:
    // The calling thread's environment and the method, or false when either
    // is missing.
    bool find(const char* name, const char* signature, JNIEnv*& env, jmethodID& method);
    void callVoid(const char* name);

    JavaVM* vm_;
    jclass wrapper_;
};

#endif  // PB_HAVE_JNI
