#pragma once
// The mini-games' helpers: the clock and score panels with their labels and
// texts, and the arithmetic of stars and points that the games share.
#include <string>

#include "engine/core/Node.h"
#include "engine/nodes/Label.h"

namespace games {

// The timed games run for one minute.
inline constexpr int kGameSeconds = 60;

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

// Stars for a share: the whole part of part / whole x 5, in single
// precision; 0 when `whole` is not positive.
int starsForShare(int part, int whole);
// The score after losing `points`, never below 0.
int minusPoints(int score, int points);

}  // namespace games
