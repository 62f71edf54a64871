#pragma once
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BookScreen.h"

// The end of the story: the ending song, the moral of the legend and two
// characters who speak in turn; it leads back to the main menu (by itself
// after the song in automatic reading).
class SceneTamat : public BookScreen {
public:
    bool build() override;
    void registerTouch() override;
    bool touchBegan(const kite::Touch& touch) override;
    void backPressed() override;

    void playOpening();
    void afterOpening();
    void closeScene();
    void playAnimCeri();
    void playAnimNenek();

private:
    // A character says its line unless it is still speaking (1.2 s) or the
    // screen is leaving.
    void speak(kite::Sprite* character, bool& ready, const char* effect);

    kite::Sprite* backgroundTamat = nullptr;
    kite::Label* labelMoralTitle = nullptr;
    kite::Label* labelMoral = nullptr;
    kite::Sprite* tamatLulo = nullptr;
    kite::Sprite* tamatNenek = nullptr;
    kite::Sprite* buttonCloseTamat = nullptr;

    bool luloReady = false;
    bool nenekReady = false;
    bool songPlaying = false;
    // Set when the screen begins to leave, so that it leaves once.
    bool closing = false;
};
