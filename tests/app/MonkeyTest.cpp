// Every screen under a minute of random input: touches anywhere (several
// fingers, moves, ends without beginnings), the back key, trips to the
// background, GL context re-creation and host volume calls. Nothing may crash
// or hang, the back key still leads to the menu afterwards, and no sound of a
// screen plays once it has left; the sanitizer build turns any memory fault
// into a failure.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "app/GlobalVar.h"
#include "app/NativeEntry.h"
#include "navigator/ScreenTable.h"
#include "support/AppFixture.h"

namespace {

class Monkey : public AppFixture {
protected:
    // Random input for `seconds`; without the back key the goodbye screen
    // (and the host closing the app) stays out of reach.
    void play(std::mt19937& rng, double seconds, bool backKey = true) {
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
                if (backKey) back();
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

TEST_F(Monkey, NoScreenCrashesOrHangsUnderRandomInputAndTheMenuStaysReachable) {
    // What the menu itself plays while it idles: any other sound heard after
    // the way back to the menu began came from a screen that had left.
    std::set<std::string> menuSounds;
    SetUp();
    startOn("SceneMenu");
    runFor(20);
    for (const char* type : {"effect", "music"})
        for (const auto& e : events(type)) menuSounds.insert(e.text("file"));
    TearDown();

    for (const std::string& name : navigator::sceneNames()) {
        for (unsigned seed : {1u, 2u}) {
            SetUp();
            std::mt19937 rng(seed * 7919u + static_cast<unsigned>(name.size()));
            GlobalVar::autoPlay = seed == 2;  // the story's automatic chain on the second run
            startOn(name);
            play(rng, 40);
            // Whatever happened, the app is either still running a screen or
            // was closed by its host.
            EXPECT_TRUE(stage().ended() || stage().runningScene() != nullptr) << name << " seed " << seed;
            TearDown();

            // Again for a while without the back key, which then must lead home.
            SetUp();
            GlobalVar::autoPlay = seed == 2;
            startOn(name);
            play(rng, 10, false);
            for (int f = 0; f < 3; ++f) up(0, 0, f);
            runFor(2.0);
            // The back key leads home within a few presses (a panel or a
            // help screen may take one of them).
            const std::size_t mark = rt().trace().events().size();
            std::uniform_real_distribution<float> x(0, 1024), y(0, 768);
            for (int press = 0; press < 4 && !stage().ended() && runningName() != "SceneMenu"; ++press) {
                // Things set going just before the press keep moving through
                // the way out, where they must stay silent.
                for (int t = 0; t < 6; ++t) {
                    tap(x(rng), y(rng));
                    runFor(0.05);
                }
                back();
                runFor(2.5);
            }
            if (stage().ended()) {
                TearDown();
                continue;  // the goodbye screen had the host close the app
            }
            EXPECT_EQ(runningName(), "SceneMenu") << name << " seed " << seed << ": the menu is out of reach";
            runFor(3.0);
            const auto& all = rt().trace().events();
            bool left = false;
            for (std::size_t i = mark; i < all.size(); ++i) {
                const auto& e = all[i];
                if (e.type == "scene" && e.text("to") == "SceneMenu") left = true;
                const bool starts = (e.type == "effect" || e.type == "music") && e.text("action") == "play";
                if (left && starts) {
                    EXPECT_TRUE(menuSounds.count(e.text("file")))
                        << name << " seed " << seed << ": " << e.json() << " played after its screen left";
                }
            }
            TearDown();
        }
    }
}
