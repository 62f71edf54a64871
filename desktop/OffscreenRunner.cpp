#include "desktop/OffscreenRunner.h"

#include <cstdio>
#include <memory>

#include "desktop/HeadlessRunner.h"
#include "desktop/PictureMemory.h"
#include "engine/Runtime.h"
#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/backend/sdl/GlSurface.h"
#include "engine/backend/sdl/TtfFonts.h"

int runOffscreen(const Options& options, const std::vector<ScriptLine>& script) {
    kite::GlSurface surface;
    std::string error;
    if (!surface.open(kite::GlSurface::Mode::Offscreen, options.width, options.height, "Picture book", error)) {
        std::fprintf(stderr, "picturebook: %s\n", error.c_str());
        return 1;
    }
    kite::Runtime::get().setFontMetrics(std::make_unique<kite::TtfFonts>());
    // Every frame is drawn: decode pictures on workers as screens add them.
    kite::Runtime::get().textures().setBackgroundDecoding(true);
    returnPictureMemoryWhenFreed();
    kite::GlesRenderer renderer;
    // The offscreen surface is never swapped: it keeps the last frame's
    // pixels, and only what changed is drawn over them.
    renderer.setPreservedScreen(true);
    renderer.setTracking(!options.fullRedraw);
    renderer.setShowDamage(options.showDamage);
    auto loseContext = [&] {
        if (!surface.recreateContext()) std::fprintf(stderr, "picturebook: cannot make the GL context again\n");
    };
    return runScripted(options, script, &renderer, loseContext);
}
