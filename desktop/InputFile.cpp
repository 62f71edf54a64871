#include "desktop/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/FileKind.h"

bool readInputFile(const std::string& path, std::size_t limit, std::string& text, std::string& why) {
    text.clear();
    // Opened before it is looked at, so what is checked is what is read; not
    // blocking, so that a pipe with no writer is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = false;
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (const char* kind = kite::notRegularFile(st)) {
        why = kind;
    } else {
        // One byte past the limit tells a file that is too long, whatever its
        // size said when it was opened.
        char buffer[65536];
        ok = true;
        while (ok) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                why = std::strerror(errno);
                ok = false;
            } else if (text.size() + static_cast<std::size_t>(n) > limit) {
                why = "it is longer than " + std::to_string(limit) + " bytes";
                ok = false;
            } else {
                text.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    ::close(fd);
    if (!ok) text.clear();
    return ok;
}
