/*
 * Builds the clock and score panels of a timed game, and turns scores, seconds and shares into the
 * texts and star counts shown.
 */
#include "games/GameConventions.h"

#include <cstdio>
#include <memory>

#include "engine/nodes/Sprite.h"
#include "scenes/SceneConventions.h"

namespace games {

namespace {

std::unique_ptr<kite::Label> makePanelLabel(const std::string& text, kite::HAlign align, kite::Vec2 at) {
    auto label = kite::Label::create(text, scenes::kBookFont, 40, {120, 96}, align, kite::VAlign::Center);
    label->setColor({0, 0, 0});
    label->setPosition(at);
    return label;
}

}  // namespace

PanelLabels addClockAndScore(kite::Node& layer, int clockTag, int scoreTag) {
    kite::Sprite* clockPanel = scenes::addSprite(layer, "gfx/PanelTimer.png", {524, 719});
    kite::Sprite* scorePanel = scenes::addSprite(layer, "gfx/PanelScore.png", {856, 719});
    PanelLabels labels{};
    labels.score = scorePanel->add(makePanelLabel("0000", kite::HAlign::Right, {115, 30}), 0, scoreTag);
    labels.clock = clockPanel->add(makePanelLabel("01:00", kite::HAlign::Left, {135, 30}), 0, clockTag);
    return labels;
}

std::string scoreText(int score) {
    // The padding is part of the chosen format: 42 takes "00%d" and gives "0042", while 1000 and
    // above need none.
    const char* format = score > 999 ? "%d" : score > 99 ? "0%d" : score > 9 ? "00%d" : "000%d";
    char text[32];
    std::snprintf(text, sizeof text, format, score);
    return text;
}

std::string clockText(int secondsLeft) {
    char text[32];
    // The minutes are a fixed 00, so the argument has to lie between 0 and 59.
    std::snprintf(text, sizeof text, secondsLeft > 9 ? "00:%d" : "00:0%d", secondsLeft);
    return text;
}

int starsForShare(int part, int whole) {
    if (whole <= 0) return 0;
    // The cast drops the fraction: 9 of 10 gives 4.5 and so 4 stars.
    return static_cast<int>(static_cast<float>(part) / static_cast<float>(whole) * 5.0f);
}

// Losing 25 points from 10 gives 0, not -15.
int minusPoints(int score, int points) { return score - points < 0 ? 0 : score - points; }

}  // namespace games
