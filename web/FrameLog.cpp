/*
 * Turns each finished frame into one line of JSON text and keeps the newest kKept of them until
 * they are taken. record() compares the frame with what the previous call left behind (whether a
 * transition ran, the decode total, the start time) and so reports changes instead of running
 * totals. It therefore has to be called once per frame, in order; take() empties the list but
 * leaves those three values, so the next frame still measures from the one before.
 */
#include "web/FrameLog.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureStore.h"
#include "engine/stage/Stage.h"
#include "engine/trace/Trace.h"

void FrameLog::record(const kite::Stage& stage, const kite::Renderer& renderer, const kite::TextureStore& textures,
                      double startMs, double ms) {
    const kite::FrameStats s = renderer.frameStats();
    const kite::Scene* scene = stage.runningScene();
    const bool transition = stage.transition() != nullptr;
    const std::string running = transition ? "transition" : scene ? scene->screenName() : std::string();
    // A transition's first frame is the one that built the screen it brings.
    const bool began = transition && !wasTransition_;
    wasTransition_ = transition;
    // A running total; the line reports only its growth since the last record. With 12 before and
    // 15 now, the frame is charged with 3.
    const std::uint64_t decodes = kite::Texture::decodesOnFirstUse();
    char line[640];  // far more than the longest line
    std::snprintf(line, sizeof line,
                  "{\"t\":%.6f,\"frame\":%llu,\"running\":%s,\"transition_begins\":%s,\"frame_ms\":%.3f,"
                  "\"since_last_ms\":%.3f,"
                  "\"draw_ms\":%.3f,\"uploads\":%d,\"upload_bytes\":%zu,\"decodes_on_first_use\":%llu,"
                  "\"decodes_queued\":%zu,\"cpu_pixel_bytes\":%zu}",
                  stage.runTime(), static_cast<unsigned long long>(stage.frames()), kite::jsonQuote(running).c_str(),
                  began ? "true" : "false", ms, lastStartMs_ < 0 ? 0.0 : startMs - lastStartMs_, s.drawMs, s.uploads, s.uploadBytes,
                  static_cast<unsigned long long>(decodes - decodesBefore_), textures.queuedDecodes(),
                  textures.heldPixelBytes());
    decodesBefore_ = decodes;
    lastStartMs_ = startMs;
    frames_.emplace_back(line);
    if (frames_.size() > kKept) frames_.pop_front();
}

std::string FrameLog::take() {
    std::string out = "[";
    for (const std::string& f : frames_) {
        // More than the opening bracket means an entry is already there, so an empty log gives []
        // and no comma leads or trails.
        if (out.size() > 1) out += ",";
        out += f;
    }
    frames_.clear();
    return out + "]";
}
