#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kite {

// The rate and layout every sound is mixed in: 44100 frames a second of two
// interleaved float channels, full scale at 1.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

// A decoded sound in the mix's own format, shared read-only by every voice
// that plays it.
struct SoundBuffer {
    std::vector<float> samples;  // left, right, left, right ...
    long frames() const { return static_cast<long>(samples.size() / kMixChannels); }
};

// Turns a file's bytes into a sound in the mix's format; null when they hold
// none. Each platform has its own (libmpg123 on the desktop).
using SoundDecoder = std::function<std::shared_ptr<const SoundBuffer>(const std::vector<std::uint8_t>& bytes)>;

}  // namespace kite
