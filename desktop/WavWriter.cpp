/*
 * Streams float samples into a RIFF/WAVE file as 16-bit integers or 32-bit floats. Opening writes
 * a header with a data size of zero, each write appends a converted block and counts its bytes,
 * and closing overwrites the header with the final sizes. The byte count and the too-long flag
 * carry over between these calls, and opening resets both.
 */
#include "desktop/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// What the 32-bit sizes of a RIFF file can hold after the header.
constexpr std::uint64_t kMaxData = 0xFFFFFFFFull - 64;

// Little-endian on disk, whatever the machine.
void put16(std::string& b, unsigned v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace

bool WavWriter::open(const std::string& file, Format format, int rate, int channels, std::string& why) {
    file_ = file;
    format_ = format;
    rate_ = rate;
    channels_ = channels;
    dataBytes_ = 0;
    tooLong_ = false;
    if (!out_.open(file, why)) return false;
    out_.write(header());
    return true;
}

std::string WavWriter::header() const {
    const unsigned bytesPerSample = format_ == Format::Pcm16 ? 2 : 4;
    const auto data = static_cast<std::uint32_t>(std::min(dataBytes_, kMaxData));
    std::string h = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 gives 36.
    put32(h, 36 + data);
    h += "WAVEfmt ";
    put32(h, 16);
    put16(h, format_ == Format::Pcm16 ? 1 : 3);  // integer PCM or IEEE float
    put16(h, channels_);
    put32(h, rate_);
    put32(h, rate_ * channels_ * bytesPerSample);
    put16(h, channels_ * bytesPerSample);
    put16(h, bytesPerSample * 8);
    h += "data";
    put32(h, data);
    return h;
}

void WavWriter::write(const float* samples, std::size_t count) {
    if (!out_.isOpen() || tooLong_ || count == 0) return;
    std::string bytes;
    if (format_ == Format::Pcm16) {
        bytes.reserve(count * 2);
        for (std::size_t i = 0; i < count; ++i) {
            // 1.0 becomes 32767 and -1.0 becomes -32767; unclamped, 1.5 would give 49150 and wrap
            // to a negative sample.
            const float s = std::clamp(samples[i], -1.0f, 1.0f);
            put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(s * 32767.0f))));
        }
    } else {
        bytes.reserve(count * 4);
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &samples[i], sizeof bits);
            put32(bytes, bits);
        }
    }
    // A block that does not fit is dropped whole and the flag turns away later ones, so the file
    // keeps an unbroken beginning.
    if (dataBytes_ + bytes.size() > kMaxData) {
        tooLong_ = true;
        return;
    }
    out_.write(bytes);
    dataBytes_ += bytes.size();
}

bool WavWriter::close(std::string& why) {
    if (!out_.isOpen()) return true;
    // The header has the same length whatever its sizes, so this covers the first one exactly.
    out_.writeAt(0, header());
    const bool ok = out_.close(&why);
    if (ok && tooLong_) why = "longer than a WAV file can hold (4 GiB)";
    return ok && !tooLong_;
}
