#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/trace/Trace.h"

namespace kite {

namespace {

constexpr const char* kHeader = "# picturebook settings v1";

bool validKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c == '#') return false;
    return true;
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
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    std::map<std::string, bool> parsed;
    if (parse(text.str(), parsed)) values_ = std::move(parsed);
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

bool KeyValueStore::write() const {
    if (save_) return save_(format(values_));
    if (path_.empty()) return true;
    const std::string tmp = path_ + ".tmp";
    const std::string text = format(values_);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const auto slash = path_.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace kite
