#pragma once
#include <functional>
#include <map>
#include <string>

namespace kite {

class Log;
class Trace;

// The persistent key-value store: bools by key, kept in one small text file.
// Every set rewrites the file atomically (a temporary file, flushed and synced,
// then renamed over the old one), so a crash leaves either the old or the new
// file, never half of one. A missing, unreadable or corrupt file reads as
// empty, so every get answers its default.
//
// Only a regular file (or a link to one, which is written through) or a path
// that does not exist yet is written; the folder is made on the first write.
// A path that is a device, a folder or a link to either is never replaced.
// A write that fails is said on the log (which says each message once) and
// the value is kept for the run.
class KeyValueStore {
public:
    // Reads `path`; an empty path keeps the values in memory only.
    void open(const std::string& path);
    // Keeps the values somewhere other than a file (a browser's local
    // storage): reads them from `text` (its current contents, "" when none)
    // and hands the whole text to `save` after every set. `save` answers
    // whether it was kept.
    void openText(const std::string& text, std::function<bool(const std::string&)> save);
    const std::string& path() const { return path_; }
    // A new run: the file read again (values kept only in memory start
    // empty); values kept elsewhere stay as last saved there.
    void reopen();
    void setTrace(Trace* trace) { trace_ = trace; }
    // Where a failed write is reported (stderr when none is set).
    void setLog(Log* log) { log_ = log; }

    bool getBool(const std::string& key, bool fallback) const;
    // Stores the value and writes the file; false when the file could not be
    // written (the value is still kept for this run).
    bool setBool(const std::string& key, bool value);

    // Parses the file's text; false when any line is not understood.
    static bool parse(const std::string& text, std::map<std::string, bool>& out);
    static std::string format(const std::map<std::string, bool>& values);

private:
    bool write();
    bool fail(const std::string& why);
    std::string path_;
    std::function<bool(const std::string&)> save_;
    std::map<std::string, bool> values_;
    Trace* trace_ = nullptr;
    Log* log_ = nullptr;
};

}  // namespace kite
