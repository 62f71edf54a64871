#pragma once
// Helpers for the story page tests: the nodes of a running page found by what
// they show, the buttons by their place in the menu, the voice files the
// trace has heard, and a fixture that opens a page in a reading mode with the
// checks every page shares (its ways out, its voice steps, its objects ending
// as they were built).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/GlobalVar.h"

#include "engine/core/Node.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/ButtonGroup.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/trace/Trace.h"
#include "story/StoryText.h"
#include "support/AppFixture.h"

namespace storytest {

// The menu's buttons, in the order the page adds them.
enum class Btn { Home, Prev, Next, Voice, Naration };

inline kite::Sprite* spriteOf(const kite::Node* page, const std::string& file) {
    for (const auto& child : page->children()) {
        auto* sprite = dynamic_cast<kite::Sprite*>(child.get());
        if (sprite && sprite->textureFile() == file) return sprite;
    }
    return nullptr;
}

inline std::vector<kite::Sprite*> sprites(const kite::Node* page) {
    std::vector<kite::Sprite*> out;
    for (const auto& child : page->children())
        if (auto* s = dynamic_cast<kite::Sprite*>(child.get())) out.push_back(s);
    return out;
}

// labelLine1 onward.
inline std::vector<kite::Label*> labels(const kite::Node* page) {
    std::vector<kite::Label*> out;
    for (const auto& child : page->children())
        if (auto* l = dynamic_cast<kite::Label*>(child.get())) out.push_back(l);
    return out;
}

inline kite::Button* button(const kite::Node* page, Btn which) {
    for (const auto& child : page->children()) {
        auto* menu = dynamic_cast<kite::ButtonGroup*>(child.get());
        if (!menu) continue;
        const int i = static_cast<int>(which);
        return i < static_cast<int>(menu->children().size()) ? dynamic_cast<kite::Button*>(menu->children()[i].get())
                                                             : nullptr;
    }
    return nullptr;
}

inline int toggleIndex(const kite::Node* page, Btn which) {
    auto* toggle = dynamic_cast<kite::ToggleButton*>(button(page, which));
    return toggle ? toggle->selectedIndex() : -1;
}

// The line number (1-based) of the only red label, 0 when all are black, -1
// when the colours are anything else.
inline int redLine(const kite::Node* page) {
    int red = 0;
    std::vector<kite::Label*> ls = labels(page);
    for (int i = 0; i < static_cast<int>(ls.size()); ++i) {
        if (ls[i]->color() == kite::kRed) {
            if (red != 0) return -1;
            red = i + 1;
        } else if (!(ls[i]->color() == kite::kBlack)) {
            return -1;
        }
    }
    return red;
}

inline bool isVoice(const kite::TraceEvent& e) { return e.text("file").rfind("voice_id/", 0) == 0; }

constexpr double kFrame = 1.0 / 60.0;

// Which plays on the effect channel to keep.
enum class Played {
    All,
    Voices,
    Sounds,        // everything but the voices, the buttons' click included
    ObjectSounds,  // the sounds without the buttons' click
};

inline bool keeps(Played which, const kite::TraceEvent& e) {
    switch (which) {
    case Played::All: return true;
    case Played::Voices: return isVoice(e);
    case Played::Sounds: return !isVoice(e);
    case Played::ObjectSounds: return !isVoice(e) && e.text("file") != "sfx/touch.mp3";
    }
    return false;
}

// One way off a page: a button of the menu or the back key, and where it
// leads.
struct WayOut {
    const char* name;
    Btn button;
    bool backKey;
    const char* to;
    const char* transition;
    bool depthTest;
};

// One line of the voice-over: the file that starts at `at` and the line
// (1-based) it turns red.
struct VoiceStep {
    double at;
    const char* file;
    int red;
};

// One object under the finger: where it is touched, how long each touch's
// animation runs until all is still, the sounds it plays over all its
// touches, and how many touches it takes.
struct ObjectTouch {
    const char* name;
    kite::Vec2 touch;
    double seconds;
    std::vector<std::string> sounds;
    int taps = 1;
};

// What a sprite shows and where; the rotation is taken modulo a full turn.
struct Pose {
    kite::Vec2 at;
    float rotation;
    float scaleX, scaleY;
    int opacity;
    bool flipX, flipY;
    kite::Rect frame;
};

inline Pose poseOf(const kite::Sprite* s) {
    return {s->position(), std::fmod(s->rotation() + 720.0f, 360.0f), s->scaleX(), s->scaleY(), s->opacity(),
            s->flipX(), s->flipY(), s->frame().rect};
}

// Sprites with the poses they had when taken, and how many actions each ran.
struct Picture {
    std::vector<kite::Sprite*> sprites;
    std::vector<Pose> built;
    std::vector<int> idle;
};

inline Picture pictureOf(std::vector<kite::Sprite*> sprites) {
    Picture out{std::move(sprites), {}, {}};
    for (const kite::Sprite* s : out.sprites) {
        out.built.push_back(poseOf(s));
        out.idle.push_back(s->runningActionCount());
    }
    return out;
}

// How closely a picture must come back. By default every sprite is still;
// a page whose sprites animate for ever keeps their frames and idle actions.
struct Return {
    float place = 1e-2f;
    bool sameFrames = true;
    bool idleRuns = false;
    bool sameRotation = true;  // false for sprites that keep turning
};

// Every sprite of the picture is back at the pose it was taken in.
inline void expectAsBuilt(const Picture& picture, const Return& how = {}) {
    for (std::size_t i = 0; i < picture.sprites.size(); ++i) {
        const kite::Sprite* s = picture.sprites[i];
        SCOPED_TRACE(s->textureFile());
        const Pose now = poseOf(s);
        const Pose& built = picture.built[i];
        EXPECT_NEAR(now.at.x, built.at.x, how.place);
        EXPECT_NEAR(now.at.y, built.at.y, how.place);
        if (how.sameRotation) {
            EXPECT_NEAR(now.rotation, built.rotation, 1e-2);
        }
        EXPECT_NEAR(now.scaleX, built.scaleX, 1e-4);
        EXPECT_NEAR(now.scaleY, built.scaleY, 1e-4);
        EXPECT_EQ(now.opacity, built.opacity);
        EXPECT_EQ(now.flipX, built.flipX);
        EXPECT_EQ(now.flipY, built.flipY);
        if (how.sameFrames) {
            EXPECT_EQ(now.frame, built.frame);
        }
        EXPECT_EQ(s->runningActionCount(), how.idleRuns ? picture.idle[i] : 0);
    }
}

// A fixture for one story page: opens it in a reading mode, presses its
// buttons, and reads what it played from the trace.
template <class Page>
class PageTest : public AppFixture {
protected:
    explicit PageTest(const char* sceneName) : sceneName_(sceneName) {}

    void openIn(bool autoPlay, bool showNaration, bool playVoice) {
        GlobalVar::autoPlay = autoPlay;
        GlobalVar::showNaration = showNaration;
        GlobalVar::playVoice = playVoice;
        startOn(sceneName_);
        ASSERT_NE(page(), nullptr);
    }
    // A fresh runtime, for the next row of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    Page* page() { return screen<Page>(); }
    void tapAt(kite::Vec2 p) { tap(p.x, p.y); }
    void press(Btn which) { tapAt(button(page(), which)->position()); }

    // The effect plays of the trace from event `from` on.
    std::vector<kite::TraceEvent> effects(Played which, std::size_t from = 0) {
        std::vector<kite::TraceEvent> out;
        const auto& all = rt().trace().events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].type == "effect" && all[i].text("action") == "play" && keeps(which, all[i]))
                out.push_back(all[i]);
        return out;
    }
    std::vector<std::string> effectFiles(Played which, std::size_t from = 0) {
        std::vector<std::string> out;
        for (const auto& e : effects(which, from)) out.push_back(e.text("file"));
        return out;
    }
    std::vector<kite::TraceEvent> voices() { return effects(Played::Voices); }
    // The plays of `file`, and how many there were.
    std::vector<kite::TraceEvent> playsOf(const std::string& file) {
        std::vector<kite::TraceEvent> out;
        for (const auto& e : events("effect", "file", file))
            if (e.text("action") == "play") out.push_back(e);
        return out;
    }
    std::size_t playCount(const std::string& file) { return playsOf(file).size(); }

    // Leaves by the button or the back key.
    void leaveBy(const WayOut& way) {
        if (way.backKey) {
            back();
            frame();
        } else {
            press(way.button);
        }
    }
    // The page has handed over to the way's scene with its transition.
    void expectLeftBy(const WayOut& way) {
        auto scenes = events("scene");
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[1].text("to"), way.to);
        EXPECT_EQ(scenes[1].text("transition"), way.transition);
        EXPECT_DOUBLE_EQ(scenes[1].number("duration"), 1.0);
        auto depth = events("depth-test");
        ASSERT_FALSE(depth.empty());
        EXPECT_EQ(depth.back().flag("on"), way.depthTest);
    }

    // The automatic reading has turned to the next page, `to`, at `at`.
    void expectTurnedAt(const char* to, double at) {
        expectLeftBy({"automatic", Btn::Next, false, to, "page-turn-forward", true});
        if (HasFatalFailure()) return;
        EXPECT_NEAR(events("scene")[1].t, at, 1e-6);
    }

    // Each way out, tried from a page freshly opened by `open`, leads where
    // it should half a second later.
    void expectWaysOut(std::span<const WayOut> ways, const std::function<void()>& open) {
        for (const WayOut& way : ways) {
            SCOPED_TRACE(way.name);
            restart();
            open();
            if (HasFatalFailure()) return;
            leaveBy(way);
            runFor(0.5);
            expectLeftBy(way);
        }
    }

    // Touches each object in turn, lets its animation run out, and expects the
    // sounds of `which` it played; `ended()` then checks how the page stands.
    void expectObjects(std::span<const ObjectTouch> objects, Played which, const std::function<void()>& ended) {
        for (const ObjectTouch& o : objects) {
            SCOPED_TRACE(o.name);
            const std::size_t before = rt().trace().events().size();
            for (int i = 0; i < o.taps; ++i) {
                tapAt(o.touch);
                runFor(o.seconds + kFrame);
            }
            EXPECT_EQ(effectFiles(which, before), o.sounds);
            ended();
        }
    }

    // The ids of the effects stopped so far, in order.
    std::vector<double> stoppedIds() {
        std::vector<double> out;
        for (const auto& e : events("effect", "action", "stop")) out.push_back(e.number("id"));
        return out;
    }

    // The labels show the page's lines in order, and its ambience has
    // started once, looped.
    void expectLinesAndAmbience(int pageNumber, std::size_t lines, const std::string& ambience) {
        const std::vector<kite::Label*> ls = labels(page());
        ASSERT_EQ(ls.size(), lines);
        for (std::size_t i = 0; i < lines; ++i)
            EXPECT_EQ(ls[i]->text(), story::lineText(pageNumber, static_cast<int>(i) + 1)) << "line " << i + 1;
        const auto music = events("music", "file", ambience);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].text("action"), "play");
        EXPECT_TRUE(music[0].flag("loop"));
    }

    // Runs the voice-over through its steps: each voice starts on its time and
    // not a frame earlier, is the only voice started since the step before,
    // and turns its line red. `after(i)` adds checks at step i's time.
    void expectVoiceSteps(std::span<const VoiceStep> steps, const std::function<void(std::size_t)>& after = {}) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const VoiceStep& s = steps[i];
            SCOPED_TRACE(s.file);
            runUntil(s.at - kFrame);
            ASSERT_EQ(voices().size(), i) << "a voice before its time";
            EXPECT_TRUE(events("effect", "file", s.file).empty()) << "before its time";
            if (i == 0 || steps[i - 1].red != s.red) {
                EXPECT_NE(redLine(page()), s.red) << "before its time";
            }
            runUntil(s.at);
            const auto vs = voices();
            ASSERT_EQ(vs.size(), i + 1);
            EXPECT_EQ(vs.back().text("file"), s.file);
            EXPECT_NEAR(vs.back().t, s.at, 1e-6);
            ASSERT_EQ(events("effect", "file", s.file).size(), 1u);
            EXPECT_EQ(redLine(page()), s.red);
            if (after) after(i);
            if (HasFatalFailure()) return;
        }
    }

private:
    const char* sceneName_;
};

}  // namespace storytest
