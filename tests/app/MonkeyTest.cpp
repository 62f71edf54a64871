// Every screen under a minute of random input: touches anywhere (several
// fingers, moves, ends without beginnings), the back key, trips to the
// background, GL context re-creation and host volume calls. Nothing may crash
// or hang; the sanitizer build turns any memory fault into a failure.
#include <gtest/gtest.h>

#include <random>

#include "app/NativeEntry.h"
#include "navigator/ScreenTable.h"
#include "support/AppFixture.h"

namespace {

class Monkey : public AppFixture {
protected:
    void play(std::mt19937& rng, double seconds) {
        std::uniform_real_distribution<float> x(-20, 1044), y(-20, 788);
        std::uniform_int_distribution<int> kind(0, 99), finger(0, 2);
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames && !stage().ended(); ++i) {
            const int k = kind(rng);
            if (k < 20) {
                down(x(rng), y(rng), finger(rng));
            } else if (k < 40) {
                move(x(rng), y(rng), finger(rng));
            } else if (k < 60) {
                up(x(rng), y(rng), finger(rng));
            } else if (k < 62) {
                back();
            } else if (k == 62) {
                native::enterBackground();
                frame();
                native::enterForeground();
            } else if (k == 63) {
                native::init(1024, 768);
            } else if (k == 64) {
                native::updateVolume(std::uniform_real_distribution<float>(-0.5f, 1.5f)(rng));
            }
            frame();
        }
    }
};

}  // namespace

TEST_F(Monkey, NoScreenCrashesOrHangsUnderRandomInput) {
    for (const std::string& name : navigator::sceneNames()) {
        for (unsigned seed : {1u, 2u}) {
            SetUp();
            std::mt19937 rng(seed * 7919u + static_cast<unsigned>(name.size()));
            startOn(name);
            play(rng, 40);
            // Whatever happened, the app is either still running a screen or
            // was closed by its host.
            EXPECT_TRUE(stage().ended() || stage().runningScene() != nullptr) << name << " seed " << seed;
            TearDown();
        }
    }
}
