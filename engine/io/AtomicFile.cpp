#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/io/FileKind.h"

namespace kite {

namespace fs = std::filesystem;

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write replaces: the path itself when it is a regular file or does
// not exist yet, the file a link points at when that is a regular one. For
// anything else "" and `why` says what the path is, as renaming over it would
// replace a device, a folder or the link itself.
std::string writeTarget(const std::string& path, std::string& why) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return path;
        why = std::strerror(errno);
        return {};
    }
    if (S_ISREG(st.st_mode)) return path;
    if (S_ISLNK(st.st_mode)) {
        struct stat to {};
        char* resolved = nullptr;
        if (::stat(path.c_str(), &to) == 0 && S_ISREG(to.st_mode) && (resolved = ::realpath(path.c_str(), nullptr))) {
            std::string file = resolved;
            std::free(resolved);
            return file;
        }
        why = "it is a link to something that is not a regular file";
        return {};
    }
    why = notRegularFile(st);
    return {};
}

// Makes a new, empty temporary file beside `target` that no other writer
// (another thread or another run of the program) uses: a random name, created
// exclusively, tried again on the rare clash. Returns its descriptor, or -1
// with errno set.
int createTemporary(const std::string& target, std::string& tmp) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937_64 random{std::random_device{}() ^ (static_cast<unsigned long long>(::getpid()) << 32)};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[40];
        std::snprintf(suffix, sizeof suffix, ".%016llx%x.tmp", static_cast<unsigned long long>(random()),
                      counter.fetch_add(1, std::memory_order_relaxed));
        tmp = target + suffix;
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool failed(std::string& why, std::string message) {
    why = std::move(message);
    return false;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& text, std::string& why) {
    const std::string target = writeTarget(path, why);
    if (target.empty()) return false;
    const std::string dir = folderOf(target);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) return failed(why, "cannot make the folder '" + dir + "': " + ec.message());
    }
    // Each write has a temporary file of its own: with one shared name a
    // second writer would truncate the file a first one is about to rename.
    std::string tmp;
    int fd = createTemporary(target, tmp);
    if (fd < 0) return failed(why, std::strerror(errno));
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return failed(why, n < 0 ? std::strerror(err) : "nothing was written");
        }
        done += static_cast<std::size_t>(n);
    }
    // The descriptor is closed even when the sync fails.
    int err = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        return failed(why, std::strerror(err));
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return failed(why, std::strerror(err));
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace kite
