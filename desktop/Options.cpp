#include "desktop/Options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "desktop/Script.h"
#include "scenes/SceneRegistry.h"

namespace {

// A finite number and nothing else.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// A whole number of pixels from 16 to 8192: only digits, so that nothing wraps.
bool parseSide(const std::string& text, int& out) {
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
    out = std::stoi(text);
    return out >= 16 && out <= 8192;
}

}  // namespace

const char* usageText() {
    return "usage: picturebook [--headless | --offscreen] [--assets DIR] [--settings FILE]\n"
           "                   [--start SCENECLASS] [--fps N] [--until SECONDS] [--script FILE]\n"
           "                   [--trace FILE] [--host-volume V | --host-no-volume] [--size WxH]\n"
           "                   [--progress]\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        double n = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--offscreen") {
            o.offscreen = true;
        } else if (arg == "--progress") {
            o.progress = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--host-no-volume") {
            o.hostVolume.reset();
        } else if (arg == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (arg == "--settings") {
            if (!value(o.settings)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(o.trace)) return std::nullopt;
        } else if (arg == "--start") {
            if (!value(o.start)) return std::nullopt;
            // Only the name is checked here: building the screen now would load
            // its art before the asset folder is known.
            const auto& names = scenes::sceneNames();
            if (std::find(names.begin(), names.end(), o.start) == names.end()) {
                error = "option --start: unknown screen class '" + o.start + "'";
                return std::nullopt;
            }
        } else if (arg == "--fps") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 1 || n > 1000 || n != static_cast<int>(n)) {
                error = "option --fps: '" + v + "' is not a whole number from 1 to 1000";
                return std::nullopt;
            }
            o.fps = static_cast<int>(n);
        } else if (arg == "--until") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 0 || n > kLongestRunSeconds) {
                error = "option --until: '" + v + "' is not a number of seconds from 0 to " +
                        std::to_string(int(kLongestRunSeconds));
                return std::nullopt;
            }
            o.until = n;
        } else if (arg == "--host-volume") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n)) {
                error = "option --host-volume: '" + v + "' is not a finite number";
                return std::nullopt;
            }
            o.hostVolume = static_cast<float>(n);
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            const auto x = v.find('x');
            if (x == std::string::npos || !parseSide(v.substr(0, x), w) || !parseSide(v.substr(x + 1), h)) {
                error = "option --size: '" + v + "' is not WIDTHxHEIGHT, each from 16 to 8192";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (o.headless && o.offscreen) {
        error = "options --headless and --offscreen exclude each other";
        return std::nullopt;
    }
    return o;
}
