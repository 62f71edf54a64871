#include "desktop/Options.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "scenes/SceneRegistry.h"

namespace {

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && out == out;
}

}  // namespace

const char* usageText() {
    return "usage: picturebook [--headless | --offscreen] [--assets DIR] [--settings FILE]\n"
           "                   [--start SCENECLASS] [--fps N] [--until SECONDS] [--script FILE]\n"
           "                   [--trace FILE] [--host-volume V | --host-no-volume] [--size WxH]\n"
           "                   [--progress] [--frame-stats FILE] [--full-redraw] [--show-damage]\n";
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
        } else if (arg == "--full-redraw") {
            o.fullRedraw = true;
        } else if (arg == "--show-damage") {
            o.showDamage = true;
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
        } else if (arg == "--frame-stats") {
            if (!value(o.frameStats)) return std::nullopt;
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
            if (!parseNumber(v, n) || n < 0) {
                error = "option --until: '" + v + "' is not a number of seconds";
                return std::nullopt;
            }
            o.until = n;
        } else if (arg == "--host-volume") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n)) {
                error = "option --host-volume: '" + v + "' is not a number";
                return std::nullopt;
            }
            o.hostVolume = static_cast<float>(n);
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            char tail = 0;
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "option --size: '" + v + "' is not WIDTHxHEIGHT";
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
    if (o.fullRedraw && o.showDamage) {
        error = "options --full-redraw and --show-damage exclude each other (a full redraw tints the whole frame)";
        return std::nullopt;
    }
    if (o.headless && !o.frameStats.empty()) {
        error = "option --frame-stats needs drawn frames (--offscreen or a window); --headless draws none";
        return std::nullopt;
    }
    return o;
}
