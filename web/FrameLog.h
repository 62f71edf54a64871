#pragma once
#include <cstdint>
#include <deque>
#include <string>

namespace kite {
class Renderer;
class Stage;
class TextureStore;
}  // namespace kite

// The page's record of its recent frames, for its tests and benchmarks: how
// long each took on the page's clock, what it showed, what it uploaded and
// how many pictures it had to decode there and then. The page reads it as
// JSON through pb_frames(); the oldest frames go once kKept are held.
class FrameLog {
public:
    static constexpr std::size_t kKept = 3600;

    // One frame that began at `startMs` on the page's clock and took `ms`
    // (its whole tick: update and draw). The time since the frame before
    // began also holds what the browser did between them (compositing, the
    // GPU's work, waiting for the display).
    void record(const kite::Stage& stage, const kite::Renderer& renderer, const kite::TextureStore& textures,
                double startMs, double ms);
    // The frames recorded since the last call, as a JSON array, oldest first.
    std::string take();

private:
    std::deque<std::string> frames_;
    std::uint64_t decodesBefore_ = 0;
    bool wasTransition_ = false;
    double lastStartMs_ = -1;
};
