/*
 * Passes each distinct message once to the platform's output and the trace, and keeps the said
 * ones in order.
 */
#include "engine/log/Log.h"

#include <cstdio>

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include "engine/Runtime.h"
#include "engine/trace/Trace.h"

namespace kite {

bool Log::warning(const std::string& message) {
    // Exact text is the key: "a.png" and "b.png" messages are both said, a repeated one stops
    // here.
    if (!seen_.insert(message).second) return false;
    said_.push_back(message);
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_WARN, "picturebook", "%s", message.c_str());
#else
    std::fprintf(stderr, "picturebook: warning: %s\n", message.c_str());
#endif
    if (trace_) trace_->emit("warning", {{"message", message}});
    return true;
}

void warn(const std::string& message) { Runtime::get().log().warning(message); }

}  // namespace kite
