#pragma once
// Every screen of the book by id, so that a screen can ask for another one
// without knowing its class.
enum class ScreenId {
    Splash,
    Menu,
    Read1,
    Read2,
    Read3,
    Read4,
    Read5,
    Read6,
    Read7,
    Read8,
    Read9,
    Game01,
    Game02,
    Game03,
    Game04,
    Result,
    Ending,
    Bye,
};

inline constexpr int kPageCount = 9;
inline constexpr int kGameCount = 4;

// Story page 1..9.
constexpr ScreenId pageScreen(int page) { return static_cast<ScreenId>(static_cast<int>(ScreenId::Read1) + page - 1); }
// Mini-game 1..4.
constexpr ScreenId gameScreen(int game) { return static_cast<ScreenId>(static_cast<int>(ScreenId::Game01) + game - 1); }
