#pragma once
// The move from one screen to the next. Screens ask for the next screen by id
// with a transition; the table of screens (given by the front end) builds it.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/ScreenId.h"
#include "engine/core/Scene.h"
#include "engine/stage/Transition.h"

namespace kite {
class Stage;
}

class ScreenContext;

// How the running screen gives way: a kind and a duration in seconds.
struct Transition : kite::TransitionStyle {
    static Transition none() { return {}; }
    static Transition fade(double seconds) { return of(kite::TransitionKind::Fade, seconds); }
    static Transition of(kite::TransitionKind kind, double seconds) {
        Transition t;
        t.kind = kind;
        t.duration = seconds;
        return t;
    }
};

// One row of the table of screens: its id, the class name that `--start` and
// dumps use, and the factory that builds its scene.
struct ScreenRow {
    ScreenId id;
    const char* className;
    std::unique_ptr<kite::Scene> (*make)(const ScreenContext& context);
};

// How many rows of the table are screens of `kind` (its pages, its games).
constexpr int countOf(std::span<const ScreenRow> table, ScreenKind kind) {
    int n = 0;
    for (const ScreenRow& row : table) n += row.id.kind == kind;
    return n;
}

// True when the table's pages, and its games, are numbered 1, 2, ... in
// table order, every other kind has a number of 0, and no id is there twice
// (checked where the table is defined).
constexpr bool numberedInOrder(std::span<const ScreenRow> table) {
    int pages = 0;
    int games = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ScreenId id = table[i].id;
        int expected = 0;
        if (id.kind == ScreenKind::Page) expected = ++pages;
        else if (id.kind == ScreenKind::Game) expected = ++games;
        if (id.number != expected) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].id == id) return false;
    }
    return true;
}

// The table's look-ups, for the front ends.
const ScreenRow* findScreen(std::span<const ScreenRow> table, ScreenId id);
const ScreenRow* findScreen(std::span<const ScreenRow> table, const std::string& className);
std::vector<std::string> screenNames(std::span<const ScreenRow> table);

// Builds screens from the table and puts them on the stage. Neither is
// owned: both outlive the navigator.
class Navigator {
public:
    Navigator(kite::Stage& stage, std::span<const ScreenRow> table) : stage_(stage), table_(table) {}

    // The context that built screens are handed (set once, by the app).
    void setContext(const ScreenContext* context) { context_ = context; }

    // Builds the screen `id`; an empty scene for an id the table lacks.
    std::unique_ptr<kite::Scene> make(ScreenId id) const;
    // How many pages (or games) the table has.
    int count(ScreenKind kind) const { return countOf(table_, kind); }

    // Replaces the running scene with a newly built screen `id`.
    void go(ScreenId id, Transition how);
    // Replaces the running scene with one built already.
    void go(std::unique_ptr<kite::Scene> next, Transition how);

private:
    kite::Stage& stage_;
    std::span<const ScreenRow> table_;
    const ScreenContext* context_ = nullptr;
};
