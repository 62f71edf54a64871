// storyboard_sheet OUT.png COLUMNS FRAME.png...: puts the frames, shrunk to a
// quarter of their size (each edge), in rows of COLUMNS on one contact sheet
// with a thin dark border around each, in the order given.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources/PngImage.h"

namespace {
constexpr int kShrink = 4;
constexpr int kGap = 4;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: storyboard_sheet OUT.png COLUMNS FRAME.png...\n");
        return 2;
    }
    const std::string out = argv[1];
    const int columns = std::max(1, std::atoi(argv[2]));
    struct Frame {
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgba;
    };
    std::vector<Frame> frames;
    int cellW = 0, cellH = 0;
    for (int i = 3; i < argc; ++i) {
        Frame f;
        if (!kite::decodePng(argv[i], f.w, f.h, f.rgba)) {
            std::fprintf(stderr, "storyboard_sheet: cannot read %s\n", argv[i]);
            continue;
        }
        cellW = std::max(cellW, f.w / kShrink);
        cellH = std::max(cellH, f.h / kShrink);
        frames.push_back(std::move(f));
    }
    if (frames.empty()) return 1;
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    const int W = columns * (cellW + kGap) + kGap, H = rows * (cellH + kGap) + kGap;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(W) * H * 4, 0);
    for (std::size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 255;
    for (std::size_t n = 0; n < frames.size(); ++n) {
        const Frame& f = frames[n];
        const int ox = kGap + static_cast<int>(n % columns) * (cellW + kGap);
        const int oy = kGap + static_cast<int>(n / columns) * (cellH + kGap);
        // Each cell pixel is the mean of a kShrink x kShrink block.
        for (int y = 0; y < f.h / kShrink; ++y)
            for (int x = 0; x < f.w / kShrink; ++x)
                for (int c = 0; c < 3; ++c) {
                    int sum = 0;
                    for (int dy = 0; dy < kShrink; ++dy)
                        for (int dx = 0; dx < kShrink; ++dx)
                            sum += f.rgba[((static_cast<std::size_t>(y) * kShrink + dy) * f.w + x * kShrink + dx) * 4 + c];
                    sheet[((static_cast<std::size_t>(oy) + y) * W + ox + x) * 4 + c] =
                        static_cast<std::uint8_t>(sum / (kShrink * kShrink));
                }
    }
    if (!kite::writePng(out, W, H, sheet)) {
        std::fprintf(stderr, "storyboard_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
