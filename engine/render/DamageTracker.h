#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kite {

// A rectangle of frame pixels, origin bottom left, x1 and y1 excluded.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

// Works out which parts of a frame differ from the frame before, from the
// quads each draws in order. A quad is known by its source (the node that
// drew it and its number within that node) and by its look (everything that
// decides its pixels: texture, corners, texture coordinates, colours,
// blending); its box covers every pixel it can touch. A region must be drawn
// again where a quad appeared, went, changed its look, or changed its place
// in the drawing order against another. The regions come out as a few
// rectangles of whole tiles.
class DamageTracker {
public:
    struct Quad {
        const void* source;
        std::uint32_t index;
        std::uint64_t look;
        PixelBox box;
    };

    static constexpr int kTile = 16;
    // Beyond this many rectangles they are merged into their bounding box.
    static constexpr std::size_t kMaxRegions = 12;

    // The next frame's quads, in drawing order.
    void begin(int width, int height);
    void add(const Quad& quad) { current_.push_back(quad); }
    // The regions to draw again (none when nothing differs); the whole frame
    // when `full`, on the first frame, or when the size changed. The frame's
    // quads then become the ones the next frame is compared with.
    const std::vector<PixelBox>& finish(bool full);
    // The next frame is drawn in full (the picture it would build on is gone).
    void forget() { previous_.clear(); known_ = false; }

private:
    struct SourceKey {
        const void* source;
        std::uint32_t index;
        bool operator==(const SourceKey&) const = default;
    };
    struct SourceHash {
        std::size_t operator()(const SourceKey& k) const {
            return std::hash<const void*>()(k.source) * 31u + k.index;
        }
    };

    void mark(const PixelBox& box);
    void mergeTiles();

    int width_ = 0, height_ = 0;
    int lastWidth_ = 0, lastHeight_ = 0;
    bool known_ = false;
    std::vector<Quad> previous_, current_;
    std::unordered_map<SourceKey, std::size_t, SourceHash> index_;
    std::vector<std::uint8_t> tiles_;
    int columns_ = 0, rows_ = 0;
    std::vector<PixelBox> regions_;
};

}  // namespace kite
