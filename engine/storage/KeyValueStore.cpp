/*
 * Keeps named bools in memory and writes the whole set out as text after every accepted set.
 * Loading goes through parse and saving through format, so the two must agree on the header and
 * the key=value lines. The text goes to the callback when one is set, else to the file at the
 * path, else nowhere. Both ways of opening first drop what was held, and text that does not parse
 * leaves the store empty rather than half filled.
 */
#include "engine/storage/KeyValueStore.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/FileAssetSource.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace kite {

namespace {

constexpr const char* kHeader = "# picturebook settings v1";
// A longer file is no settings file of ours and reads as empty.
constexpr std::size_t kLargestFile = 64 * 1024;

// An '=' would end the key early and a line break would split its entry. setBool and parse share
// this test, so a key that was accepted for storing is accepted again on loading.
bool validKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c == '#') return false;
    return true;
}

}  // namespace

// Collects into a local map and hands it over only at the end, so `out` is untouched on failure. A
// key that occurs twice keeps its last value.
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
    // No line was read at all, so the header is absent too.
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
    std::vector<std::uint8_t> bytes;
    // Asking for 65537 bytes lets the size test tell a file of exactly 65536, which is accepted,
    // from a longer one.
    if (!FileAssetSource().read(path_, bytes, kLargestFile + 1) || bytes.size() > kLargestFile) return;
    const std::string text(bytes.begin(), bytes.end());
    std::map<std::string, bool> parsed;
    if (parse(text, parsed)) values_ = std::move(parsed);
}

void KeyValueStore::reopen() {
    // With a callback set, path_ is empty, and opening it would discard both the callback and the
    // values.
    if (!save_) open(path_);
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
    // Emitted before the write, so the trace shows the change even if saving it fails.
    if (trace_) trace_->emit("setting", {{"key", key}, {"value", value}});
    return write();
}

bool KeyValueStore::fail(const std::string& why) {
    // The log says a message once, so a write that keeps failing is said once.
    const std::string message = "settings: cannot write '" + path_ + "': " + why + "; the value is kept for this run only";
    if (log_) log_->warning(message);
    else std::fprintf(stderr, "picturebook: warning: %s\n", message.c_str());
    return false;
}

bool KeyValueStore::write() {
    // A refusal by the callback is passed on without a log message, unlike a failed file write.
    if (save_) return save_(format(values_));
    if (path_.empty()) return true;
    std::string why;
    return writeFileAtomically(path_, format(values_), why) || fail(why);
}

}  // namespace kite
