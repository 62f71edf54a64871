#include "desktop/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// What the 32-bit sizes of a RIFF file can hold after the header.
constexpr std::uint64_t kMaxData = 0xFFFFFFFFull - 64;

void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void putTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

WavWriter::~WavWriter() { close(); }

WavWriter::WavWriter(WavWriter&& other) noexcept
    : out_(other.out_), file_(std::move(other.file_)), format_(other.format_), rate_(other.rate_),
      channels_(other.channels_), dataBytes_(other.dataBytes_), failed_(other.failed_) {
    other.out_ = nullptr;
}

bool WavWriter::open(const std::string& file, Format format, int rate, int channels) {
    close();
    file_ = file;
    format_ = format;
    rate_ = rate;
    channels_ = channels;
    dataBytes_ = 0;
    failed_ = false;
    out_ = std::fopen(file.c_str(), "wb");
    if (out_ && !writeHeader()) {
        std::fclose(out_);
        out_ = nullptr;
    }
    return out_ != nullptr;
}

bool WavWriter::writeHeader() {
    const unsigned bytesPerSample = format_ == Format::Pcm16 ? 2 : 4;
    const std::uint32_t data = static_cast<std::uint32_t>(std::min(dataBytes_, kMaxData));
    std::vector<std::uint8_t> h;
    putTag(h, "RIFF");
    put32(h, 36 + data);
    putTag(h, "WAVE");
    putTag(h, "fmt ");
    put32(h, 16);
    put16(h, format_ == Format::Pcm16 ? 1 : 3);  // integer PCM or IEEE float
    put16(h, channels_);
    put32(h, rate_);
    put32(h, rate_ * channels_ * bytesPerSample);
    put16(h, channels_ * bytesPerSample);
    put16(h, bytesPerSample * 8);
    putTag(h, "data");
    put32(h, data);
    return std::fseek(out_, 0, SEEK_SET) == 0 && std::fwrite(h.data(), 1, h.size(), out_) == h.size();
}

void WavWriter::write(const float* samples, std::size_t count) {
    if (!out_ || failed_ || count == 0) return;
    // Little-endian on disk, whatever the machine.
    std::vector<std::uint8_t> bytes;
    if (format_ == Format::Pcm16) {
        bytes.reserve(count * 2);
        for (std::size_t i = 0; i < count; ++i) {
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
    if (dataBytes_ + bytes.size() > kMaxData || std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) {
        failed_ = true;
        return;
    }
    dataBytes_ += bytes.size();
}

bool WavWriter::close() {
    if (!out_) return !failed_;
    if (!writeHeader()) failed_ = true;
    if (std::fclose(out_) != 0) failed_ = true;
    out_ = nullptr;
    return !failed_;
}
