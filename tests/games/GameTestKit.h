#pragma once
// What the four game tests share: a fixture that opens a game screen and
// keeps an observer pointer to it, drags in whole frames, lookups of the
// screen's children by their art, the press that leaves for the menu, and
// seeds that make the games' random draws known in advance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/NativeEntry.h"
#include "engine/math/Vec2.h"
#include "engine/trace/Trace.h"
#include "support/AppFixture.h"

namespace gamekit {

// Whether two points agree to within a thousandth of a design unit; the
// failure message shows both.
inline ::testing::AssertionResult near(kite::Vec2 a, kite::Vec2 b) {
    if (std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

// The first seed of srand48 whose next lrand48 draws, taken modulo `range`,
// come out as `draws` in order. The games draw in that way, so a test seeds
// right after the screen is made to fix what comes first.
inline long seedForDraws(const std::vector<int>& draws, long range) {
    for (long seed = 0;; ++seed) {
        srand48(seed);
        bool match = true;
        for (int d : draws) match = match && lrand48() % range == d;
        if (match) return seed;
    }
}

// The `n`-th child of `parent` (counting from 0) that shows `file`, or null.
inline kite::Node* nthWithFile(const kite::Node& parent, const std::string& file, int n = 0) {
    for (const auto& c : parent.children())
        if (c->textureFile() == file && n-- == 0) return c.get();
    return nullptr;
}

// The children of `parent` of type T, in drawing order.
template <class T>
std::vector<T*> childrenOfType(const kite::Node& parent) {
    std::vector<T*> found;
    for (const auto& c : parent.children())
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

// A fresh app per test, on which the test opens the game screen `Game`.
// `game` points into the running scene, which owns it.
template <class Game>
class GameTest : public AppFixture {
protected:
    // Starts the app on the screen class `name` and finds the screen.
    void open(const std::string& name) {
        startOn(name);
        game = screen<Game>();
        ASSERT_NE(game, nullptr);
    }
    // Throws the app away and makes a new one, for tables of cases that
    // each need a game from its start.
    void restart() {
        TearDown();
        SetUp();
    }

    // The `n`-th child of the screen that shows `file`, or null.
    kite::Node* withFile(const std::string& file, int n = 0) { return nthWithFile(*game, file, n); }
    // How often the sound effect `file` has been played.
    size_t plays(const std::string& file) { return events("effect", "file", file).size(); }

    // Puts the finger down at `from` and moves it to `to`, a frame after each.
    void hold(kite::Vec2 from, kite::Vec2 to) {
        down(from.x, from.y);
        frame();
        move(to.x, to.y);
        frame();
    }
    // Lifts the finger at `at` and lets a frame pass.
    void release(kite::Vec2 at) {
        up(at.x, at.y);
        frame();
    }
    // The app goes to the background while the finger is down at `at`,
    // which cancels the touch; the finger lifts while the app is away.
    void cancelByBackground(kite::Vec2 at) {
        native::enterBackground();
        release(at);
        native::enterForeground();
    }
    // Puts the finger down at `from`, drags to `to` and lets go.
    void drag(kite::Vec2 from, kite::Vec2 to) {
        hold(from, to);
        release(to);
    }

    // Presses the back key, or taps the home button at `home`; either way a
    // frame passes after the press.
    void pressHomeOrBack(bool backKey, kite::Vec2 home) {
        if (backKey) {
            back();
            frame();
        } else {
            tap(home.x, home.y);
        }
    }

    Game* game = nullptr;
};

// Checks the move to the menu: half a second after the press at `pressed`,
// with a fade.
inline void expectFadeAfterPress(const kite::TraceEvent& scene, double pressed) {
    EXPECT_NEAR(scene.t - pressed, 0.5, 0.05);
    EXPECT_EQ(scene.text("transition"), "fade");
}

// Checks a scene change's transition and its length in seconds.
inline void expectTransition(const kite::TraceEvent& scene, const std::string& name, double seconds) {
    EXPECT_EQ(scene.text("transition"), name);
    EXPECT_EQ(scene.number("duration"), seconds);
}

}  // namespace gamekit
