#pragma once
// Every screen of the book by id, so that a screen can ask for another one
// without knowing its class. The story pages and the games are numbered, so
// that one more of either is a row of the table of screens and no new name.

enum class ScreenKind : unsigned char {
    Splash,
    Menu,
    Page,
    Game,
    Result,
    Ending,
    Bye,
};

struct ScreenId {
    ScreenKind kind = ScreenKind::Splash;
    // A page's or a game's number, from 1; 0 for the screens there is one of.
    int number = 0;

    friend constexpr bool operator==(ScreenId, ScreenId) = default;

    static const ScreenId Splash;
    static const ScreenId Menu;
    static const ScreenId Result;
    static const ScreenId Ending;
    static const ScreenId Bye;
};

inline constexpr ScreenId ScreenId::Splash{ScreenKind::Splash};
inline constexpr ScreenId ScreenId::Menu{ScreenKind::Menu};
inline constexpr ScreenId ScreenId::Result{ScreenKind::Result};
inline constexpr ScreenId ScreenId::Ending{ScreenKind::Ending};
inline constexpr ScreenId ScreenId::Bye{ScreenKind::Bye};

// Story page 1..n.
constexpr ScreenId pageScreen(int page) { return {ScreenKind::Page, page}; }
// Mini-game 1..n.
constexpr ScreenId gameScreen(int game) { return {ScreenKind::Game, game}; }
