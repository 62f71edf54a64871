#pragma once
#include <cstdint>
#include <string>

#include "engine/io/OutputFile.h"

// A WAV file written as the samples come: the header is written first and
// its sizes filled in when the file is closed. The writer owns its file.
class WavWriter {
public:
    enum class Format { Pcm16, Float32 };

    // False (with `why` the system's reason) when the file cannot be made.
    bool open(const std::string& file, Format format, int rate, int channels, std::string& why);
    const std::string& file() const { return file_; }
    // Appends interleaved samples (full scale at 1; 16-bit samples are
    // clipped there and rounded to the nearest step).
    void write(const float* samples, std::size_t count);
    // Finishes the header and closes; false, with `why`, when any write
    // failed (a full disk) or the data outgrew what a WAV file can say.
    bool close(std::string& why);

private:
    std::string header() const;

    kite::OutputFile out_;
    std::string file_;
    Format format_ = Format::Pcm16;
    int rate_ = 0;
    int channels_ = 0;
    std::uint64_t dataBytes_ = 0;
    bool tooLong_ = false;
};
