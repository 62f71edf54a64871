#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace kite {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "# picturebook settings v1";
// A longer file is no settings file of ours and reads as empty.
constexpr std::size_t kLargestFile = 64 * 1024;

bool validKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c == '#') return false;
    return true;
}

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
    why = S_ISDIR(st.st_mode)                          ? "it is a folder"
          : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "it is a device"
                                                       : "it is not a regular file";
    return {};
}

}  // namespace

bool KeyValueStore::parse(const std::string& text, std::map<std::string, bool>& out) {
    std::map<std::string, bool> values;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            first = false;
            if (line != kHeader) return false;
            continue;
        }
        if (line.empty()) continue;
        auto eq = line.find('=');
        if (eq == std::string::npos) return false;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (!validKey(key)) return false;
        if (value == "true") values[key] = true;
        else if (value == "false") values[key] = false;
        else return false;
    }
    if (first) return false;
    out = std::move(values);
    return true;
}

std::string KeyValueStore::format(const std::map<std::string, bool>& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [k, v] : values) out += k + "=" + (v ? "true" : "false") + "\n";
    return out;
}

void KeyValueStore::open(const std::string& path) {
    path_ = path;
    save_ = nullptr;
    values_.clear();
    if (path_.empty()) return;
    // Only a regular file is read, and only a settings file's size of it: a
    // device such as /dev/zero would never end.
    std::error_code ec;
    if (!fs::is_regular_file(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::string text(kLargestFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestFile) return;
    std::map<std::string, bool> parsed;
    if (parse(text, parsed)) values_ = std::move(parsed);
}

void KeyValueStore::openText(const std::string& text, std::function<bool(const std::string&)> save) {
    path_.clear();
    save_ = std::move(save);
    values_.clear();
    std::map<std::string, bool> parsed;
    if (parse(text, parsed)) values_ = std::move(parsed);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool KeyValueStore::setBool(const std::string& key, bool value) {
    if (!validKey(key)) return false;
    values_[key] = value;
    if (trace_) trace_->emit("setting", {{"key", key}, {"value", value}});
    return write();
}

bool KeyValueStore::fail(const std::string& why) {
    if (!reported_) {
        reported_ = true;
        const std::string message = "settings: cannot write '" + path_ + "': " + why + "; the value is kept for this run only";
        if (log_) log_->warning(message);
        else std::fprintf(stderr, "picturebook: warning: %s\n", message.c_str());
    }
    return false;
}

bool KeyValueStore::write() {
    if (save_) return save_(format(values_));
    if (path_.empty()) return true;
    std::string why;
    const std::string target = writeTarget(path_, why);
    if (target.empty()) return fail(why);
    const std::string dir = folderOf(target);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) return fail("cannot make the folder '" + dir + "': " + ec.message());
    }
    const std::string tmp = target + ".tmp";
    const std::string text = format(values_);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(n < 0 ? std::strerror(err) : "nothing was written");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(err));
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(err));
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
