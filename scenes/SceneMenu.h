#pragma once
#include <initializer_list>
#include <vector>

#include "app/VolumeListener.h"
#include "scenes/BookScreen.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

// The hub of the app. The main screen shows the title, three characters and
// the games, story and settings buttons; each button drops a full-screen panel
// in from above (games, story with the page previews and the reading modes,
// settings with the music switch and the volume slider), and the back key
// drops a fourth that offers a review or the exit. Exactly one of the five
// states is active, and touches are routed by it.
//
// Every sprite below is owned by the scene graph; the members only observe.
class SceneMenu : public BookScreen, public VolumeListener {
public:
    bool build() override;
    void registerTouch() override;
    bool touchBegan(const kite::Touch& touch) override;
    void touchMoved(const kite::Touch& touch) override;
    void touchEnded(const kite::Touch& touch) override;
    void touchCancelled(const kite::Touch& touch) override;
    void backPressed() override;

    // 0 main screen, 1 settings, 2 games, 3 story, 4 review-or-exit; any
    // other value changes nothing.
    void changeBtnAktif(int state);
    // Selects page index + 1: the preview pulses and both glows move onto it.
    void changeSelectedStory(int index);
    // Leave for the selected page (1 s fade, music and effects stopped) or
    // the selected game (1 s fade, music keeps playing).
    void playStory();
    void playGames();
    // Leaves for the goodbye screen at once.
    void exit();
    void rate();
    void email();
    void more();
    // Sends ctx().book.volume to the host.
    void changeVolume();
    // Redraws the knob and the bar from ctx().book.volume, unclamped; the
    // host's volume callback calls it.
    void updateVolume() override;
    // One drag step of the knob: the finger's horizontal movement since
    // lastTouch, with the knob pinned to the slider's ends.
    void moveBtnSound(kite::Vec2 point);

    void playAnimCharaA();
    void playAnimCharaB();
    void playAnimCharaC();
    void bCharaAFinish();
    void bCharaCFinish();
    void bTitleFinish();
    void sTitle();
    // The interstitial ad, then the theme unless it plays or music is off.
    void sBg();

private:
    void buildMainScreen();
    void buildSettingPanel();
    void buildStoryPanel();
    void buildGamesPanel();
    void buildExitPanel();

    void touchBeganMain(kite::Vec2 p);
    void touchBeganGames(kite::Vec2 p);
    void touchBeganSetting(kite::Vec2 p);
    void touchBeganStory(kite::Vec2 p);
    void touchBeganExit(kite::Vec2 p);
    void touchEndedMain(kite::Vec2 p);
    void touchEndedSetting(kite::Vec2 p);
    void touchEndedStory(kite::Vec2 p);
    void touchEndedExit(kite::Vec2 p);

    // "sfx/touch", the press animation, and the touch armed.
    void armButton(kite::Node* button);
    // Arms the first of `buttons` that `p` hits; false when none is hit.
    bool armFirstHit(std::initializer_list<kite::Sprite*> buttons, kite::Vec2 p);
    // Back to the main screen, sending `panel` up again.
    void returnToMain(kite::Node* panel);
    void switchMusic();
    // The panel of the active state, or null on the main screen.
    kite::Sprite* activePanel() const;

    // Main screen.
    kite::Sprite* backgroundMenu = nullptr;
    kite::Sprite* charaA = nullptr;
    kite::Sprite* charaB = nullptr;
    kite::Sprite* charaC = nullptr;
    kite::Sprite* title = nullptr;
    kite::Sprite* logoLulo = nullptr;
    kite::Sprite* logoQuelo = nullptr;
    kite::Sprite* buttonBermain = nullptr;
    kite::Sprite* buttonCerita = nullptr;
    kite::Sprite* buttonMenu = nullptr;
    kite::Sprite* panelGames = nullptr;
    kite::Sprite* panelSetting = nullptr;
    kite::Sprite* panelStory = nullptr;
    kite::Sprite* panelExit = nullptr;

    // Settings panel.
    kite::Sprite* speaker = nullptr;
    kite::Sprite* barAudio = nullptr;
    kite::ProgressBar* barAudioFull = nullptr;
    kite::Sprite* soundCursor = nullptr;
    kite::Sprite* buttonCloseSetting = nullptr;
    kite::Sprite* buttonMusik = nullptr;
    kite::Sprite* buttonRate = nullptr;
    kite::Sprite* buttonMail = nullptr;
    kite::Sprite* buttonMore = nullptr;
    kite::Sprite* titleSetting = nullptr;
    kite::Sprite* teksQueloCom = nullptr;
    kite::Sprite* teksSetting = nullptr;

    // Story panel.
    kite::Sprite* glowPreview1 = nullptr;
    kite::Sprite* glowPreview2 = nullptr;
    // One a page, in a grid that fits them; each drawn at previewSize.
    std::vector<kite::Sprite*> previewScenes;
    float previewSize = 1.0f;
    kite::Sprite* panelButtonStory = nullptr;
    kite::Sprite* buttonHomeStory = nullptr;
    kite::Sprite* buttonOtomatis = nullptr;
    kite::Sprite* buttonBacaSendiri = nullptr;

    // Games panel.
    // One a game, in a row that fits them; each drawn at gameButtonSize.
    std::vector<kite::Sprite*> buttonPermainan;
    float gameButtonSize = 1.0f;
    kite::Sprite* titlePermainan = nullptr;
    kite::Sprite* buttonCloseGames = nullptr;

    // Review-or-exit panel.
    kite::Sprite* titleExit = nullptr;
    kite::Sprite* teksReview = nullptr;
    kite::Sprite* buttonCloseExit = nullptr;
    kite::Sprite* buttonReview = nullptr;
    kite::Sprite* buttonKeluar = nullptr;

    // State.
    bool mainActive = false;
    bool settingActive = false;
    bool gamesActive = false;
    bool storyActive = false;
    bool exitActive = false;
    // The current touch began on an active button; a touch end acts only
    // while it is set, and it stays set after a touch that ends off every
    // button, so a later touch's end is acted on.
    bool touchArmed = false;
    // Where the last touch began, then where the last drag step ended.
    kite::Vec2 lastTouch;
    // Knob offset from the slider's left end, 0 to 620 once dragged.
    float sliderOffset = 0;
    bool draggingVolume = false;
    bool titleReady = false;
    bool charaAReady = false;
    bool charaCReady = false;
    int selectedStory = 0;
    int selectedGame = 0;
    // Set by the first playStory or playGames. A second choice made within
    // the 0.5 s before leaving (a double tap) would otherwise build a second
    // next screen and replace the first one once its fade has ended.
    bool leaving = false;
};
