/*
 * Turns the command line into an Options value in one pass over argv, followed by checks on
 * options that do not go together. Each value is checked as it is read, with the number parsers
 * that scripts use too, and the first problem ends the parse with a message and no Options. No
 * file is opened here, so a path that cannot be used shows up only when the run needs it. The
 * usage and help texts are kept by hand beside the parser, so a new option has to be added to
 * both.
 */
#include "desktop/Options.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "desktop/Script.h"
#include "navigator/ScreenTable.h"

namespace {

// A whole number of pixels from 16 to 8192: only digits, so that nothing wraps.
bool parseSide(const std::string& text, int& out) {
    // Four characters at most keep std::stoi far from overflow, and the digit test keeps out signs
    // and spaces. Leading zeros pass, so "0016" is 16, while "9999" gets as far as the range test
    // and fails there.
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
    out = std::stoi(text);
    return out >= 16 && out <= 8192;
}

}  // namespace

const char* usageText() {
    return "usage: picturebook [--headless | --offscreen] [--assets DIR] [--settings FILE]\n"
           "                   [--start SCENECLASS] [--fps N] [--until SECONDS] [--script FILE]\n"
           "                   [--trace FILE] [--host-volume V | --host-no-volume] [--size WxH]\n"
           "                   [--progress] [--stretch] [--frame-stats FILE] [--full-redraw] [--show-damage]\n"
           "                   [--audio-out FILE.wav [--audio-float]] [--audio-stems DIR]\n";
}

const char* helpText() {
    // "page n of N": N is the number of pages in the table of screens.
    static const std::string text =
        std::string("Plays the picture book in a window with sound, or runs it on a simulated clock.\n"
           "\n"
           "  --headless          simulated clock, no window, no sound device (without it: a window\n"
           "                      on the wall clock with sound)\n"
           "  --offscreen         like --headless, but every frame is drawn by the GLES2 renderer\n"
           "                      offscreen (no display needed); screenshot writes PNGs, gl-reset\n"
           "                      really re-creates the GL context\n"
           "  --progress          print each screen as the run reaches it (story pages as \"page n of ") +
           std::to_string(navigator::pageCount()) + "\")\n" +
           "  --assets DIR        the asset folder (default: the repository's assets/)\n"
           "  --settings FILE     the settings file (default: $XDG_DATA_HOME/picturebook-settings.txt,\n"
           "                      else ~/.local/share/...); a window run keeps the volume beside it\n"
           "  --start SCENECLASS  start on that screen instead of the splash (--start SceneRead3)\n"
           "  --fps N             frames per simulated second (default 60)\n"
           "  --until SECONDS     stop at that time (default: one second after the script's last line,\n"
           "                      or 30 s; a window plays until closed)\n"
           "  --script FILE       timed input, one \"SECONDS COMMAND ARGS\" a line (a regular file,\n"
           "                      at most 1 MiB)\n"
           "  --trace FILE        write the trace (JSON lines)\n"
           "  --host-volume V     the volume the desktop host reports (default 1.0, or in a window the\n"
           "                      volume kept from the last run)\n"
           "  --host-no-volume    the host has no volume method (the menu reads 0.0)\n"
           "  --size WxH          the frame size in pixels (default 1024x768; a window opens at the\n"
           "                      largest 4:3 size up to that which fits the desktop)\n"
           "  --stretch           a window's picture fills it in both directions, as the device does\n"
           "                      (default: the book keeps its 4:3 shape, centred, with bars)\n"
           "  --frame-stats FILE  write one JSON line of statistics per frame (--offscreen or a window)\n"
           "  --full-redraw       draw every frame in full instead of only what changed\n"
           "  --show-damage       tint the regions drawn again (not with --full-redraw)\n"
           "  --audio-out FILE    write the sound the run makes as the device would play it: a WAV\n"
           "                      file, 44100 Hz stereo, 16-bit (--headless or --offscreen)\n"
           "  --audio-float       write --audio-out's samples as 32-bit float\n"
           "  --audio-stems DIR   write DIR/voice.wav, music.wav, ambience.wav and effects.wav: each\n"
           "                      group of sounds as it went into the mix, before the limiter (float)\n"
           "  --help, -h          this text\n"
           "\n"
           "In a window: F11 or Alt+Enter toggles fullscreen; Escape or Backspace is the back key.\n"
           "README.md describes the script commands, the trace, the dumps and the frame statistics.\n";
    // The string is static, so the pointer stays valid after the return; the text is built once,
    // on the first call.
    return text.c_str();
}

// An option given twice keeps its last value: "--fps 30 --fps 50" runs at 50. --help does not stop
// the parse, so a bad option after it is still an error.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument whatever it looks like and moves `i` past it, so the loop does
        // not read it as an option. In "--start --fps" the screen name is thus "--fps", which the
        // name check has to refuse. `arg` is a copy and still names the option in messages after
        // `i` has moved.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A file or folder: an empty one would quietly stand for the default.
        auto path = [&](std::string& out) {
            if (!value(out)) return false;
            if (out.empty()) error = "option " + arg + " needs a path, not an empty value";
            return !out.empty();
        };
        // Scratch for values that are parsed before they are stored, so an Options field is set
        // only from a value that passed its check.
        std::string v;
        double n = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--offscreen") {
            o.offscreen = true;
        } else if (arg == "--stretch") {
            o.stretch = true;
        } else if (arg == "--progress") {
            o.progress = true;
        } else if (arg == "--full-redraw") {
            o.fullRedraw = true;
        } else if (arg == "--show-damage") {
            o.showDamage = true;
        } else if (arg == "--audio-float") {
            o.audioFloat = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--host-no-volume") {
            // An empty hostVolume is how "no volume method" is told apart from a volume of 0. The
            // default is 1.0, so it has to be cleared here, and the flag shows that this was asked
            // for. A later --host-volume sets it again.
            o.hostVolume.reset();
            o.hostVolumeGiven = true;
        } else if (arg == "--assets") {
            if (!path(o.assets)) return std::nullopt;
        } else if (arg == "--settings") {
            if (!path(o.settings)) return std::nullopt;
        } else if (arg == "--script") {
            if (!path(o.script)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!path(o.trace)) return std::nullopt;
        } else if (arg == "--frame-stats") {
            if (!path(o.frameStats)) return std::nullopt;
        } else if (arg == "--audio-out") {
            if (!path(o.audioOut)) return std::nullopt;
        } else if (arg == "--audio-stems") {
            if (!path(o.audioStems)) return std::nullopt;
        } else if (arg == "--start") {
            // Read with value(), not path(): this is a name, and the list of screens decides
            // whether it is good.
            if (!value(o.start)) return std::nullopt;
            // Only the name is checked here: building the screen now would load
            // its art before the asset folder is known.
            const auto& names = navigator::sceneNames();
            if (std::find(names.begin(), names.end(), o.start) == names.end()) {
                error = "option --start: unknown screen class '" + o.start + "'; the screens are:";
                for (const auto& name : names) error += " " + name;
                return std::nullopt;
            }
        } else if (arg == "--fps") {
            if (!value(v)) return std::nullopt;
            // The range is tested before the cast, because converting a double that does not fit
            // an int is undefined. The last test refuses fractions: 29.5 becomes 29 and no longer
            // matches. "6e1" is accepted as 60. Ruling out 0 also keeps the runner's 1.0 / fps
            // finite.
            if (!parseNumber(v, n) || n < 1 || n > 1000 || n != static_cast<int>(n)) {
                error = "option --fps: '" + v + "' is not a whole number from 1 to 1000";
                return std::nullopt;
            }
            o.fps = static_cast<int>(n);
        } else if (arg == "--until") {
            if (!value(v)) return std::nullopt;
            // 0 is allowed: a scripted run then ends before its first frame, as no whole frame
            // fits.
            if (!parseRunSeconds(v, n)) {
                error = "option --until: '" + v + "' is not a number of seconds from 0 to " +
                        std::to_string(int(kLongestRunSeconds));
                return std::nullopt;
            }
            o.until = n;
        } else if (arg == "--host-volume") {
            if (!value(v)) return std::nullopt;
            float volume = 0;
            // Only finiteness is checked, so a volume below 0 or above 1 is passed on as given.
            if (!parseFloat(v, volume)) {
                error = "option --host-volume: '" + v + "' is not a finite number";
                return std::nullopt;
            }
            o.hostVolume = volume;
            o.hostVolumeGiven = true;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            const auto x = v.find('x');
            // The first 'x' splits the text: "800x600" gives "800" and "600", while "800x600x2"
            // leaves "600x2", which parseSide refuses for its letter. The sides go to locals
            // first, so width and height change only together. A capital X is not a separator.
            if (x == std::string::npos || !parseSide(v.substr(0, x), w) || !parseSide(v.substr(x + 1), h)) {
                error = "option --size: '" + v + "' is not WIDTHxHEIGHT, each from 16 to 8192";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
            o.sizeGiven = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Combinations are checked after the loop because options may come in any order, and a clash
    // is known only when all have been read.
    if (o.headless && o.offscreen) {
        error = "options --headless and --offscreen exclude each other";
        return std::nullopt;
    }
    if (o.fullRedraw && o.showDamage) {
        error = "options --full-redraw and --show-damage exclude each other (a full redraw tints the whole frame)";
        return std::nullopt;
    }
    // runScripted opens the statistics file only when it has a renderer, so without this check the
    // option would be ignored silently.
    if (o.headless && !o.frameStats.empty()) {
        error = "option --frame-stats needs drawn frames (--offscreen or a window); --headless draws none";
        return std::nullopt;
    }
    // With neither simulated mode chosen the run is a window. When both sound options were given,
    // the message names --audio-out.
    if (!o.headless && !o.offscreen && (!o.audioOut.empty() || !o.audioStems.empty())) {
        error = std::string("option ") + (o.audioOut.empty() ? "--audio-stems" : "--audio-out") +
                " needs a run on the simulated clock (--headless or --offscreen); a window plays to the device";
        return std::nullopt;
    }
    // The flag picks the sample format of the mix alone; stems are float with or without it. With
    // only --audio-stems it would change nothing, so it is refused there too.
    if (o.audioFloat && o.audioOut.empty()) {
        error = "option --audio-float goes with --audio-out";
        return std::nullopt;
    }
    return o;
}
