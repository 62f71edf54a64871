/*
 * Finds which parts of the frame must be drawn again by comparing this frame's quads with the last
 * one's. begin() sets the size and empties the list, and finish() matches quads by source and
 * index, marks the tiles under each difference and merges them into a few rectangles. This frame's
 * list then becomes the one to compare with next time.
 */
#include "engine/render/DamageTracker.h"

#include <algorithm>

namespace kite {

void DamageTracker::begin(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    current_.clear();
}

// The result refers to a member that the next finish() overwrites.
const std::vector<PixelBox>& DamageTracker::finish(bool full) {
    regions_.clear();
    // Without a previous frame of the same size there is nothing to compare, so the whole frame is
    // returned.
    const bool whole = full || !known_ || width_ != lastWidth_ || height_ != lastHeight_;
    if (whole) {
        if (width_ > 0 && height_ > 0) regions_.push_back({0, 0, width_, height_});
    } else {
        // Rounds up so a partial tile at the edge counts: with tiles of 64, a width of 100 needs 2
        // columns.
        columns_ = (width_ + kTile - 1) / kTile;
        rows_ = (height_ + kTile - 1) / kTile;
        tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
        index_.clear();
        for (std::size_t i = 0; i < previous_.size(); ++i) index_[{previous_[i].source, previous_[i].index}] = i;
        std::vector<std::uint8_t> matched(previous_.size(), 0);
        // Matched quads must keep their order: any that comes after one that
        // was drawn later in the frame before has moved against it.
        std::size_t latest = 0;
        bool any = false;
        for (const Quad& q : current_) {
            auto it = index_.find({q.source, q.index});
            // A quad that is new, or repeats a key already matched, has no old box to clear.
            if (it == index_.end() || matched[it->second]) {
                mark(q.box);
                continue;
            }
            const Quad& old = previous_[it->second];
            matched[it->second] = 1;
            // If A, B, C become B, C, A, then B and C raise `latest` to 2, and A at 0 counts as
            // moved. Only A is marked, which covers its overlaps with the others.
            const bool reordered = any && it->second < latest;
            if (!reordered) {
                latest = it->second;
                any = true;
            }
            if (reordered || old.look != q.look || !(old.box == q.box)) {
                // The old place must be redrawn too, to show what the quad covered there.
                mark(old.box);
                mark(q.box);
            }
        }
        // Quads that are gone leave their old area to redraw.
        for (std::size_t i = 0; i < previous_.size(); ++i)
            if (!matched[i]) mark(previous_[i].box);
        mergeTiles();
    }
    std::swap(previous_, current_);
    current_.clear();
    lastWidth_ = width_;
    lastHeight_ = height_;
    known_ = true;
    return regions_;
}

void DamageTracker::mark(const PixelBox& box) {
    const int x0 = std::max(0, box.x0), y0 = std::max(0, box.y0);
    const int x1 = std::min(width_, box.x1), y1 = std::min(height_, box.y1);
    // Drops empty boxes and those outside the frame, keeping the tile indices below in range.
    if (x1 <= x0 || y1 <= y0) return;
    // x1 and y1 are exclusive, hence the - 1: with tiles of 64, a box ending at 64 touches only
    // tile 0, one ending at 65 also tile 1.
    for (int r = y0 / kTile; r <= (y1 - 1) / kTile; ++r)
        for (int c = x0 / kTile; c <= (x1 - 1) / kTile; ++c) tiles_[static_cast<std::size_t>(r) * columns_ + c] = 1;
}

void DamageTracker::mergeTiles() {
    // Runs of marked tiles in each row; a run that continues exactly the
    // run above it grows that rectangle upward.
    std::vector<std::size_t> open;  // regions that end at the row before
    // `open` holds indices rather than pointers, since adding to regions_ may move its elements. A
    // rectangle not continued in this row is left out of `next` and stops growing.
    for (int r = 0; r < rows_; ++r) {
        std::vector<std::size_t> next;
        for (int c = 0; c < columns_;) {
            if (!tiles_[static_cast<std::size_t>(r) * columns_ + c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns_ && tiles_[static_cast<std::size_t>(r) * columns_ + end]) ++end;
            const PixelBox run{c * kTile, r * kTile, std::min(width_, end * kTile), std::min(height_, (r + 1) * kTile)};
            auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return regions_[i].x0 == run.x0 && regions_[i].x1 == run.x1;
            });
            if (above != open.end()) {
                regions_[*above].y1 = run.y1;
                next.push_back(*above);
            } else {
                regions_.push_back(run);
                next.push_back(regions_.size() - 1);
            }
            c = end;
        }
        open = std::move(next);
    }
    // Too many: merge the two whose bounding box adds the fewest pixels,
    // until few are left. Overlaps are fine: each is drawn in full.
    auto unite = [](const PixelBox& a, const PixelBox& b) {
        return PixelBox{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    // kMaxRegions must be at least 1, so that a pair exists whenever the loop runs. Each pass
    // removes one region.
    while (regions_.size() > kMaxRegions) {
        std::size_t bi = 0, bj = 1;
        long best = -1;
        for (std::size_t i = 0; i < regions_.size(); ++i)
            for (std::size_t j = i + 1; j < regions_.size(); ++j) {
                // Two 64 by 64 boxes with a gap of 64 between them in a row unite to 192 by 64:
                // 12288 - 4096 - 4096 = 4096 extra pixels.
                const long extra = unite(regions_[i], regions_[j]).area() - regions_[i].area() - regions_[j].area();
                if (best < 0 || extra < best) {
                    best = extra;
                    bi = i;
                    bj = j;
                }
            }
        regions_[bi] = unite(regions_[bi], regions_[bj]);
        // bj is greater than bi, so erasing it leaves the united region in place.
        regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

}  // namespace kite
