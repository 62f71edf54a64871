#pragma once
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/io/OutputFile.h"

namespace kite {

using TraceValue = std::variant<std::nullptr_t, bool, long long, double, std::string>;
using TraceFields = std::vector<std::pair<std::string, TraceValue>>;

// One thing a person would see or hear, stamped with the run's clock.
struct TraceEvent {
    double t = 0;
    std::string type;
    TraceFields fields;

    const TraceValue* find(const std::string& key) const;
    // The field as text ("" when absent; numbers and bools as JSON writes them).
    std::string text(const std::string& key) const;
    double number(const std::string& key) const;
    bool flag(const std::string& key) const;
    // The event as one line of JSON.
    std::string json() const;
};

// The record of a run: scene changes, music and effects, host calls, settings
// and notifications. Events go to a JSON-lines file and, when asked, to memory.
class Trace {
public:
    ~Trace();
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    void emit(std::string type, TraceFields fields);

    // Writes every later event to `path`; false when the file cannot be made,
    // with `why` the reason. With `eachLine` every event reaches the file at
    // once (a live run that someone follows); otherwise lines are buffered.
    bool openFile(const std::string& path, bool eachLine = false, std::string* why = nullptr);
    // False when a write to the file or its close failed (a full disk), with
    // `why` the reason of the first failure.
    bool closeFile(std::string* why = nullptr);
    void setKeepInMemory(bool on) { keep_ = on; }
    const std::vector<TraceEvent>& events() const { return events_; }
    std::vector<TraceEvent> ofType(const std::string& type) const;
    void clear() { events_.clear(); }

private:
    std::function<double()> clock_;
    OutputFile file_;
    bool eachLine_ = false;
    bool keep_ = false;
    std::vector<TraceEvent> events_;
};

// JSON text of a string, with quotes and escapes.
std::string jsonQuote(const std::string& s);
// JSON text of a number: integers without a fraction, others with up to six
// decimals, trailing zeros dropped.
std::string jsonNumber(double v);

}  // namespace kite
