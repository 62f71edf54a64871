#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/SoundBuffer.h"

namespace kite {

// MP3 bytes decoded by libmpg123 into the mix's format (resampled to its rate, mono spread to both channels). Null when the bytes hold no sound
// (missing, damaged or not MP3) or when they would decode to more than
// `maxSeconds`, so that a hostile file cannot take the memory.
std::shared_ptr<const SoundBuffer> decodeMp3(const std::vector<std::uint8_t>& bytes, double maxSeconds = 600);
// The same as the mixer's decoder (the desktop's).
inline SoundDecoder mp3Decoder() {
    return [](const std::vector<std::uint8_t>& bytes) { return decodeMp3(bytes); };
}

}  // namespace kite
