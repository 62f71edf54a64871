#pragma once
// The story reader's page machinery, written once for the nine pages: the
// narration panel and its lines, the voice-over that reads them, the five
// buttons, the touch test of the page's objects, the automatic chain and the
// page turn. A page derives from StoryPage and is only its content: its
// tables (picture, touchable objects, voice timing) and its animation, sound
// and finish methods.
//
// Like every screen, a page's pointers are observers into the scene graph,
// which owns every sprite, label and button.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "scenes/BookScreen.h"
#include "engine/actions/Tweens.h"
#include "engine/math/Rect.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/ButtonGroup.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace story {

// The y of one element of the narration area: where it is put when the page
// is built and where the hide and show moves take it, with the panel shown
// and hidden. The two differ on the five-line layout only.
struct LayoutY {
    float shownBuilt;
    float shownTarget;
    float hiddenBuilt;
    float hiddenTarget;
};

// Where the panel, the line labels and the two toggles stand.
struct NarrationLayout {
    int lineCount;       // 4 or 5 labels
    float panelScaleY;   // the panel is stretched upward for five lines
    LayoutY panel;
    LayoutY lines[5];    // top to bottom; only the first lineCount are used
    LayoutY toggles;     // buttonVoice and buttonNaration
};

extern const NarrationLayout kFourLines;
extern const NarrationLayout kFiveLines;

inline constexpr kite::Vec2 kCentre{0.5f, 0.5f};

// A row of a page's picture table. Rows are added in order, back to front.
template <class Page>
struct Picture {
    kite::Sprite* Page::*member;  // null for a sprite that no member refers to
    const char* file;
    kite::Vec2 at;
    kite::Vec2 anchor = kCentre;
    float rotation = 0;
    // Non-empty for a sprite that shows one frame of a strip (texture pixels,
    // origin top left); the strip goes through the texture cache.
    kite::Rect frame = {};
    float scale = 1;
};

// A row of a page's touchable objects, in hit-test order. A touch that lands
// in `area` (edges included) while the ready flag is set starts `start`.
template <class Page>
struct Touchable {
    kite::Rect area;
    bool Page::*ready;
    void (Page::*start)();
    bool readyAtBuild = true;  // false for objects that an opening enables
    // A second flag that must be set as well (an object that shares a part
    // with another one); null when there is none.
    bool Page::*alsoReady = nullptr;
};

// A row of a page's voice table: after `wait` seconds the step runs. The
// last row is cekOtomatis.
template <class Page>
struct VoiceCue {
    double wait;
    void (Page::*step)();
};

// All that a page hands to the machinery when it is built.
template <class Page>
struct PageContent {
    int page;  // 1..9: its narration text and its neighbours
    const NarrationLayout& layout;
    const char* ambience;  // bare name, looped ("sfx/bsAirTerjun")
    std::span<const Picture<Page>> picture;
    std::span<const Touchable<Page>> touchables;
    std::span<const VoiceCue<Page>> voices;
    // The first animation of the automatic chain; null when an opening of
    // the page's own starts the chain.
    void (Page::*firstAnimation)() = nullptr;
};

class StoryPage : public BookScreen {
public:
    // closingTarget values.
    static constexpr int kToMenu = 0;
    static constexpr int kToPrevious = 1;
    static constexpr int kToNext = 2;

    // Ambience, voice-over and, in automatic mode, the first animation.
    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    // Stops sound and actions and moves on by closingTarget.
    void afterClosing();

    // Runs the voice table on the layer, from its first step.
    void sVoice();
    // The end of the voice table: the automatic page turn, and the voice
    // button and the last line put back.
    void cekOtomatis();

    // Every press of the five buttons lands here.
    void defaultButtonCallback(kite::Button* sender);
    // The back key is the home button.
    void backPressed() override;
    void touchesBegan(const kite::TouchSet& touches) override;

protected:
    // The common build: picture, panel, labels, buttons and menu, touch and
    // the back key. The page then adds what it runs from the build (idle
    // animations, an opening) and calls playOpening.
    template <class Page>
    bool buildPage(Page* self, const PageContent<Page>& content);

    // A voice step: unless the voice-over is off, shows the sentence window
    // beginning at `firstSentence` (0 keeps it), turns `line` red and the
    // others black, plays `file` and keeps its id in the line's slot.
    void speak(int line, const char* file, int firstSentence = 0);
    // A sound of an object: plays once, no id kept.
    void playSound(const char* file);
    // The same as a step of an animation.
    kite::TweenPtr sound(const char* file);
    // The end of an object's animation: ready again, and in automatic mode
    // the next animation of the chain.
    void finishObject(bool& ready, const std::function<void()>& next = {});

    kite::ButtonGroup* menu = nullptr;
    kite::Sprite* narrationPanel = nullptr;
    kite::Label* labelLine1 = nullptr;
    kite::Label* labelLine2 = nullptr;
    kite::Label* labelLine3 = nullptr;
    kite::Label* labelLine4 = nullptr;
    kite::Label* labelLine5 = nullptr;  // five-line layout only
    kite::ImageButton* buttonHome = nullptr;
    kite::ImageButton* buttonNext = nullptr;
    kite::ImageButton* buttonPrev = nullptr;
    kite::ToggleButton* buttonVoice = nullptr;
    kite::ToggleButton* buttonNaration = nullptr;
    int closingTarget = kToMenu;
    // The effect id of the voice last started for each line.
    std::vector<unsigned> voiceEffectIds;

private:
    struct Area {
        kite::Rect area;
        const bool* ready;
        const bool* alsoReady;
        std::function<void()> start;
    };
    struct Cue {
        double wait;
        std::function<void()> step;
    };

    template <class Page>
    static std::function<void()> bound(Page* self, void (Page::*method)()) {
        if (!method) return {};
        return [self, method] { (self->*method)(); };
    }

    kite::Sprite* addPicture(const char* file, kite::Rect frame, kite::Vec2 at, kite::Vec2 anchor, float rotation,
                             float scale);
    void buildReader(int page, const NarrationLayout& layout, const char* ambience);
    void buildButtons();
    std::vector<kite::Label*> lineLabels() const;
    void showSentences(int first);
    void highlight(int line);
    void stopVoices();
    void moveNarration(bool shown);
    // Takes the first navigation decision only (a press, the back key or the
    // automatic turn): the page leaves once, where that one pointed.
    bool beginClosing(int target);
    void turnTo(ScreenId next, kite::TransitionKind kind);

    int page_ = 0;
    const NarrationLayout* layout_ = nullptr;
    const char* ambience_ = "";
    std::vector<Area> areas_;
    std::vector<Cue> cues_;
    std::function<void()> firstAnimation_;
    int firstSentence_ = 1;
    bool closing_ = false;
    // Set when the page leaves: its objects make no more sounds.
    bool left_ = false;
};

template <class Page>
bool StoryPage::buildPage(Page* self, const PageContent<Page>& content) {
    if (!Screen::build()) return false;
    for (const Touchable<Page>& t : content.touchables) {
        self->*t.ready = t.readyAtBuild;
        areas_.push_back({t.area, &(self->*t.ready), t.alsoReady ? &(self->*t.alsoReady) : nullptr,
                          bound(self, t.start)});
    }
    for (const Picture<Page>& p : content.picture) {
        kite::Sprite* sprite = addPicture(p.file, p.frame, p.at, p.anchor, p.rotation, p.scale);
        if (p.member) self->*p.member = sprite;
    }
    for (const VoiceCue<Page>& v : content.voices) cues_.push_back({v.wait, bound(self, v.step)});
    firstAnimation_ = bound(self, content.firstAnimation);
    buildReader(content.page, content.layout, content.ambience);
    return true;
}

}  // namespace story
