// What the games share: the texts of the score and clock labels.
#include <gtest/gtest.h>

#include "games/GameConventions.h"

// Cases sit on both sides of each change in digit count: 999 is padded to 0999, 1000 fills the
// width, and 12345 keeps its fifth digit.
TEST(GameConventions, ScoreShowsAtLeastFourDigits) {
    struct Case {
        int score;
        const char* text;
    } cases[] = {{0, "0000"},   {9, "0009"},   {10, "0010"},   {99, "0099"},
                 {100, "0100"}, {999, "0999"}, {1000, "1000"}, {12345, "12345"}};
    // EXPECT_EQ lets the loop go on after a failure, so the streamed score tells which case
    // failed.
    for (const auto& c : cases) EXPECT_EQ(games::scoreText(c.score), c.text) << c.score;
}

// From 10 down to 9 the seconds start to need a padding zero.
TEST(GameConventions, ClockShowsTwoDigitSeconds) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{59, "00:59"}, {10, "00:10"}, {9, "00:09"}, {1, "00:01"}, {0, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(games::clockText(c.seconds), c.text) << c.seconds;
}
