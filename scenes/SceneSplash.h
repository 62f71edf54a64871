#pragma once
#include <memory>

#include "scenes/BookScreen.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

// The first screen: logo, title, the narrator dropping in, a loading bar and a
// star that bursts into a flower; about six seconds after it was built it
// hands over to the main menu. Touches and the back key do nothing.
class SceneSplash : public BookScreen {
public:
    bool build() override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void sStar() { playEffect("sfx/splash_star"); }

private:
    // Only what the opening moves; the background, logo and bar stay put.
    kite::Sprite* splashTitle = nullptr;
    kite::Sprite* splashLulo = nullptr;
    kite::ProgressBar* splashBarFull = nullptr;
    kite::Sprite* splashStar = nullptr;
    std::shared_ptr<kite::Texture> starTexture;
};
