#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/backend/sdl/TtfFonts.h"

namespace kite {

// Kept apart so that a build without SDL_ttf links the renderer without it.
GlesRenderer::GlesRenderer() : GlesRenderer(std::make_unique<TtfFonts>()) {}

}  // namespace kite
