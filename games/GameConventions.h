#pragma once
// The mini-games' helpers: the home button in its menu, and the clock and
// score panels with their labels and texts.
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/ButtonGroup.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/stage/Transition.h"

namespace games {

inline constexpr const char* kHomeButtonFile = "gfx/ButtonHome.png";
inline constexpr const char* kPanelFont = "fonts/MarkerFelt.ttf";

// Adds to `layer` a menu at (0, 0) holding the home button at `at`; pressing
// it calls `onPress` with the button. The menu belongs to the layer; the
// returned button is an observer.
kite::ImageButton* addHomeButton(kite::Node& layer, kite::Vec2 at, int z, kite::Button::Callback onPress);

// The labels of a timed game's two panels.
struct PanelLabels {
    kite::Label* clock;
    kite::Label* score;
};

// Adds to `layer` the clock panel at (524, 719) and the score panel at
// (856, 719), in that order, each with its black label (size 40 in a 120 x 96
// box, vertically centred): the clock "01:00" left-aligned at (135, 30), the
// score "0000" right-aligned at (115, 30), tagged as asked. The panels and
// labels belong to the layer; the returned labels are observers.
PanelLabels addClockAndScore(kite::Node& layer, int clockTag = kite::Node::kNoTag,
                             int scoreTag = kite::Node::kNoTag);

// The score with at least four digits: 7 -> "0007", 1234 -> "1234".
std::string scoreText(int score);
// Seconds left as the clock shows them: 59 -> "00:59", 5 -> "00:05".
std::string clockText(int secondsLeft);

}  // namespace games
