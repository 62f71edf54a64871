#pragma once
#include <optional>
#include <string>

// The command line of build/picturebook.
struct Options {
    bool headless = false;
    bool offscreen = false;
    std::string assets;
    std::string settings;
    std::string start;
    int fps = 60;
    std::optional<double> until;
    std::string script;
    std::string trace;
    // Per-frame statistics file (drawn runs: --offscreen or a window).
    std::string frameStats;
    // Draw every frame in full instead of only what changed.
    bool fullRedraw = false;
    // Tint the regions drawn again.
    bool showDamage = false;
    std::optional<float> hostVolume = 1.0f;
    // --host-volume or --host-no-volume was given: the volume kept from the
    // last window run is not used.
    bool hostVolumeGiven = false;
    int width = 1024;
    int height = 768;
    // --size was given: the window opens at that size, not at one fitted to
    // the desktop.
    bool sizeGiven = false;
    // The window's picture fills it in both directions, as the device does,
    // instead of keeping the book's shape with bars.
    bool stretch = false;
    bool help = false;
    // Print each screen as the run reaches it (story pages as "page n of N", N the book's pages).
    bool progress = false;
    // The soundtrack of a simulated run: the mix as a WAV file (16-bit, or
    // float with audioFloat) and a folder of one file per sound group.
    std::string audioOut;
    std::string audioStems;
    bool audioFloat = false;
};

// Parses argv; on a bad option returns nothing and sets `error` to a message
// that names it.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();
// The usage line and every option with its meaning (--help).
const char* helpText();
