#pragma once
#include <vector>

#include "desktop/Options.h"
#include "desktop/Script.h"

// A scripted run like --headless, with every frame drawn by the GLES2
// renderer on SDL's offscreen video driver (no display needed), so that
// `screenshot` lines write pictures and `gl-reset` really loses the context.
// Returns the process exit code.
int runOffscreen(const Options& options, const std::vector<ScriptLine>& script);
