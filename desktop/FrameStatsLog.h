#pragma once
#include <cstdio>
#include <string>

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

    // False (and `error` names the file) when it cannot be written.
    bool open(const std::string& file, std::string& error);
    bool isOpen() const { return out_ != nullptr; }
    // One frame: `frameMs` the whole stage frame (updates and drawing),
    // `gpuMs` the wait for the GL to finish it afterwards.
    void write(const kite::Stage& stage, const kite::Renderer& renderer, const kite::TextureStore& textures,
               double frameMs, double gpuMs);
    // False when a write failed (a full disk): the caller reports it.
    bool close();

private:
    std::FILE* out_ = nullptr;
    bool failed_ = false;
};
