#pragma once
#include "engine/nodes/Sprite.h"
#include "scenes/BookScreen.h"

// The goodbye screen: the narrator grows in and says goodbye, and two
// seconds later the host is asked to close the app. Touches and the back key
// do nothing; if the host never closes the app, the screen simply stays.
class SceneBye : public BookScreen {
public:
    bool build() override;
    void playOpening();
    void exitApp();

private:
    kite::Sprite* backgroundBye = nullptr;
    kite::Sprite* byeLulo = nullptr;
};
