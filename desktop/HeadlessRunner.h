#pragma once
#include <functional>
#include <vector>

#include "desktop/Options.h"
#include "desktop/Script.h"

namespace kite {
class Renderer;
}

// Runs the app on a fixed-step simulated clock, as fast as the CPU allows,
// feeding it the script's input at the script's times. With a renderer every
// frame is drawn (offscreen runs, screenshots); without one nothing is.
// `loseContext`, when given, destroys and re-creates the GL context at a
// `gl-reset` line before the app hears of it. Returns the process exit code.
int runScripted(const Options& options, const std::vector<ScriptLine>& script, kite::Renderer* renderer,
                const std::function<void()>& loseContext = {});
