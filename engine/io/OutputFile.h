#pragma once
#include <cstdio>
#include <string>

namespace kite {

// A file written piece by piece whose failures are never lost: the first
// failed write, flush or the close itself is kept and reported by close(), so
// a full disk is not taken for a file that was written.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates or empties the file; false with `why` the system's reason.
    bool open(const std::string& path, std::string& why);
    bool isOpen() const { return file_ != nullptr; }
    void write(const std::string& text);
    // Writes over bytes already written from `offset` (a header whose sizes
    // are known at the end), then goes on at the end.
    void writeAt(long offset, const std::string& bytes);
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Hands what is buffered to the system (a file someone follows live).
    void flush();
    // Closes the file. False when anything since open failed, with `why` the
    // reason of the first failure; true when nothing was open.
    bool close(std::string* why = nullptr);

private:
    void check(bool ok);

    std::FILE* file_ = nullptr;
    int error_ = 0;
};

}  // namespace kite
