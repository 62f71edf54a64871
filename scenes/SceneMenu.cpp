/*
 * Runs the menu as a state machine over a main screen and four panels that wait above the view.
 * The build makes the sprites first, then enables input, activates state 0 and starts the endless
 * animations. A touch's beginning goes to the handler of the active state, which arms the touch
 * when a button is hit; its end is tested against the buttons again, and there the panels open and
 * close. Leaving for a page or a game waits half a second in an action on a main-screen button,
 * and `leaving` lets only the first such call through. The volume is kept in ctx().book, from
 * which the knob, the bar and the host are brought up to date.
 */
#include "scenes/SceneMenu.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/resources/AssetName.h"
#include "scenes/ItemGrid.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using scenes::addAll;
using scenes::addSprite;
using scenes::ItemGrid;

namespace {

// The slider: the knob sits at kSliderLeft + offset, offset 0 to kSliderLength.
constexpr float kSliderLeft = 202;
// The knob's right end is 202 + 620 = 822; a volume of 0.5 puts it at 202 + 310 = 512, the x of
// the bar's centre.
constexpr float kSliderLength = 620;
constexpr float kSliderY = 242;

// Panels wait one and a half screen heights up and drop by one screen height.
constexpr float kPanelDrop = 768;

// The story panel's page previews, as square a grid as their number makes,
// left of the panel's buttons; nine are three rows of three at full size.
constexpr ItemGrid previewGrid(int pages) {
    // The area is just what three by three needs: 2 * 259 + 230 = 748 wide and 2 * 210 + 174 = 594
    // high, hence the scale of 1 checked below.
    return scenes::layOutGrid(pages, scenes::squareColumns(pages), {375, 440}, {748, 594}, {230, 174}, {259, 210});
}
static_assert(previewGrid(9).at(0) == Vec2{116, 650} && previewGrid(9).at(4) == Vec2{375, 440} &&
              previewGrid(9).at(8) == Vec2{634, 230} && previewGrid(9).scale == 1.0f);

// The games panel's buttons, in one row; four stand 237 apart at full size.
constexpr ItemGrid gameRow(int games) {
    // Four buttons fill the width exactly, 3 * 237 + 210 = 921, and the first stands at 508.5 -
    // 1.5 * 237 = 153.
    return scenes::layOutGrid(games, games, {508.5f, 385}, {921, 230}, {210, 230}, {237, 230});
}
static_assert(gameRow(4).at(0) == Vec2{153, 385} && gameRow(4).at(3) == Vec2{864, 385} && gameRow(4).scale == 1.0f);

// Above the games panel's title and close button, which are added later but at the default order
// 0.
constexpr int kGameButtonZ = 6;

constexpr const char* kMusicOn = "gfx/ButtonMusikOn.png";
constexpr const char* kMusicOff = "gfx/ButtonMusikOff.png";

// Tests at full size; previews and game buttons, which may be drawn smaller, go to isTouches with
// their own scale. A panel button's position is relative to its panel, so it is hit at its resting
// place even while the panel is still dropping.
bool hit(const Node* sprite, Vec2 p) { return scenes::isTouches(sprite, p); }

// The move is relative, so each drop must be followed by one rise before the next; two drops in a
// row would leave the panel a screen too low. The states see to this: a panel opens only from the
// main screen and closes only while it is the active one.
void openPanel(Node* panel) { panel->runAction(bounceOut(moveBy({0, -kPanelDrop}, 1.0))); }
// Relative, so a panel sent up while it still drops ends where it started.
void closePanel(Node* panel) { panel->runAction(easeOut(moveBy({0, kPanelDrop}, 0.8), 0.5)); }

void playTheme(const ScreenContext& ctx) { ctx.sounds.playBackgroundMusic("sfx/theme", true); }

}  // namespace

// Build ---------------------------------------------------------------------

bool SceneMenu::build() {
    if (!Screen::build()) return false;
    ctx().host.logEvent("Menu");

    // Must come first: it creates the panels that the other four steps fill.
    buildMainScreen();
    buildSettingPanel();
    buildStoryPanel();
    buildGamesPanel();
    buildExitPanel();

    enableInput();
    // The five flags are false until this call, and with none set a touch reaches no handler and
    // the characters do not move.
    changeBtnAktif(0);

    // The three moves add up to zero in x (50 - 100 + 50) and in y (-40 + 40), so the title does
    // not drift away over the 10 s rounds.
    title->runAction(forever(sequence(moveBy({50, -40}, 2.5), moveBy({-100, 0}, 5.0), moveBy({50, 40}, 2.5))));

    // The title sound at 0.5 s; at 3 s the title can be touched again, the
    // host shows its ad and the theme starts.
    titleReady = false;
    runAction(sequence(wait(0.5), call([this] { sTitle(); }), wait(2.5), call([this] { bTitleFinish(); }),
                       call([this] { sBg(); })));

    changeSelectedStory(0);
    glowPreview1->runAction(forever(rotateBy(360, 10.0)));
    glowPreview2->runAction(forever(rotateBy(-360, 5.0)));

    // The characters' idle cycle of 9 s.
    charaAReady = true;
    charaCReady = true;
    // The cycle goes on while a panel is open; the play methods then return without doing
    // anything, so it needs no pausing.
    backgroundMenu->runAction(forever(sequence(wait(3.0), call([this] { playAnimCharaA(); }), wait(1.5),
                                               call([this] { playAnimCharaB(); }), wait(1.5),
                                               call([this] { playAnimCharaC(); }), wait(3.0))));
    return true;
}

void SceneMenu::buildMainScreen() {
    addAll(*this, {
                     {backgroundMenu, "gfx/BackgroundMenu.png", {512, 384}},
                     {charaA, "gfx/CharaA.png", {77, 256}},
                     {charaB, "gfx/CharaB.png", {46, 398}},
                     {charaC, "gfx/CharaC.png", {872, 256}},
                     {title, "gfx/Title.png", {512, 600}},
                     {logoLulo, "gfx/LogoLulo.png", {90, 712}},
                     {logoQuelo, "gfx/LogoQuelo.png", {956, 712}},
                     {buttonBermain, "gfx/ButtonBermain.png", {662, 270}},
                     {buttonCerita, "gfx/ButtonCerita.png", {362, 270}},
                     {buttonMenu, "gfx/ButtonMenu.png", {960, 64}},
                 });
    // Swings about its top.
    charaB->setAnchor({0.5f, 1.0f});

    // With a visible height of 768 the panels' centres wait at y 1152, and the drop of 768 brings
    // them to 384, the middle of the screen.
    const Vec2 waiting{ctx().stage.visibleSize().x / 2, ctx().stage.visibleSize().y * 1.5f};
    addAll(*this, {
                     {panelGames, "gfx/BackgroundNotif.png", waiting},
                     {panelSetting, "gfx/BackgroundNotif.png", waiting},
                     {panelStory, "gfx/BackgroundNotif.png", waiting},
                     {panelExit, "gfx/BackgroundNotif.png", waiting},
                 });
}

void SceneMenu::buildSettingPanel() {
    speaker = addSprite(*panelSetting, "gfx/Speaker.png", {128, kSliderY});
    barAudio = addSprite(*panelSetting, "gfx/BarAudio.png", {512, kSliderY});

    // The midpoint at the left and a change rate without y let the bar grow to the right only, in
    // step with the knob.
    auto bar = ProgressBar::create(Sprite::fromFile("gfx/BarAudioFull.png"));
    bar->setMidpoint({0, 0});
    bar->setChangeRate({1, 0});
    bar->setPosition(512, kSliderY);
    barAudioFull = panelSetting->add(std::move(bar));
    soundCursor = addSprite(*panelSetting, "gfx/SoundCursor.png", {kSliderLeft, kSliderY});

    // The host's volume is the starting value. It is drawn only now because updateVolume needs
    // both the bar and the knob to exist.
    ctx().book.volume = ctx().host.getVolume();
    updateVolume();

    addAll(*panelSetting, {
                             {buttonCloseSetting, "gfx/ButtonClose.png", {970, 714}},
                             {buttonMusik, ctx().sounds.isMusicEnable() ? kMusicOn : kMusicOff, {281, 360}},
                             {buttonRate, "gfx/ButtonRate.png", {435, 360}},
                             {buttonMail, "gfx/ButtonMail.png", {589, 360}},
                             {buttonMore, "gfx/ButtonMore.png", {743, 360}},
                             {titleSetting, "gfx/Title.png", {512, 645}},
                             {teksQueloCom, "gfx/TeksQueloCom.png", {512, 170}},
                             {teksSetting, "gfx/TeksSetting.png", {512, 492}},
                         });
    titleSetting->setScale(0.75f);
}

void SceneMenu::buildStoryPanel() {
    // The glows are added before the previews so that they lie behind them; changeSelectedStory
    // gives them their real place.
    glowPreview1 = addSprite(*panelStory, "gfx/GlowPreviewScene.png", {});
    glowPreview2 = addSprite(*panelStory, "gfx/GlowPreviewScene.png", {});

    previewScenes.clear();
    const ItemGrid grid = previewGrid(ctx().book.numScene);
    previewSize = grid.scale;
    // From here on a vector index is the page number less one: index 0 shows PreviewScene1.png and
    // leads to page 1. Selection, prefetching and playStory all count on this order.
    for (int i = 0; i < ctx().book.numScene; ++i)
        previewScenes.push_back(addSprite(*panelStory, numberedName("gfx/PreviewScene%d.png", i + 1), grid.at(i)));
    if (previewSize != 1.0f) {
        glowPreview1->setScale(previewSize);
        glowPreview2->setScale(previewSize);
    }

    addAll(*panelStory, {
                           {panelButtonStory, "gfx/PanelButtonStory.png", {902, 437}},
                           {buttonHomeStory, "gfx/ButtonHomeStory.png", {905, 629}},
                           {buttonOtomatis, "gfx/ButtonOtomatis.png", {905, 437}},
                           {buttonBacaSendiri, "gfx/ButtonBacaSendiri.png", {905, 244}},
                       });
}

void SceneMenu::buildGamesPanel() {
    // The number of game screens known to the navigator decides how many buttons there are, so
    // another game also needs its numbered picture.
    const int games = ctx().navigator.count(ScreenKind::Game);
    const ItemGrid row = gameRow(games);
    gameButtonSize = row.scale;
    buttonPermainan.clear();
    for (int i = 0; i < games; ++i) {
        buttonPermainan.push_back(
            addSprite(*panelGames, numberedName("gfx/ButtonPermainan%d.png", i + 1), row.at(i), kGameButtonZ));
        if (gameButtonSize != 1.0f) buttonPermainan.back()->setScale(gameButtonSize);
    }
    addAll(*panelGames, {
                           {titlePermainan, "gfx/TitlePermainan.png", {512, 582}},
                           {buttonCloseGames, "gfx/ButtonClose.png", {970, 714}},
                       });
}

void SceneMenu::buildExitPanel() {
    addAll(*panelExit, {
                          {titleExit, "gfx/Title.png", {512, 580}},
                          {teksReview, "gfx/TeksReview.png", {512, 350}},
                          {buttonCloseExit, "gfx/ButtonClose.png", {970, 714}},
                          {buttonReview, "gfx/ButtonReview.png", {712, 210}},
                          {buttonKeluar, "gfx/ButtonKeluar.png", {312, 210}},
                      });
}

void SceneMenu::registerTouch() { useTargetedTouch(touchPriority() + 2, true); }

// State -----------------------------------------------------------------------

void SceneMenu::changeBtnAktif(int state) {
    if (state < 0 || state > 4) return;
    // All five flags are rewritten, so the former state needs no clearing of its own.
    mainActive = state == 0;
    settingActive = state == 1;
    gamesActive = state == 2;
    storyActive = state == 3;
    exitActive = state == 4;
}

Sprite* SceneMenu::activePanel() const {
    if (settingActive) return panelSetting;
    if (storyActive) return panelStory;
    if (gamesActive) return panelGames;
    if (exitActive) return panelExit;
    return nullptr;
}

void SceneMenu::changeSelectedStory(int index) {
    // With no pages even index 0 is refused, so the lookup below stays in range and the glows keep
    // their place.
    if (index < 0 || index >= static_cast<int>(previewScenes.size())) return;
    selectedStory = index;
    for (Sprite* preview : previewScenes) {
        // A pulse stopped halfway leaves the preview at whatever size it had reached, so the size
        // is reset along with it. This also covers selecting the same page again.
        preview->stopAllActions();
        preview->setScale(previewSize);
    }
    Sprite* chosen = previewScenes[index];
    chosen->runAction(forever(sequence(scaleTo(0.75f * previewSize, 0.5), scaleTo(previewSize, 0.5))));
    glowPreview1->setPosition(chosen->position());
    glowPreview2->setPosition(chosen->position());
}

// Touches -----------------------------------------------------------------------

bool SceneMenu::touchBegan(const Touch& touch) {
    const Vec2 p = scenes::getTouchPoint(ctx().stage, touch);
    lastTouch = p;
    if (mainActive) touchBeganMain(p);
    else if (gamesActive) touchBeganGames(p);
    else if (settingActive) touchBeganSetting(p);
    else if (storyActive) touchBeganStory(p);
    else if (exitActive) touchBeganExit(p);
    return true;
}

void SceneMenu::armButton(Node* button) {
    playEffect("sfx/touch");
    scenes::playPressAnimation(button);
    // Only the look and sound of the press happen here; what the button does waits for the end of
    // the touch.
    touchArmed = true;
}

bool SceneMenu::armFirstHit(std::initializer_list<Sprite*> buttons, Vec2 p) {
    for (Sprite* button : buttons) {
        if (!hit(button, p)) continue;
        armButton(button);
        return true;
    }
    return false;
}

void SceneMenu::touchBeganMain(Vec2 p) {
    if (hit(buttonBermain, p)) {
        // Has to come before armButton, or it would cut off the touch sound just started.
        ctx().audio.stopAllEffects();
        armButton(buttonBermain);
        playEffect("sfx/general_pilih_permainan");
    } else if (hit(buttonCerita, p)) {
        // A tap on the story button always starts on page 1.
        changeSelectedStory(0);
        armButton(buttonCerita);
    } else if (hit(buttonMenu, p)) {
        armButton(buttonMenu);
    } else if (titleReady && hit(title, p)) {
        // Further taps are ignored until bTitleFinish, 3.1 s later, so the title sound is not
        // started over itself. The wait runs beside the title's endless drift, which goes on.
        titleReady = false;
        title->runAction(sequence(call([this] { sTitle(); }), wait(3.1), call([this] { bTitleFinish(); })));
        touchArmed = true;
    } else if (charaA->boundingBox().contains(p)) {
        // The characters are tested by their bounding boxes: isTouches takes a position for the
        // centre, which does not fit charaB, anchored at its top. A tap on a character arms
        // nothing.
        playAnimCharaA();
    } else if (charaB->boundingBox().contains(p)) {
        playAnimCharaB();
    } else if (charaC->boundingBox().contains(p)) {
        playAnimCharaC();
    }
}

void SceneMenu::touchBeganGames(Vec2 p) {
    armFirstHit({buttonCloseGames}, p);
    // A game button leaves from the touch's beginning; its end is not needed.
    for (std::size_t i = 0; i < buttonPermainan.size(); ++i) {
        if (!scenes::isTouches(buttonPermainan[i], p, gameButtonSize)) continue;
        selectedGame = static_cast<int>(i);
        playEffect("sfx/touch");
        scenes::playPressAnimation(buttonPermainan[i], {}, gameButtonSize);
        // Half a second is the length of the press animation, which can so play out. playGames
        // reads selectedGame only then: a tap on another game during the wait changes the
        // destination, and the second timer finds `leaving` already set.
        buttonBermain->runAction(sequence(wait(0.5), call([this] { playGames(); })));
        break;
    }
}

void SceneMenu::touchBeganSetting(Vec2 p) {
    // A new touch has to catch the knob itself before touchMoved follows it.
    draggingVolume = false;
    armFirstHit({buttonMusik, buttonRate, buttonMore, buttonMail}, p);
    // Then, whatever was hit above: the close button, else the knob.
    if (!armFirstHit({buttonCloseSetting}, p) && hit(soundCursor, p)) {
        draggingVolume = true;
        touchArmed = true;
    }
}

void SceneMenu::touchBeganStory(Vec2 p) {
    if (armFirstHit({buttonHomeStory, buttonOtomatis, buttonBacaSendiri}, p)) return;
    for (std::size_t i = 0; i < previewScenes.size(); ++i) {
        if (!scenes::isTouches(previewScenes[i], p, previewSize)) continue;
        // A page is selected as soon as it is touched; the end of the touch over a preview has
        // nothing more to do.
        changeSelectedStory(static_cast<int>(i));
        playEffect("sfx/touch");
        touchArmed = true;
    }
}

void SceneMenu::touchBeganExit(Vec2 p) { armFirstHit({buttonCloseExit, buttonReview, buttonKeluar}, p); }

void SceneMenu::touchMoved(const Touch& touch) {
    if (settingActive && draggingVolume) moveBtnSound(scenes::getTouchPoint(ctx().stage, touch));
}

void SceneMenu::touchEnded(const Touch& touch) {
    if (!touchArmed) return;
    // What happens depends on where the finger leaves, not on where it came down: sliding off a
    // button before letting go calls it off, and sliding onto another one sets off that one.
    const Vec2 p = scenes::getTouchPoint(ctx().stage, touch);
    if (mainActive) touchEndedMain(p);
    else if (gamesActive) {
        if (hit(buttonCloseGames, p)) returnToMain(panelGames);
    } else if (settingActive) touchEndedSetting(p);
    else if (storyActive) touchEndedStory(p);
    else if (exitActive) touchEndedExit(p);
}

// A cancelled touch acts on nothing; it only lets go of the volume knob.
void SceneMenu::touchCancelled(const Touch&) { draggingVolume = false; }

void SceneMenu::returnToMain(Node* panel) {
    // The main buttons answer from here on, although the panel still takes 0.8 s to rise.
    changeBtnAktif(0);
    closePanel(panel);
    touchArmed = false;
}

void SceneMenu::touchEndedMain(Vec2 p) {
    if (hit(buttonBermain, p)) {
        // The state changes before the panel moves, so the panel's buttons take touches during the
        // 1 s drop and the main ones no longer do.
        changeBtnAktif(2);
        openPanel(panelGames);
        touchArmed = false;
    } else if (hit(buttonMenu, p)) {
        changeBtnAktif(1);
        // Lets the slider open on the current ctx().book.volume.
        updateVolume();
        openPanel(panelSetting);
        touchArmed = false;
    } else if (hit(buttonCerita, p)) {
        changeBtnAktif(3);
        openPanel(panelStory);
        touchArmed = false;
    }
}

void SceneMenu::touchEndedSetting(Vec2 p) {
    if (hit(buttonMusik, p)) {
        switchMusic();
    } else if (hit(buttonCloseSetting, p)) {
        returnToMain(panelSetting);
    } else if (hit(buttonRate, p)) {
        rate();
        touchArmed = false;
    } else if (hit(buttonMail, p)) {
        email();
        touchArmed = false;
    } else if (hit(buttonMore, p)) {
        more();
        touchArmed = false;
    }
    // Reached from every branch, so the drag ends wherever the finger is lifted.
    draggingVolume = false;
}

// The switch keeps the touch armed, as an end off every button does.
void SceneMenu::switchMusic() {
    ctx().sounds.setMusicEnable(!ctx().sounds.isMusicEnable());
    if (ctx().sounds.isMusicEnable()) {
        buttonMusik->setImage(kMusicOn);
        // Both branches look at what is playing first, so a theme that already runs is not started
        // again from its beginning.
        if (!ctx().audio.isMusicPlaying()) playTheme(ctx());
    } else {
        buttonMusik->setImage(kMusicOff);
        if (ctx().audio.isMusicPlaying()) ctx().audio.stopMusic();
    }
}

void SceneMenu::touchEndedStory(Vec2 p) {
    auto startStory = [this](bool automatic) {
        // The reading mode is left in ctx().book because playStory gives the navigator only a
        // screen and a fade. The two modes differ in the first two fields alone.
        ctx().book.autoPlay = automatic;
        ctx().book.showNaration = !automatic;
        ctx().book.playVoice = true;
        touchArmed = false;
        // The page's pictures decode during the half second before it is built
        // (when frames are drawn at all).
        ctx().textures.prefetchFolder(numberedName("gfx/SceneRead%d/", selectedStory + 1));
        // selectedStory is read when the wait is over, not now, so a preview touched in the
        // meantime changes the page that opens.
        buttonCerita->runAction(sequence(wait(0.5), call([this] { playStory(); })));
    };
    if (hit(buttonHomeStory, p)) returnToMain(panelStory);
    else if (hit(buttonOtomatis, p)) startStory(true);
    else if (hit(buttonBacaSendiri, p)) startStory(false);
}

void SceneMenu::touchEndedExit(Vec2 p) {
    if (hit(buttonCloseExit, p)) {
        returnToMain(panelExit);
    } else if (hit(buttonReview, p)) {
        rate();
        touchArmed = false;
    } else if (hit(buttonKeluar, p)) {
        touchArmed = false;
        exit();
    }
}

void SceneMenu::backPressed() {
    playEffect("sfx/touch");
    // An open panel is closed before anything else: from the settings one press leads to the main
    // screen and a second one to the exit panel, which a third closes again.
    if (Sprite* panel = activePanel()) {
        // The panel was fetched before the state changes, since activePanel goes by the state.
        closePanel(panel);
        changeBtnAktif(0);
    } else if (mainActive) {
        changeBtnAktif(4);
        openPanel(panelExit);
    }
}

// Volume ------------------------------------------------------------------------

void SceneMenu::moveBtnSound(Vec2 point) {
    // The knob moves by the finger's step and not to the finger, so it does not jump when caught
    // off its centre. From offset 600 a step of +50 is pinned to 620, volume 1; a step of -30 then
    // gives 590, with the knob at 792 and the volume near 0.95.
    sliderOffset = std::clamp(sliderOffset + (point.x - lastTouch.x), 0.0f, kSliderLength);
    ctx().book.volume = sliderOffset / kSliderLength;
    soundCursor->setPosition(sliderOffset + kSliderLeft, soundCursor->position().y);
    barAudioFull->setPercentage(ctx().book.volume * 100);
    // Sent on every drag step, so the host gets the new volume while the finger is still moving.
    changeVolume();
    // Follows the finger even while the knob is pinned, so dragging back
    // moves the knob at once.
    lastTouch = point;
}

void SceneMenu::updateVolume() {
    // Both pointers are null until buildSettingPanel has run; a call before that draws nothing,
    // and the build draws the volume itself.
    if (!soundCursor || !barAudioFull) return;
    barAudioFull->setPercentage(ctx().book.volume * 100);
    // The reverse of the sum in moveBtnSound: a volume of 0.25 gives offset 155 and puts the knob
    // at 357.
    sliderOffset = ctx().book.volume * kSliderLength;
    soundCursor->setPosition(sliderOffset + kSliderLeft, kSliderY);
}

void SceneMenu::changeVolume() { ctx().host.setVolume(ctx().book.volume); }

// Host links and leaving -----------------------------------------------------------

void SceneMenu::rate() { ctx().host.showRate(); }
void SceneMenu::email() { ctx().host.showMail(); }
void SceneMenu::more() { ctx().host.showMore(); }

// The music is left alone here, as the goodbye screen stops it in its own opening.
void SceneMenu::exit() { ctx().navigator.go(ScreenId::Bye, Transition::none()); }

void SceneMenu::playStory() {
    // A refused call returns before `leaving` is set, so a later valid choice can still leave.
    if (leaving || selectedStory < 0 || selectedStory >= static_cast<int>(previewScenes.size())) return;
    leaving = true;
    // Cancels what the build scheduled on this layer, so the title sound, the ad and the theme
    // cannot start during the fade if they are still due.
    stopAllActions();
    ctx().audio.stopMusic();
    ctx().audio.stopAllEffects();
    ctx().navigator.go(pageScreen(selectedStory + 1), Transition::fade(1.0));
}

void SceneMenu::playGames() {
    if (leaving || selectedGame < 0 || selectedGame >= static_cast<int>(buttonPermainan.size())) return;
    leaving = true;
    stopAllActions();
    ctx().audio.stopAllEffects();
    // Screens count from 1: the fourth button has index 3 and leads to gameScreen(4).
    ctx().navigator.go(gameScreen(selectedGame + 1), Transition::fade(1.0));
}

// Characters and title ----------------------------------------------------------------

void SceneMenu::playAnimCharaA() {
    // Both the idle cycle and a tap come here; a call made while the animation runs or a panel is
    // open is dropped.
    if (!mainActive || !charaAReady) return;
    charaAReady = false;
    playEffect("sfx/s02Paruk");
    // The moves add up to zero (5 - 10 + 5), so the character ends where it stood and nothing has
    // to be reset.
    charaA->runAction(sequence(moveBy({0, 5}, 0.1), moveBy({0, -10}, 0.4), moveBy({0, 5}, 0.4),
                               call([this] { bCharaAFinish(); })));
    // Takes 0.1 + 0.4 + 0.4 = 0.9 s, as long as charaA's moves, so the swing back is due to finish
    // as charaA becomes ready again.
    charaB->runAction(sequence(wait(0.1), rotateBy(-30, 0.4), rotateBy(30, 0.4)));
}

// charaB only swings along with charaA.
void SceneMenu::playAnimCharaB() {}

void SceneMenu::playAnimCharaC() {
    if (!mainActive || !charaCReady) return;
    charaCReady = false;
    playEffect("sfx/s03periketawa");
    // Again the moves cancel out, -20 + 20 and twice -10 + 10, over 1.05 s.
    charaC->runAction(sequence(moveBy({0, -20}, 0.4), moveBy({0, 20}, 0.15), moveBy({0, -10}, 0.15),
                               moveBy({0, 10}, 0.15), moveBy({0, -10}, 0.1), moveBy({0, 10}, 0.1),
                               call([this] { bCharaCFinish(); })));
}

void SceneMenu::bCharaAFinish() { charaAReady = true; }
void SceneMenu::bCharaCFinish() { charaCReady = true; }
void SceneMenu::bTitleFinish() { titleReady = true; }

void SceneMenu::sTitle() { playEffect("sfx/title"); }

void SceneMenu::sBg() {
    ctx().host.showInterstitialAds();
    // The theme may be playing by now, for example when the music switch was used during the first
    // 3 s.
    if (!ctx().audio.isMusicPlaying() && ctx().sounds.isMusicEnable()) playTheme(ctx());
}
