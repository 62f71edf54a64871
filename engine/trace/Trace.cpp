/*
 * Records events as a time, a type and a list of fields, and writes each as one line of JSON. emit
 * stamps the event, sends it to the open file and then, when asked, keeps it in memory for ofType
 * and the field readers. Fields stay in the caller's order; if a key is repeated, both are written
 * but a lookup finds the first.
 */
#include "engine/trace/Trace.h"

#include <cmath>
#include <cstdio>

namespace kite {

std::string jsonQuote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string jsonNumber(double v) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(v)) return "null";
    // Below 1e15 a double holds every whole number exactly, so no digit is lost here.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    char buf[64];
    // 2.5 is printed as 2.500000 and trimmed back to 2.5 by the steps below.
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0000001 is trimmed down to "-0"; the sign is dropped.
    return s == "-0" ? "0" : s;
}

namespace {

std::string valueJson(const TraceValue& v) {
    struct {
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(long long i) const { return std::to_string(i); }
        std::string operator()(double d) const { return jsonNumber(d); }
        std::string operator()(const std::string& s) const { return jsonQuote(s); }
    } visit;
    return std::visit(visit, v);
}

}  // namespace

const TraceValue* TraceEvent::find(const std::string& key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
}

std::string TraceEvent::text(const std::string& key) const {
    const TraceValue* v = find(key);
    if (!v) return {};
    // A string is returned bare, without the quotes and escapes valueJson would add.
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    return valueJson(*v);
}

double TraceEvent::number(const std::string& key) const {
    const TraceValue* v = find(key);
    if (!v) return 0;
    if (const auto* d = std::get_if<double>(v)) return *d;
    if (const auto* i = std::get_if<long long>(v)) return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    // Text and null read as 0, the same as an absent key.
    return 0;
}

bool TraceEvent::flag(const std::string& key) const {
    const TraceValue* v = find(key);
    // Only a stored bool counts, so a field holding the number 1 answers false.
    if (const auto* b = v ? std::get_if<bool>(v) : nullptr) return *b;
    return false;
}

std::string TraceEvent::json() const {
    std::string out = "{\"t\":" + jsonNumber(std::round(t * 1e6) / 1e6) + ",\"type\":" + jsonQuote(type);
    for (const auto& [k, v] : fields) out += "," + jsonQuote(k) + ":" + valueJson(v);
    return out + "}";
}

// The result is dropped here; a caller that must know of a failed write calls closeFile itself
// beforehand.
Trace::~Trace() { closeFile(); }

void Trace::emit(std::string type, TraceFields fields) {
    // With nowhere to put the event, it is dropped before the clock is asked.
    if (!keep_ && !file_.isOpen()) return;
    TraceEvent e{clock_ ? clock_() : 0.0, std::move(type), std::move(fields)};
    if (file_.isOpen()) {
        std::string line = e.json();
        line += '\n';
        file_.write(line);
        if (eachLine_) file_.flush();
    }
    // Last, because the move empties the event that json() reads above.
    if (keep_) events_.push_back(std::move(e));
}

bool Trace::openFile(const std::string& path, bool eachLine, std::string* why) {
    eachLine_ = eachLine;
    std::string reason;
    if (file_.open(path, reason)) return true;
    if (why) *why = reason;
    return false;
}

bool Trace::closeFile(std::string* why) { return file_.close(why); }

std::vector<TraceEvent> Trace::ofType(const std::string& type) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events_)
        if (e.type == type) out.push_back(e);
    return out;
}

}  // namespace kite
