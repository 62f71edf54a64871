// Drawing only what changed shows exactly what a full redraw shows: a story
// page read automatically and a game played through, every drawn frame
// compared with a full redraw of the same frame. The full redraw replaces the
// kept picture, so each frame is checked against a correct frame before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "app/GlobalVar.h"
#include "render/RenderFixture.h"

using namespace kite;

class DamageExactnessTest : public RenderFixture {
protected:
    // Runs `seconds` of frames; after each drawn frame outside a transition
    // the picture on screen is compared with a full redraw. `input` runs
    // before each frame with the frame's time.
    void compareFor(double seconds, const std::function<void(double)>& input = {}) {
        const double end = now() + seconds;
        while (now() + 1e-9 < end) {
            if (input) input(now() + 1.0 / 60);
            frame();
            if (!renderer->drewLastFrame() || stage().transition()) continue;
            ++compared;
            std::vector<std::uint8_t> shown, full;
            int w = 0, h = 0, fw = 0, fh = 0;
            ASSERT_TRUE(renderer->readPixels(shown, w, h));
            ASSERT_TRUE(renderer->redrawInFull(full, fw, fh));
            ASSERT_EQ(shown.size(), full.size());
            long off = 0;
            std::size_t first = 0;
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (std::abs(int(shown[i]) - int(full[i])) > 1 && off++ == 0) first = i;
            ASSERT_EQ(off, 0) << "at t = " << now() << ", first at pixel (" << first / 4 % w << ", "
                              << first / 4 / w << ") from the top left";
            pixels += renderer->frameStats().pixels;
        }
    }
    int compared = 0;
    double pixels = 0;
};

TEST_F(DamageExactnessTest, AStoryPageReadAutomaticallyOverTheKeptPicture) {
    GlobalVar::autoPlay = true;
    GlobalVar::showNaration = true;
    GlobalVar::playVoice = true;
    startOn("SceneRead4");
    compareFor(10.0);
    EXPECT_GT(compared, 200);
    // Far less than the 1024 x 768 screen a frame: only what moved is drawn.
    EXPECT_LT(pixels / compared, 1024.0 * 768);
}

TEST_F(DamageExactnessTest, AGamePlayedThroughInATargetCopiedToTheScreen) {
    renderer->setPreservedScreen(false);
    startOn("SceneGame03");
    struct Step {
        double t;
        char what;
        float x, y;
    };
    // The 2-piece jigsaw, each piece tried on both places (as in the
    // example script of the game).
    const Step steps[] = {{2.0, 'd', 954, 588}, {2.05, 'u', 954, 588}, {3.0, 'd', 100, 420}, {3.05, 'm', 398, 441},
                          {3.1, 'u', 398, 441}, {3.5, 'd', 100, 420},  {3.55, 'm', 662, 441}, {3.6, 'u', 662, 441},
                          {4.0, 'd', 924, 420}, {4.05, 'm', 398, 441}, {4.1, 'u', 398, 441}, {4.5, 'd', 924, 420},
                          {4.55, 'm', 662, 441}, {4.6, 'u', 662, 441}};
    std::size_t next = 0;
    compareFor(9.0, [&](double t) {
        while (next < std::size(steps) && steps[next].t <= t + 1e-9) {
            const Step& s = steps[next++];
            if (s.what == 'd') down(s.x, s.y);
            else if (s.what == 'm') move(s.x, s.y);
            else up(s.x, s.y);
        }
    });
    EXPECT_EQ(next, std::size(steps));
    EXPECT_GT(compared, 100);
}
