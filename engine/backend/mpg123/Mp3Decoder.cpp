#include "engine/backend/mpg123/Mp3Decoder.h"

#include <mpg123.h>

#include <cstring>

namespace kite {

namespace {

// One decoder handle, freed on every way out.
struct Handle {
    mpg123_handle* h = nullptr;
    Handle() {
        int error = MPG123_OK;
        h = mpg123_new(nullptr, &error);
    }
    ~Handle() {
        if (h) mpg123_delete(h);
    }
};

}  // namespace

std::shared_ptr<const SoundBuffer> decodeMp3(const std::vector<std::uint8_t>& bytes, double maxSeconds) {
    if (bytes.empty()) return nullptr;
    Handle d;
    if (!d.h) return nullptr;
    // Only the mix's format is accepted, so libmpg123 resamples and spreads
    // mono itself; it says nothing on stderr about a damaged file.
    mpg123_param2(d.h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (mpg123_format_none(d.h) != MPG123_OK ||
        mpg123_format(d.h, kMixRate, MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK ||
        mpg123_open_feed(d.h) != MPG123_OK ||
        mpg123_feed(d.h, bytes.data(), bytes.size()) != MPG123_OK)
        return nullptr;

    const std::size_t limit = static_cast<std::size_t>(maxSeconds * kMixRate) * kMixChannels;
    auto sound = std::make_shared<SoundBuffer>();
    unsigned char block[32768];
    for (;;) {
        std::size_t got = 0;
        const int r = mpg123_read(d.h, block, sizeof block, &got);
        const std::size_t floats = got / sizeof(float);
        if (sound->samples.size() + floats > limit) return nullptr;
        const std::size_t at = sound->samples.size();
        sound->samples.resize(at + floats);
        if (floats) std::memcpy(sound->samples.data() + at, block, floats * sizeof(float));
        if (r == MPG123_OK || r == MPG123_NEW_FORMAT) continue;
        // All the bytes were fed at once: asking for more is the end.
        if (r != MPG123_NEED_MORE && r != MPG123_DONE) return nullptr;
        break;
    }
    sound->samples.resize(sound->samples.size() - sound->samples.size() % kMixChannels);
    if (sound->samples.empty()) return nullptr;
    return sound;
}

}  // namespace kite
