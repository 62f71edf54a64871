// build/picturebook: the desktop player and the scripted headless runner.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppDelegate.h"
#include "app/DesktopVolume.h"
#include "app/HostBridge.h"
#include "desktop/HeadlessRunner.h"
#include "desktop/InputFile.h"
#include "desktop/OffscreenRunner.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "desktop/WindowRunner.h"
#include "engine/Runtime.h"
#include "navigator/ScreenTable.h"

namespace {

std::string defaultSettingsPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string dir = data && *data ? std::string(data) : (home && *home ? std::string(home) + "/.local/share" : ".");
    return dir + "/picturebook-settings.txt";
}

// The app itself stays silent about a missing picture; a folder that holds
// none at all is a mistake on the command line, named before anything runs.
bool isAssetFolder(const std::string& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(dir) / "gfx", ec);
}

int fail(const std::string& message) {
    std::fprintf(stderr, "picturebook: %s\n%s", message.c_str(), usageText());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) return fail(error);
    if (options->help) {
        std::fputs(usageText(), stdout);
        std::fputs("\n", stdout);
        std::fputs(helpText(), stdout);
        return 0;
    }

    std::vector<ScriptLine> script;
    if (!options->script.empty()) {
        std::string text, why;
        if (!readInputFile(options->script, kLargestScriptBytes, text, why))
            return fail("cannot read script '" + options->script + "': " + why);
        auto parsed = parseScript(text, error);
        if (!parsed) return fail(options->script + ": " + error);
        script = std::move(*parsed);
    }

    const std::string assets = options->assets.empty() ? std::string(PB_SOURCE_DIR) + "/assets" : options->assets;
    if (!isAssetFolder(assets)) return fail("the asset folder '" + assets + "' does not exist or has no gfx/ in it");

    kite::Runtime& rt = kite::Runtime::get();
    rt.setAssetRoot(assets);
    rt.settings().open(options->settings.empty() ? defaultSettingsPath() : options->settings);
    const bool window = !options->headless && !options->offscreen;
    if (std::string why; !options->trace.empty() && !rt.trace().openFile(options->trace, window, &why))
        return fail("cannot write trace '" + options->trace + "': " + why);
    // A window run is the family's: the volume set on the menu's slider is
    // kept beside the settings file for the next run (unless the command line
    // gives one), and the store and mail links open on the desktop. Scripted
    // runs stay the same from run to run.
    std::string keptVolume;
    if (window && !options->hostVolumeGiven) {
        keptVolume = desktop_volume::pathBeside(rt.settings().path());
        if (auto v = desktop_volume::read(keptVolume)) options->hostVolume = *v;
    }
    auto host = std::make_unique<DesktopHost>(options->hostVolume);
    host->setOpensLinks(window);
    host->keepVolumeIn(keptVolume);
    DesktopHost* desktopHost = host.get();
    HostBridge::install(std::move(host));
    navigator::install(options->start);

    int status = 0;
    if (options->headless) {
        status = runScripted(*options, script, nullptr);
    } else if (options->offscreen) {
        status = runOffscreen(*options, script);
    } else {
        if (!script.empty()) std::fprintf(stderr, "picturebook: the window plays on the wall clock; --script is ignored\n");
        // A slider let go writes the kept volume once.
        status = runWindow(*options, [desktopHost] { desktopHost->keepVolume(); });
    }
    // The trace is said to be written only once its last line and its close
    // went through.
    if (std::string why; !rt.trace().closeFile(&why)) {
        std::fprintf(stderr, "picturebook: cannot finish trace '%s': %s\n", options->trace.c_str(), why.c_str());
        return 1;
    }
    if (!options->trace.empty()) std::fprintf(stderr, "picturebook: trace written to %s\n", options->trace.c_str());
    return status;
}
