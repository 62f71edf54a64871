/*
 * Runs a story page from its build to its page turn. The build registers the touchable objects,
 * adds the pictures and then lays the narration panel, its labels and the buttons over them; the
 * opening starts the ambience and the voice sequence. Timed steps and the reader's presses meet in
 * shared state: the book state says whether voices, narration text and automatic mode are on, the
 * ready flags say which object may start, and closing_ lets a single navigation decision through.
 * Leaving ends in afterClosing(), which clears this page's sound and actions and hands over to the
 * next screen.
 */
#include "story/StoryPage.h"

#include "engine/resources/AssetName.h"

#include <algorithm>
#include <iterator>

#include "engine/actions/Tweens.h"
#include "scenes/SceneConventions.h"
#include "story/StoryText.h"

using namespace kite;

namespace story {

kite::IntervalPtr flapping(const TwoFrames& strip, double seconds, int times) {
    return animateFrames({frameOf(strip.file, strip.right()), frameOf(strip.file, strip.left())}, seconds, times);
}

// Four lines: the panel at its own size.
const NarrationLayout kFourLines = {
    4,
    1.0f,
    {704, 704, 833, 833},
    {{747, 747, 876, 876}, {721, 721, 850, 850}, {695, 695, 824, 824}, {669, 669, 798, 798}, {}},
    {590, 590, 710, 710},
};

// Five lines: the panel stretched to 1.17 of its height. The hidden lines are
// built two units below where the hide move takes them, and the toggles three
// units above; the moves go to the targets.
const NarrationLayout kFiveLines = {
    5,
    1.17f,
    {694, 694, 843, 843},
    {{747, 747, 894, 896}, {721, 721, 868, 870}, {695, 695, 842, 844}, {669, 669, 816, 818}, {643, 643, 790, 792}},
    {571, 568, 713, 710},
};

namespace {

constexpr float kPanelX = 558;
constexpr float kVoiceX = 870;
constexpr float kNarationX = 970;
constexpr const char* kFont = "Arial";
constexpr float kFontSize = 20;
constexpr double kTurnSeconds = 1.0;
constexpr double kNarrationMoveSeconds = 1.0;
constexpr const char* kTouchSound = "sfx/touch.mp3";

// The book state outlives a page, so a new page opens with its narration as the reader left it: on
// five lines the panel is built at 694 when shown and at 843 when hidden.
float builtY(const BookState& book, const LayoutY& y) { return book.showNaration ? y.shownBuilt : y.hiddenBuilt; }

}  // namespace

// Build ---------------------------------------------------------------------

Sprite* StoryPage::addPicture(const char* file, Rect frame, Vec2 at, Vec2 anchor, float rotation, float scale) {
    // A picture row that leaves its frame empty shows the whole file; both sides must be above
    // zero for a cut from the strip.
    auto sprite = frame.width > 0 && frame.height > 0 ? Sprite::fromFrame(frameOf(file, frame)) : Sprite::fromFile(file);
    sprite->setPosition(at);
    sprite->setAnchor(anchor);
    sprite->setRotation(rotation);
    sprite->setScale(scale);
    return add(std::move(sprite));
}

// Runs after the pictures are added, so the panel and labels stand in front of them. The layout is
// kept by address for the later moves and must outlive the page, as the two global layouts do.
void StoryPage::buildReader(int page, const NarrationLayout& layout, const char* ambience) {
    page_ = page;
    layout_ = &layout;
    ambience_ = ambience;

    auto panel = Sprite::fromFile("gfx/PanelStory.png");
    panel->setScale(1.0f, layout.panelScaleY);
    panel->setPosition(kPanelX, builtY(ctx().book, layout.panel));
    narrationPanel = add(std::move(panel));

    // Pointers to the label members, so that the loop can fill them by index. A four-line layout
    // leaves labelLine5 null, and lineLabels() skips it.
    Label** slots[] = {&labelLine1, &labelLine2, &labelLine3, &labelLine4, &labelLine5};
    for (int i = 0; i < layout.lineCount; ++i) {
        auto label = Label::create(story::lineText(page_, i + 1), kFont, kFontSize);
        label->setColor(kBlack);
        label->setPosition(kPanelX, builtY(ctx().book, layout.lines[i]));
        *slots[i] = add(std::move(label));
    }
    // One slot for each label; 0 stands for no effect started, and stopVoices() passes over it.
    voiceEffectIds.assign(layout.lineCount, 0);

    buildButtons();
    enableInput();
    closingTarget = kToMenu;
    // The next page's pictures are decoded while this one is read, so the
    // page turn does not wait for them (only when frames are drawn); they
    // start once this page's own turn has ended.
    if (page_ < ctx().book.numScene) ctx().textures.prefetchFolderLater(numberedName("gfx/SceneRead%d/", page_ + 1));
}

void StoryPage::buildButtons() {
    auto pressed = [this](Button* sender) { defaultButtonCallback(sender); };
    // The two images get no callback of their own. The toggle reports the press, so the sender can
    // be compared with buttonVoice and buttonNaration.
    auto toggle = [&](const char* first, const char* second) {
        std::vector<std::unique_ptr<Button>> items;
        items.push_back(ImageButton::create(first, first));
        items.push_back(ImageButton::create(second, second));
        return ToggleButton::create(std::move(items), pressed);
    };
    auto home = ImageButton::create("gfx/ButtonHome.png", "gfx/ButtonHome.png", pressed);
    auto prev = ImageButton::create("gfx/ButtonPrev.png", "gfx/ButtonPrev.png", pressed);
    auto next = ImageButton::create("gfx/ButtonNext.png", "gfx/ButtonNext.png", pressed);
    // Voice: 0 = reading, 1 = stopped. Narration: 0 = hidden, 1 = shown.
    auto voice = toggle("gfx/ButtonVoice1.png", "gfx/ButtonVoice2.png");
    auto naration = toggle("gfx/ButtonNaration1.png", "gfx/ButtonNaration2.png");

    home->setPosition(47, 710);
    prev->setPosition(50, 50);
    next->setPosition(974, 50);
    const float toggleY = builtY(ctx().book, layout_->toggles);
    voice->setPosition(kVoiceX, toggleY);
    naration->setPosition(kNarationX, toggleY);
    // The index has to agree with the book state from the start: a press on a shown panel flips 1
    // to 0, which the callback reads as a request to hide.
    naration->setSelectedIndex(ctx().book.showNaration ? 1 : 0);

    // The observers are taken before the buttons are moved into the group; after the move these
    // unique_ptrs are null.
    buttonHome = home.get();
    buttonPrev = prev.get();
    buttonNext = next.get();
    buttonVoice = voice.get();
    buttonNaration = naration.get();
    std::vector<std::unique_ptr<Button>> buttons;
    buttons.push_back(std::move(home));
    buttons.push_back(std::move(prev));
    buttons.push_back(std::move(next));
    buttons.push_back(std::move(voice));
    buttons.push_back(std::move(naration));
    auto group = ButtonGroup::create(std::move(buttons));
    group->setPosition(0, 0);
    menu = add(std::move(group), 1);
}

// Opening ---------------------------------------------------------------------

void StoryPage::playOpening() {
    AudioPlayer& audio = ctx().audio;
    // Leaving a page stops the music, so each page starts its own ambience;
    // a track that still plays is left alone.
    if (!audio.isMusicPlaying() && ctx().sounds.isMusicEnable()) ctx().sounds.playBackgroundMusic(ambience_, true);

    if (ctx().book.playVoice) {
        sVoice();
    } else {
        buttonVoice->setSelectedIndex(1);
    }

    if (ctx().book.autoPlay) {
        if (firstObject_ != kNoObject) startChain(firstObject_);
        buttonVoice->setVisible(false);
    }
}

// Voice-over --------------------------------------------------------------------

void StoryPage::sVoice() {
    // Each wait counts from the step before it, not from the start of the page: on page 1 the
    // waits 0.5 and 5.5 put the second line at 6.0 seconds. The calls hold references to the
    // table's rows, so the table behind voices_ must live as long as the sequence. A row without a
    // file marks the end.
    TweenList steps;
    for (const VoiceLine& step : voices_) {
        steps.push_back(wait(step.wait));
        if (step.file) {
            steps.push_back(call([this, &step] { speak(step); }));
        } else {
            steps.push_back(call([this] { cekOtomatis(); }));
        }
    }
    runAction(sequence(std::move(steps)));
}

void StoryPage::speak(const VoiceLine& step) {
    // Switching the voice off leaves the sequence running; its remaining lines pass here in
    // silence until the closing step.
    if (!ctx().book.playVoice) return;
    if (step.firstSentence > 0) showSentences(step.firstSentence);
    // Turns a sentence number into a label number, after any scroll: on page 9, sentence 5 scrolls
    // the labels to start at 2, so it stands on label 5 - 2 + 1 = 4.
    const int label = step.line - firstSentence_ + 1;
    highlight(label);
    unsigned id = ctx().audio.playEffect(step.file);
    // A second recording on the same label replaces the first one's id. A sentence that no label
    // shows still plays, but its id is not kept.
    if (label >= 1 && label <= static_cast<int>(voiceEffectIds.size())) voiceEffectIds[label - 1] = id;
}

void StoryPage::cekOtomatis() {
    // If a navigation press came first, beginClosing() refuses and the automatic turn is dropped.
    if (ctx().book.autoPlay && beginClosing(kToNext)) afterClosing();
    buttonVoice->setSelectedIndex(1);
    std::vector<Label*> labels = lineLabels();
    // Resetting the bottom label is enough as long as the last sentence stands there, as sentence
    // 7 of page 9 does once the labels start at 4.
    if (!labels.empty()) labels.back()->setColor(kBlack);
    showSentences(1);
}

std::vector<Label*> StoryPage::lineLabels() const {
    // Top to bottom without gaps, so index i matches lines[i] of the layout and back() is the
    // bottom line.
    std::vector<Label*> out;
    for (Label* l : {labelLine1, labelLine2, labelLine3, labelLine4, labelLine5})
        if (l) out.push_back(l);
    return out;
}

// The labels show sentences first, first + 1, ...: a page with more
// sentences than lines scrolls them while its voice plays.
void StoryPage::showSentences(int first) {
    // firstSentence_ starts at 1, the text the labels are built with, so a page that never scrolls
    // sets no text again.
    if (first == firstSentence_) return;
    firstSentence_ = first;
    std::vector<Label*> labels = lineLabels();
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) labels[i]->setText(story::lineText(page_, first + i));
}

void StoryPage::highlight(int line) {
    std::vector<Label*> labels = lineLabels();
    // Lines count from 1, so 0 matches none and turns all labels black.
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) labels[i]->setColor(i + 1 == line ? kRed : kBlack);
}

void StoryPage::stopVoices() {
    AudioPlayer& audio = ctx().audio;
    for (unsigned id : voiceEffectIds)
        if (id != 0) audio.stopEffect(id);
    highlight(0);
    showSentences(1);
}

// Objects -----------------------------------------------------------------------

void StoryPage::playSound(const char* file) {
    // A page that has left has stopped its sounds; an object still moving
    // through the page turn makes no new one over the next page.
    if (left_) return;
    ctx().audio.playEffect(file);
}

TweenPtr StoryPage::sound(const char* file) {
    // The step keeps the pointer, not a copy of the name; the text must still exist when the step
    // runs, as a string literal does.
    return call([this, file] { playSound(file); });
}

void StoryPage::addObjects(std::vector<TouchRow> rows, const std::vector<int>& readyAtBuild) {
    objects_ = std::move(rows);
    int count = 0;
    // Flags are indexed by object name, not by row, so the highest name sets the size: rows for 0
    // and 3 give four flags. Names in `shares` must lie within that size too, as setReady() uses
    // them as an index.
    for (const TouchRow& o : objects_) count = std::max(count, o.object + 1);
    ready_.assign(count, false);
    for (int object : readyAtBuild) ready_[object] = true;
}

const StoryPage::TouchRow* StoryPage::rowOf(int object) const {
    for (const TouchRow& o : objects_)
        if (o.object == object) return &o;
    return nullptr;
}

bool StoryPage::isReady(int object) const {
    // The bounds test makes kNoObject and names without a flag count as not ready.
    return object >= 0 && object < static_cast<int>(ready_.size()) && ready_[object];
}

void StoryPage::setReady(const TouchRow& object, bool ready) {
    ready_[object.object] = ready;
    if (object.shares != kNoObject) ready_[object.shares] = ready;
}

void StoryPage::start(const TouchRow& object) {
    // Marked busy before the animation starts; in the reverse order, an animation that finished at
    // once would have its ready flag overwritten.
    setReady(object, false);
    if (object.start) object.start();
}

void StoryPage::finish(int object) {
    const TouchRow* o = rowOf(object);
    if (!o) return;
    // Ready comes before the chain goes on, so a row that names itself as next ends up busy again,
    // with its animation running.
    setReady(*o, true);
    if (ctx().book.autoPlay && o->next != kNoObject) startChain(o->next);
}

TweenPtr StoryPage::finished(int object) {
    return call([this, object] { finish(object); });
}

void StoryPage::startChain(int object) {
    const TouchRow* o = rowOf(object);
    // The chain does not look at the ready flag; touches are ignored in this mode.
    if (o && ctx().book.autoPlay) start(*o);
}

void StoryPage::touchesBegan(const TouchSet& touches) {
    if (touches.empty() || ctx().book.autoPlay) return;
    const Vec2 point = touches.front().location;
    // The first ready object under the point; a busy one lets the touch
    // through to the next in the order.
    for (const TouchRow& o : objects_) {
        if (!o.area.contains(point) || !isReady(o.object)) continue;
        if (o.shares != kNoObject && !isReady(o.shares)) continue;
        start(o);
        return;
    }
}

// Buttons -------------------------------------------------------------------------

void StoryPage::backPressed() { defaultButtonCallback(buttonHome); }

void StoryPage::defaultButtonCallback(Button* sender) {
    // Stays -1 for the two toggles, which do not leave the page.
    int target = -1;
    if (sender == buttonHome) target = kToMenu;
    if (sender == buttonPrev) target = kToPrevious;
    if (sender == buttonNext) target = kToNext;
    // The page leaves once, where the first navigation press pointed.
    if (target >= 0 && !beginClosing(target)) return;

    playSound(kTouchSound);
    if (target >= 0) {
        scenes::playPressAnimation(sender, [this] { afterClosing(); });
    } else if (sender == buttonNaration) {
        // A press during a running move cancels it, so two moves never pull at one node; the new
        // one starts from wherever the node stands.
        for (Node* n : std::initializer_list<Node*>{narrationPanel, buttonVoice, buttonNaration}) n->stopAllActions();
        for (Label* l : lineLabels()) l->stopAllActions();
        const int index = buttonNaration->selectedIndex();
        if (index == 0 && ctx().book.showNaration) {
            moveNarration(false);
            ctx().book.showNaration = false;
        } else if (index == 1 && !ctx().book.showNaration) {
            moveNarration(true);
            ctx().book.showNaration = true;
        }
    } else if (sender == buttonVoice) {
        if (buttonVoice->selectedIndex() == 0) {
            // Ends the old sequence, which may still be running silently, before a new one starts
            // from the first line; otherwise both would speak.
            stopAllActions();
            ctx().book.playVoice = true;
            sVoice();
        } else {
            ctx().book.playVoice = false;
            stopVoices();
        }
    }
}

void StoryPage::moveNarration(bool shown) {
    // Targets are absolute, so interrupted moves cannot add up to a drift. On four lines the panel
    // and the labels travel 129 units (704 to 833) and the toggles 120 (590 to 710).
    auto target = [shown](const LayoutY& y) { return shown ? y.shownTarget : y.hiddenTarget; };
    auto moveY = [](Node* n, float x, float y) { n->runAction(moveTo({x, y}, kNarrationMoveSeconds)); };
    moveY(narrationPanel, kPanelX, target(layout_->panel));
    std::vector<Label*> labels = lineLabels();
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) moveY(labels[i], kPanelX, target(layout_->lines[i]));
    moveY(buttonVoice, kVoiceX, target(layout_->toggles));
    moveY(buttonNaration, kNarationX, target(layout_->toggles));
}

// Leaving ---------------------------------------------------------------------------

bool StoryPage::beginClosing(int target) {
    if (closing_) return false;
    closing_ = true;
    closingTarget = target;
    return true;
}

void StoryPage::afterClosing() {
    // Set before the effects are stopped, so that no object sound can start behind them. All of
    // this must precede turnTo(): the next page starts its ambience while it is built, and a later
    // stop would silence it.
    left_ = true;
    AudioPlayer& audio = ctx().audio;
    audio.stopAllEffects();
    audio.stopMusic(false);
    // Ends the voice sequence as well; speak() does not look at left_ and would read on over the
    // next page.
    stopAllActions();

    if (closingTarget == kToPrevious && page_ > 1) {
        turnTo(pageScreen(page_ - 1), TransitionKind::PageTurnBackward);
    } else if (closingTarget == kToNext && page_ < ctx().book.numScene) {
        turnTo(pageScreen(page_ + 1), TransitionKind::PageTurnForward);
    } else if (closingTarget == kToNext) {
        turnTo(ScreenId::Ending, TransitionKind::Fade);
    } else {
        // Home, and previous from the first page.
        turnTo(ScreenId::Menu, TransitionKind::Fade);
    }
}

// A page turn needs the depth test; a fade must not have it. The next page is
// built first, as its build step starts its sound.
void StoryPage::turnTo(ScreenId next, TransitionKind kind) {
    std::unique_ptr<Scene> scene = ctx().navigator.make(next);
    const bool curl = kind == TransitionKind::PageTurnForward || kind == TransitionKind::PageTurnBackward;
    // Written for both kinds of transition, so a fade that follows a page turn switches the test
    // off again.
    ctx().stage.setDepthTest(curl);
    ctx().navigator.go(std::move(scene), Transition::of(kind, kTurnSeconds));
}

}  // namespace story
