#include "games/GameConventions.h"

#include <cstdio>

#include "app/GlobalVar.h"
#include "engine/Runtime.h"
#include "scenes/SceneConventions.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneResult.h"

namespace games {

kite::ImageButton* addHomeButton(kite::Node& layer, kite::Vec2 at, int z, kite::Button::Callback onPress) {
    auto button = kite::ImageButton::create(kHomeButtonFile, kHomeButtonFile, std::move(onPress));
    button->setPosition(at);
    auto menu = kite::ButtonGroup::create({});
    menu->setPosition(0, 0);
    auto* raw = menu->add(std::move(button));
    layer.add(std::move(menu), z);
    return raw;
}

std::unique_ptr<kite::Label> makePanelLabel(const std::string& text, kite::HAlign align) {
    auto label = kite::Label::create(text, kPanelFont, 40, {120, 96}, align, kite::VAlign::Center);
    label->setColor({0, 0, 0});
    return label;
}

std::string scoreText(int score) {
    const char* format = score > 999 ? "%d" : score > 99 ? "0%d" : score > 9 ? "00%d" : "000%d";
    char text[32];
    std::snprintf(text, sizeof text, format, score);
    return text;
}

std::string clockText(int secondsLeft) {
    char text[32];
    std::snprintf(text, sizeof text, secondsLeft > 9 ? "00:%d" : "00:0%d", secondsLeft);
    return text;
}

void stopGame(kite::Node& layer) {
    auto& audio = kite::Runtime::get().audio();
    audio.stopAllEffects();
    audio.stopMusic(false);
    layer.stopAllActions();
    layer.unscheduleAll();
}

void writeResult(int game, int stars, int score, int type) {
    GlobalVar::resultsGame = game;
    GlobalVar::resultsStar = stars;
    GlobalVar::resultsScore = score;
    GlobalVar::resultsType = type;
}

void goToMenu(double fadeSeconds) { scenes::goTo(SceneMenu::scene(), kite::TransitionKind::Fade, fadeSeconds); }

void goToResult(kite::TransitionKind kind, double seconds) { scenes::goTo(SceneResult::scene(), kind, seconds); }

}  // namespace games
