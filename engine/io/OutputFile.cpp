/*
 * Wraps a C stream and remembers the first error. Each operation clears errno, makes its call and
 * passes the outcome to check(), which ignores later failures. Callers may therefore write without
 * testing and ask close() once at the end. Writes with no open file do nothing.
 */
#include "engine/io/OutputFile.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace kite {

OutputFile::~OutputFile() { close(); }

bool OutputFile::open(const std::string& path, std::string& why) {
    close();
    // Forgets the previous file's failure, so a caller who wants it must call close() before
    // opening again.
    error_ = 0;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) why = std::strerror(errno);
    return file_ != nullptr;
}

void OutputFile::check(bool ok) {
    // A failed call that leaves errno unset still counts, as an I/O error.
    if (!ok && error_ == 0) error_ = errno != 0 ? errno : EIO;
}

void OutputFile::write(const std::string& text) {
    if (!file_) return;
    errno = 0;
    check(std::fwrite(text.data(), 1, text.size(), file_) == text.size());
}

void OutputFile::writeAt(long offset, const std::string& bytes) {
    if (!file_) return;
    errno = 0;
    check(std::fseek(file_, offset, SEEK_SET) == 0);
    check(std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size());
    check(std::fseek(file_, 0, SEEK_END) == 0);
}

void OutputFile::print(const char* format, ...) {
    if (!file_) return;
    errno = 0;
    std::va_list args;
    va_start(args, format);
    const int n = std::vfprintf(file_, format, args);
    va_end(args);
    check(n >= 0);
}

void OutputFile::flush() {
    if (!file_) return;
    errno = 0;
    check(std::fflush(file_) == 0);
}

bool OutputFile::close(std::string* why) {
    if (file_) {
        errno = 0;
        check(std::fclose(file_) == 0);
        // fclose() ends the stream even when it fails, so the pointer must not be used again.
        // error_ stays, and a second close() repeats the same answer.
        file_ = nullptr;
    }
    if (error_ != 0 && why) *why = std::strerror(error_);
    return error_ == 0;
}

}  // namespace kite
