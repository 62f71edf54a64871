#pragma once

namespace kite {

// Keeps a mix of sounds below full scale. Each sound alone is made with room
// to spare, so the limiter does nothing until their sum nears the ceiling;
// then it lowers the gain at once, for exactly as much as that frame needs,
// and lets it come back over the release time. Nothing above the ceiling
// gets through and a quiet mix passes untouched, so no sound is made quieter
// than it is alone except for the moments when the sum would clip.
class PeakLimiter {
public:
    // `ceiling` is the largest sample out (full scale is 1); the gain comes
    // back to 1 over about `releaseSeconds` after a peak.
    PeakLimiter(float ceiling, float releaseSeconds, int sampleRate);

    // Limits `frames` frames of `channels` interleaved float samples in place.
    // The channels of a frame share one gain, so the stereo image holds.
    void process(float* samples, int frames, int channels);
    float gain() const { return static_cast<float>(gain_); }

private:
    // In double: steps this small would stall a float gain short of 1.
    double ceiling_;
    double release_;  // the share of the way back to 1 the gain goes each frame
    double gain_ = 1;
};

}  // namespace kite
