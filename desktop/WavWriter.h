#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// A WAV file written as the samples come: the header is written first and
// its sizes filled in when the file is closed. The writer owns its file.
class WavWriter {
public:
    enum class Format { Pcm16, Float32 };

    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    WavWriter(WavWriter&& other) noexcept;
    WavWriter& operator=(WavWriter&&) = delete;

    // False when the file cannot be made.
    bool open(const std::string& file, Format format, int rate, int channels);
    const std::string& file() const { return file_; }
    // Appends interleaved samples (full scale at 1; 16-bit samples are
    // clipped there and rounded to the nearest step).
    void write(const float* samples, std::size_t count);
    // Finishes the header and closes; false when any write failed, the disk
    // was full or the data outgrew what a WAV file can say.
    bool close();

private:
    bool writeHeader();

    std::FILE* out_ = nullptr;
    std::string file_;
    Format format_ = Format::Pcm16;
    int rate_ = 0;
    int channels_ = 0;
    std::uint64_t dataBytes_ = 0;
    bool failed_ = false;
};
