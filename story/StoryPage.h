#pragma once
// The story reader's page machinery, written once for every page: the
// narration panel and its lines, the voice-over that reads them, the five
// buttons, the touch test of the page's objects and their ready flags, the
// automatic chain and the page turn. A page derives from PageOf<itself> and
// is only its content: its tables (picture, touchable objects with their
// chain, voice cues) and its animation methods.
//
// Like every screen, a page's pointers are observers into the scene graph,
// which owns every sprite, label and button.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "scenes/BookScreen.h"
#include "story/StoryText.h"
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

// A strip of two frames of one size side by side (a creature's wings or
// legs). A picture row shows one of them; `flapping` animates them.
struct TwoFrames {
    const char* file;
    float width;  // of one frame, in texture pixels
    float height;
    constexpr kite::Rect left() const { return {0, 0, width, height}; }
    constexpr kite::Rect right() const { return {width, 0, width, height}; }
};

// The right frame, then the left, `seconds` each, `times` times over. The
// frames are cut from the cached strip at each call.
kite::IntervalPtr flapping(const TwoFrames& strip, double seconds, int times = 1);

// Where a picture row's sprite is kept: a member of the page, the end of a
// list of the page's (a flock, in the order of its rows), or nowhere (null:
// a sprite that the page's code never moves).
template <class Page>
struct Keep {
    constexpr Keep(std::nullptr_t) {}
    constexpr Keep(kite::Sprite* Page::*m) : member(m) {}
    constexpr Keep(std::vector<kite::Sprite*> Page::*l) : list(l) {}
    kite::Sprite* Page::*member = nullptr;
    std::vector<kite::Sprite*> Page::*list = nullptr;
};

// A row of a page's picture table. Rows are added in order, back to front.
template <class Page>
struct Picture {
    Keep<Page> keep;
    const char* file;
    kite::Vec2 at;
    kite::Vec2 anchor = kCentre;
    float rotation = 0;
    // Non-empty for a sprite that shows one frame of a strip (texture pixels,
    // origin top left); the strip goes through the texture cache.
    kite::Rect frame = {};
    float scale = 1;
};

// An object's name where a table names no object.
inline constexpr int kNoObject = -1;

// A row of a page's touchable objects, in hit-test order. `object` is the
// page's name for it (an enum of the page) and the index of the ready flag
// the machinery keeps for it. A touch that lands in `area` (edges included)
// while the flag is set starts `start`; in automatic mode the end of that
// animation starts `next`, the following step of the chain.
template <class Page>
struct Touchable {
    int object;
    kite::Rect area;
    void (Page::*start)();
    int next = kNoObject;  // none: the object is not in the chain
    bool readyAtBuild = true;  // false for objects that an opening enables
    // An object that shares a part with this one: it must be ready as well
    // for a touch to start this one, is busy while this one runs and is
    // ready again when this one ends.
    int shares = kNoObject;
};

// All that a page hands to the machinery when it is built.
template <class Page>
struct PageContent {
    int page;  // 1..the book's pages: its narration text and its neighbours
    const NarrationLayout& layout;
    const char* ambience;  // bare name, looped ("sfx/bsAirTerjun")
    std::span<const Picture<Page>> picture;
    std::span<const Touchable<Page>> touchables;
    // The first object of the automatic chain; none when an opening of the
    // page's own starts the chain.
    int firstObject = kNoObject;
    // The voice-over; empty: the page's steps of the book's narration.
    std::span<const VoiceLine> voices = {};
};

class StoryPage : public BookScreen {
public:
    // closingTarget values.
    static constexpr int kToMenu = 0;
    static constexpr int kToPrevious = 1;
    static constexpr int kToNext = 2;

    // Ambience, voice-over and, in automatic mode, the first animation.
    void playOpening();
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
    // the back key.
    template <class Page>
    bool buildPage(Page* self, const PageContent<Page>& content);
    // What runs once the page is built: its opening. A page with idle
    // animations or an opening of its own starts them here, around
    // playOpening.
    virtual void startPage() { playOpening(); }

    // A voice step: unless the voice-over is off, scrolls the labels to its
    // first sentence (when it names one), turns the label showing its line
    // red and the others black, plays its file and keeps the effect id in
    // that label's slot.
    void speak(const VoiceLine& step);
    // A sound of an object: plays once, no id kept.
    void playSound(const char* file);
    // The same as a step of an animation.
    kite::TweenPtr sound(const char* file);
    // The end of an object's animation: it (and the object it shares a part
    // with) is ready again, and in automatic mode the next object of its row
    // starts.
    void finish(int object);
    // The same as the last step of an animation.
    kite::TweenPtr finished(int object);
    // In automatic mode, starts the object's animation (the chain's start
    // when a page's own opening begins it).
    void startChain(int object);
    bool isReady(int object) const;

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
    struct TouchRow {
        int object;
        kite::Rect area;
        std::function<void()> start;
        int next;
        int shares;
    };

    template <class Page>
    static std::function<void()> bound(Page* self, void (Page::*method)()) {
        if (!method) return {};
        return [self, method] { (self->*method)(); };
    }

    const TouchRow* rowOf(int object) const;
    // Marks the object (and the one it shares a part with) busy and runs its
    // animation.
    void start(const TouchRow& object);
    void setReady(const TouchRow& object, bool ready);
    void addObjects(std::vector<TouchRow> rows, const std::vector<int>& readyAtBuild);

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
    std::vector<TouchRow> objects_;  // in hit-test order
    std::vector<bool> ready_;      // by object
    std::span<const VoiceLine> voices_;
    int firstObject_ = kNoObject;
    int firstSentence_ = 1;
    bool closing_ = false;
    // Set when the page leaves: its objects make no more sounds.
    bool left_ = false;
};

template <class Page>
bool StoryPage::buildPage(Page* self, const PageContent<Page>& content) {
    if (!Screen::build()) return false;
    std::vector<TouchRow> rows;
    std::vector<int> readyAtBuild;
    for (const Touchable<Page>& t : content.touchables) {
        rows.push_back({t.object, t.area, bound(self, t.start), t.next, t.shares});
        if (t.readyAtBuild) readyAtBuild.push_back(t.object);
    }
    addObjects(std::move(rows), readyAtBuild);
    for (const Picture<Page>& p : content.picture) {
        kite::Sprite* sprite = addPicture(p.file, p.frame, p.at, p.anchor, p.rotation, p.scale);
        if (p.keep.member) self->*p.keep.member = sprite;
        if (p.keep.list) (self->*p.keep.list).push_back(sprite);
    }
    voices_ = content.voices.empty() ? voicesOf(content.page) : content.voices;
    firstObject_ = content.firstObject;
    buildReader(content.page, content.layout, content.ambience);
    return true;
}

// The base of a page class: `class SceneReadN : public PageOf<SceneReadN>`
// with `static const PageContent<SceneReadN> kContent`, its tables. The build
// is the machinery's, from those tables, then the page's start.
template <class Page>
class PageOf : public StoryPage {
public:
    bool build() final {
        if (!buildPage<Page>(static_cast<Page*>(this), Page::kContent)) return false;
        startPage();
        return true;
    }
};

}  // namespace story
