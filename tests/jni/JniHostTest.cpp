// The Java host bridge against a real Java VM, created here with -Xcheck:jni
// and the class path of one test host (PB_JNI_CLASSPATH): the complete
// wrapper, or the one that lacks methods. The VM's JNI warnings fail the run
// (ctest watches the output).
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "app/GlobalVar.h"
#include "app/HostBridge.h"
#include "engine/Runtime.h"

namespace {

JavaVM* javaVm() {
    static JavaVM* vm = [] {
        const char* path = std::getenv("PB_JNI_CLASSPATH");
        std::string classPath = std::string("-Djava.class.path=") + (path ? path : "");
        JavaVMOption options[2] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                   {const_cast<char*>(classPath.c_str()), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JavaVM* made = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&made, &env, &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return made;
    }();
    return vm;
}

class JavaHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(javaVm(), nullptr) << "no Java VM";
        void* raw = nullptr;
        ASSERT_EQ(javaVm()->GetEnv(&raw, JNI_VERSION_1_4), JNI_OK);
        env = static_cast<JNIEnv*>(raw);
        kite::Runtime::reset();
        GlobalVar::resetToDefaults();
        // Every case loads the library's side again, so the reload path
        // (the old class reference released) runs each time too.
        ASSERT_EQ(JNI_OnLoad(javaVm(), nullptr), JNI_VERSION_1_4);
        drain();
    }
    void TearDown() override { HostBridge::install(nullptr); }

    // The calls the wrapper recorded since the last drain, a line each.
    std::string drain() {
        std::string out;
        withHostLog([&](jclass log) {
            jmethodID method = env->GetStaticMethodID(log, "drain", "()Ljava/lang/String;");
            auto text = static_cast<jstring>(env->CallStaticObjectMethod(log, method));
            if (threw()) return;
            const char* chars = env->GetStringUTFChars(text, nullptr);
            out = chars;
            env->ReleaseStringUTFChars(text, chars);
            env->DeleteLocalRef(text);
        });
        return out;
    }
    void setHostVolume(float level) {
        withHostLog([&](jclass log) { env->SetStaticFloatField(log, env->GetStaticFieldID(log, "volume", "F"), level); });
    }
    void failNextHostCall() {
        withHostLog([&](jclass log) {
            env->SetStaticBooleanField(log, env->GetStaticFieldID(log, "throwNext", "Z"), JNI_TRUE);
        });
    }
    // Runs `use` on the test host's log class, releasing the reference after.
    template <class F>
    void withHostLog(F&& use) {
        jclass log = env->FindClass("com/zovozavizur/kite/test/HostLog");
        if (threw()) return;
        use(log);
        env->DeleteLocalRef(log);
    }
    // Every host call the app makes, each checked for a pending exception.
    void callEveryHostMethod() {
        void (*calls[])() = {&GlobalVar::jniShowInterstitialAds,
                             &GlobalVar::jniShowRate,
                             &GlobalVar::jniShowMail,
                             &GlobalVar::jniShowMore,
                             [] { GlobalVar::jniLogEvent("SceneTamat"); },
                             &GlobalVar::jniExitApp,
                             &GlobalVar::jniSetVolume,
                             [] { GlobalVar::jniGetVolume(); }};
        for (auto call : calls) {
            call();
            EXPECT_FALSE(env->ExceptionCheck());
        }
    }

    // A Java exception the test's own calls raised: reported and cleared.
    bool threw() {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "a Java exception";
        return true;
    }

    JNIEnv* env = nullptr;
};

using CompleteHost = JavaHost;
using HostMissingMethods = JavaHost;

TEST_F(CompleteHost, EveryCallReachesTheWrapperWithItsArgument) {
    GlobalVar::volume = 0.25f;
    callEveryHostMethod();
    EXPECT_EQ(drain(),
              "showInterstitial\nshowRate\nshowMail\nshowMore\nlogEvent SceneTamat\nshowCloseAds\n"
              "setVolume 0.25\ngetVolume\n");
    setHostVolume(0.6f);
    EXPECT_FLOAT_EQ(GlobalVar::jniGetVolume(), 0.6f);
}

TEST_F(CompleteHost, ManyCallsInOneNativeFrameHoldNoLocalReference) {
    // This thread never returns to Java, so a string left behind by each
    // logEvent would pile up past the frame's capacity and -Xcheck:jni says so.
    for (int i = 0; i < 200; ++i) GlobalVar::jniLogEvent("Menu");
    EXPECT_EQ(drain().size(), 200 * std::string("logEvent Menu\n").size());
}

TEST_F(CompleteHost, AHostMethodThatThrowsLeavesNothingPending) {
    failNextHostCall();
    GlobalVar::jniShowRate();
    EXPECT_FALSE(env->ExceptionCheck());
    setHostVolume(0.6f);
    failNextHostCall();
    EXPECT_EQ(GlobalVar::jniGetVolume(), 0.0f) << "a failed getVolume counts as none";
    GlobalVar::jniShowMore();
    EXPECT_EQ(drain(), "showRate\ngetVolume\nshowMore\n");
}

TEST_F(CompleteHost, ACallFromAThreadTheVmDoesNotKnowIsSkipped) {
    std::thread other([] { HostBridge::current().logEvent("Menu"); });
    other.join();
    EXPECT_EQ(drain(), "");
}

TEST_F(HostMissingMethods, MissingMethodsAreSkippedAndGetVolumeCountsAsZero) {
    setHostVolume(0.6f);
    callEveryHostMethod();
    // setVolume exists with another signature, so it is missing too.
    EXPECT_EQ(drain(), "showRate\nshowMail\nshowMore\n");
    EXPECT_EQ(GlobalVar::jniGetVolume(), 0.0f);
}

}  // namespace
