/*
 * Scales each frame by a gain that drops at once on a peak and recovers exponentially, carried
 * from one call to the next.
 */
#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace kite {

PeakLimiter::PeakLimiter(float ceiling, float releaseSeconds, int sampleRate)
    : ceiling_(std::clamp(ceiling, 0.01f, 1.0f)) {
    const double frames = std::max(1.0, static_cast<double>(releaseSeconds) * std::max(sampleRate, 1));
    // Most of the way back (1 - 1/e^3) within the release time.
    release_ = 1.0 - std::exp(-3.0 / frames);
}

void PeakLimiter::process(float* samples, int frames, int channels) {
    if (!samples || frames <= 0 || channels <= 0) return;
    for (int i = 0; i < frames; ++i) {
        float* frame = samples + static_cast<long>(i) * channels;
        double peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, static_cast<double>(std::fabs(frame[c])));
        gain_ += (1.0 - gain_) * release_;
        // The exponential approach only creeps toward 1; snapping lets later quiet frames skip the
        // scaling.
        if (gain_ > 0.99999) gain_ = 1;
        // Checked after the recovery step, so the raised gain cannot push this frame over. With a
        // ceiling of 0.891, a peak of 1.782 gives 0.5.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        if (gain_ < 1.0)
            for (int c = 0; c < channels; ++c) frame[c] = static_cast<float>(frame[c] * gain_);
    }
}

}  // namespace kite
