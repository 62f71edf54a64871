// The limiter on the sound mix: a quiet mix untouched, a loud one held under
// the ceiling with its stereo balance, and the gain back after the peak.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/PeakLimiter.h"

using kite::PeakLimiter;

namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.891f;

// Stereo frames of a voice-like tone over a music-like one, each `level` loud.
std::vector<float> mix(float seconds, float level, float rightShare = 1.0f) {
    std::vector<float> out;
    const int frames = static_cast<int>(seconds * kRate);
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float v = level * (std::sin(2 * 3.14159265f * 220 * t) + std::sin(2 * 3.14159265f * 331 * t));
        out.push_back(v);
        out.push_back(v * rightShare);
    }
    return out;
}

float peak(const std::vector<float>& s, std::size_t from = 0) {
    float p = 0;
    for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

}  // namespace

TEST(PeakLimiterTest, AMixWithRoomToSparePassesUntouched) {
    PeakLimiter limiter(kCeiling, 0.25f, kRate);
    const std::vector<float> in = mix(1.0f, 0.4f);  // peaks near 0.8
    std::vector<float> out = in;
    limiter.process(out.data(), static_cast<int>(out.size() / 2), 2);
    EXPECT_EQ(out, in);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(PeakLimiterTest, ALoudSumStaysUnderTheCeilingWithItsBalance) {
    PeakLimiter limiter(kCeiling, 0.25f, kRate);
    const std::vector<float> in = mix(1.0f, 0.8f, 0.5f);  // sums to 1.6: would clip
    std::vector<float> out = in;
    // In the pieces the device asks for.
    for (std::size_t at = 0; at < out.size(); at += 2048)
        limiter.process(out.data() + at, static_cast<int>(std::min<std::size_t>(2048, out.size() - at) / 2), 2);
    EXPECT_LE(peak(out), kCeiling + 1e-6f);
    EXPECT_GT(peak(out), kCeiling * 0.99f);
    for (std::size_t i = 0; i < out.size(); i += 2) {
        if (std::fabs(in[i]) > 0.1f) {
            ASSERT_NEAR(out[i + 1] / out[i], 0.5f, 1e-4f) << i;
        }
    }
}

TEST(PeakLimiterTest, TheGainComesBackAfterThePeak) {
    PeakLimiter limiter(kCeiling, 0.25f, kRate);
    std::vector<float> loud = mix(0.5f, 0.8f);
    limiter.process(loud.data(), static_cast<int>(loud.size() / 2), 2);
    EXPECT_LT(limiter.gain(), 0.7f);
    const std::vector<float> quiet = mix(1.0f, 0.3f);
    std::vector<float> out = quiet;
    limiter.process(out.data(), static_cast<int>(out.size() / 2), 2);
    // Half the release time on, most of the level is back; after it, all.
    const std::size_t half = static_cast<std::size_t>(0.125f * kRate) * 2;
    EXPECT_GT(peak(out, half) / peak(quiet, half), 0.75f);
    EXPECT_EQ(limiter.gain(), 1.0f);
    EXPECT_FLOAT_EQ(out.back(), quiet.back());
}
