/*
 * Reads run scripts and the numbers that scripts and command-line options share. parseNumber does
 * the basic reading, and the float and run-time parsers add their own limits to it. parseScript
 * checks every line in full before the run starts, so the runner can use the fields without
 * testing them again, and sorts the lines by time, which the runner depends on.
 */
#include "desktop/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so only an `end` at the terminator means
    // the whole text was a number: "1.5s" stops at the s. `out` is written even when the result is
    // false.
    return end && *end == '\0' && std::isfinite(out);
}

bool parseFloat(const std::string& text, float& out) {
    double v = 0;
    // The size is tested while the value is still a double, since a cast out of float's range is
    // undefined.
    if (!parseNumber(text, v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

bool parseRunSeconds(const std::string& text, double& out) {
    return parseNumber(text, out) && out >= 0 && out <= kLongestRunSeconds;
}

std::optional<std::vector<ScriptLine>> parseScript(const std::string& text, std::string& error) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        // A '#' starts a comment anywhere in the line, even inside a word, and words split at
        // white space, so a FILE can hold neither. The line was counted before this, so messages
        // keep the file's own numbering.
        auto hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        ScriptLine line;
        line.lineNumber = lineNumber;
        double t = 0;
        if (!parseRunSeconds(w[0], t))
            return fail("'" + w[0] + "' is not a time in seconds from 0 to " + std::to_string(int(kLongestRunSeconds)));
        if (w.size() < 2) return fail("a command must follow the time");
        line.time = t;
        line.command = w[1];
        const std::string& c = line.command;
        // The words after the time and the command: "5 down 100 200 1" has five words and so three
        // arguments, the last being the ID.
        const std::size_t args = w.size() - 2;
        if (c == "tap" || c == "down" || c == "move" || c == "up") {
            const bool idAllowed = c != "tap";
            if (args < 2 || args > (idAllowed ? 3u : 2u))
                return fail(c + (idAllowed ? " takes X Y [ID]" : " takes X Y"));
            double id = 0;
            if (!parseFloat(w[2], line.x) || !parseFloat(w[3], line.y))
                return fail(c + ": X and Y must be numbers ('" + w[2] + "', '" + w[3] + "')");
            // Checked as a double before it becomes an int, which it must fit.
            if (args == 3 && (!parseNumber(w[4], id) || id < 0 || id > kLargestTouchId || id != std::floor(id)))
                return fail(c + ": ID '" + w[4] + "' is not a whole number from 0 to " +
                            std::to_string(kLargestTouchId));
            // Stays 0 when no ID was given, which is also the ID the runner uses for taps.
            line.id = static_cast<int>(id);
        } else if (c == "back" || c == "background" || c == "foreground" || c == "gl-reset" || c == "host-close") {
            if (args != 0) return fail(c + " takes no arguments");
        } else if (c == "host-volume") {
            if (args != 1) return fail("host-volume takes one number");
            if (!parseFloat(w[2], line.value)) return fail("host-volume: '" + w[2] + "' is not a finite number");
        } else if (c == "dump" || c == "screenshot") {
            if (args != 1) return fail(c + " takes one FILE");
            line.file = w[2];
        } else {
            return fail("unknown command '" + c + "'");
        }
        lines.push_back(line);
    }
    // Lines at 2, 1 and 2 s come out as 1, 2, 2 with the two equal ones in file order, so a press
    // written before its lift stays before it.
    std::stable_sort(lines.begin(), lines.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.time < b.time; });
    return lines;
}
