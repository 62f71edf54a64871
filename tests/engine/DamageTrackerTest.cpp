// The damage tracker: which tiles of a frame must be drawn again.
#include <gtest/gtest.h>

#include "engine/render/DamageTracker.h"

using namespace kite;

namespace {

int a, b, c;  // sources: their addresses name them

// Runs one whole frame in the order the tracker needs: begin with the size, add the quads in
// drawing order, then finish. The tracker compares a frame with the one before it, so successive
// calls on the same tracker form a sequence and the first call sets the baseline.
std::vector<PixelBox> frameOf(DamageTracker& t, const std::vector<DamageTracker::Quad>& quads, bool full = false) {
    t.begin(1024, 768);
    for (const auto& q : quads) t.add(q);
    return t.finish(full);
}

// Overlapping regions count twice here, so an equal area also means that no tile is reported more
// than once when the expected boxes are covered.
long areaOf(const std::vector<PixelBox>& regions) {
    long sum = 0;
    for (const PixelBox& r : regions) sum += r.area();
    return sum;
}

}  // namespace

TEST(DamageTrackerTest, RegionsCoverWhatAppearedWentChangedOrMovedInTheOrder) {
    const PixelBox boxA{10, 10, 40, 30}, boxB{20, 20, 60, 50}, boxC{500, 500, 520, 520};
    const std::vector<DamageTracker::Quad> before = {{&a, 0, 1, boxA}, {&b, 0, 2, boxB}, {&c, 0, 3, boxC}};
    struct Case {
        const char* name;
        std::vector<DamageTracker::Quad> after;
        std::vector<PixelBox> expected;
    };
    // Expected boxes are the quad's box widened to multiples of 16: 500 to 520 becomes 496 to 528.
    // A moved quad damages both its old and new place. For the swap, A's box of 10,10 to 40,30
    // widens to 0,0 to 48,32, which also holds the part where A and B overlap; C keeps its place
    // and adds nothing.
    const Case cases[] = {
        {"nothing differs", before, {}},
        {"a quad went", {before[0], before[1]}, {{496, 496, 528, 528}}},
        {"a quad changed its look", {before[0], before[1], {&c, 0, 9, boxC}}, {{496, 496, 528, 528}}},
        {"a quad moved", {before[0], before[1], {&c, 0, 3, {600, 500, 620, 520}}},
         {{496, 496, 528, 528}, {592, 496, 624, 528}}},
        {"two quads swapped places in the order", {before[1], before[0], before[2]}, {{0, 0, 48, 32}}},
        {"a quad appeared", {before[0], before[1], before[2], {&c, 1, 4, {0, 752, 10, 768}}}, {{0, 752, 16, 768}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DamageTracker t;
        EXPECT_EQ(frameOf(t, before), (std::vector<PixelBox>{{0, 0, 1024, 768}})) << "the first frame is whole";
        std::vector<PixelBox> got = frameOf(t, k.after);
        // Merged tile runs: compare by the tiles they cover.
        EXPECT_EQ(areaOf(got), areaOf(k.expected));
        // Each expected box must lie inside a single returned region. Together with the equal area
        // this rules out both missing and surplus tiles, whatever order the regions come in.
        for (const PixelBox& e : k.expected) {
            bool covered = false;
            for (const PixelBox& g : got)
                covered |= g.x0 <= e.x0 && g.y0 <= e.y0 && g.x1 >= e.x1 && g.y1 >= e.y1;
            EXPECT_TRUE(covered) << e.x0 << "," << e.y0;
        }
    }
}

TEST(DamageTrackerTest, FullFramesAndAFewRegionsAtMost) {
    DamageTracker t;
    std::vector<DamageTracker::Quad> many;
    // The boxes run down the diagonal with 20 pixels between them across, more than a 16 pixel
    // tile, so no two share a tile. Changing every look then gives 40 separate damaged spots,
    // which must be merged to stay within the limit.
    for (int i = 0; i < 40; ++i) many.push_back({&a, static_cast<std::uint32_t>(i), 1, {i * 25, i * 18, i * 25 + 5, i * 18 + 5}});
    frameOf(t, many);
    for (auto& q : many) q.look = 2;
    const auto regions = frameOf(t, many);
    EXPECT_LE(regions.size(), DamageTracker::kMaxRegions);
    for (const auto& q : many) {
        bool covered = false;
        for (const PixelBox& g : regions)
            covered |= g.x0 <= q.box.x0 && g.y0 <= q.box.y0 && g.x1 >= q.box.x1 && g.y1 >= q.box.y1;
        EXPECT_TRUE(covered);
    }
    // The quads are the same as in the frame before, which would otherwise give no regions at all.
    EXPECT_EQ(frameOf(t, many, true).size(), 1u) << "asked for in full";
    t.forget();
    EXPECT_EQ(frameOf(t, many), (std::vector<PixelBox>{{0, 0, 1024, 768}})) << "after the picture was lost";
    // No quad is added, so the new size alone has to bring the whole frame back.
    t.begin(800, 600);
    EXPECT_EQ(t.finish(false), (std::vector<PixelBox>{{0, 0, 800, 600}})) << "after a resize";
}
