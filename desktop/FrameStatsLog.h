#pragma once
#include <string>

#include "engine/io/OutputFile.h"

namespace kite {
class Renderer;
class Stage;
class TextureStore;
}  // namespace kite

// The per-frame statistics file (--frame-stats): one JSON line per frame the
// stage ran with a renderer, drawn or skipped. The log owns its file.
class FrameStatsLog {
public:
    FrameStatsLog() = default;
    ~FrameStatsLog();
    FrameStatsLog(const FrameStatsLog&) = delete;
    FrameStatsLog& operator=(const FrameStatsLog&) = delete;

    // False (and `error` names the file and the reason) when it cannot be
    // written.
    bool open(const std::string& file, std::string& error);
    bool isOpen() const { return out_.isOpen(); }
    // One frame: `frameMs` the whole stage frame (updates and drawing),
    // `gpuMs` the wait for the GL to finish it afterwards.
    void write(const kite::Stage& stage, const kite::Renderer& renderer, const kite::TextureStore& textures,
               double frameMs, double gpuMs);
    // False when a write or the close failed (a full disk), with `why` the
    // reason: the caller reports it.
    bool close(std::string* why = nullptr) { return out_.close(why); }

private:
    kite::OutputFile out_;
};
