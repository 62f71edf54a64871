/*
 * Appends one JSON object per line for each frame handed to write, joining the stage's clock and
 * running screen with the renderer's counters and the textures' memory. Nothing is written until
 * open succeeds.
 */
#include "desktop/FrameStatsLog.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/resources/TextureStore.h"
#include "engine/stage/Stage.h"
#include "engine/trace/Trace.h"

FrameStatsLog::~FrameStatsLog() { close(); }

// The error text is set only on failure.
bool FrameStatsLog::open(const std::string& file, std::string& error) {
    std::string why;
    if (out_.open(file, why)) return true;
    error = "cannot write frame statistics '" + file + "': " + why;
    return false;
}

void FrameStatsLog::write(const kite::Stage& stage, const kite::Renderer& renderer,
                          const kite::TextureStore& textures, double frameMs, double gpuMs) {
    if (!out_.isOpen()) return;
    const kite::FrameStats s = renderer.frameStats();
    const kite::Scene* scene = stage.runningScene();
    // A transition takes precedence over the scene; with neither, the name is empty.
    const std::string running = stage.transition() ? "transition" : scene ? scene->screenName() : std::string();
    // The update time is what drawing leaves of the frame: 16 ms with 4.5 ms of drawing gives
    // 11.5, and never below 0.
    out_.print(
        "{\"t\":%.6f,\"frame\":%llu,\"running\":%s,\"skipped\":%s,\"update_ms\":%.3f,\"draw_ms\":%.3f,"
        "\"gpu_ms\":%.3f,\"draws\":%d,\"pixels\":%.0f,\"uploads\":%d,\"upload_bytes\":%zu,\"texture_bytes\":%zu,"
        "\"cpu_pixel_bytes\":%zu}\n",
        stage.runTime(), static_cast<unsigned long long>(stage.frames()), kite::jsonQuote(running).c_str(),
        s.drawn ? "false" : "true", std::max(0.0, frameMs - s.drawMs), s.drawMs, gpuMs, s.draws, s.pixels,
        s.uploads, s.uploadBytes, s.textureBytes, textures.heldPixelBytes());
}
