/*
 * Finds rows of the table by a linear search in which the first match wins, builds a scene from
 * the row's factory and hands it to the stage.
 */
#include "app/Navigator.h"

#include "engine/stage/Stage.h"

const ScreenRow* findScreen(std::span<const ScreenRow> table, ScreenId id) {
    for (const ScreenRow& row : table)
        if (row.id == id) return &row;
    return nullptr;
}

const ScreenRow* findScreen(std::span<const ScreenRow> table, const std::string& className) {
    for (const ScreenRow& row : table)
        if (className == row.className) return &row;
    return nullptr;
}

std::vector<std::string> screenNames(std::span<const ScreenRow> table) {
    std::vector<std::string> names;
    for (const ScreenRow& row : table) names.push_back(row.className);
    return names;
}

std::unique_ptr<kite::Scene> Navigator::make(ScreenId id) const {
    const ScreenRow* row = findScreen(table_, id);
    // An empty scene also stands in while no context is set, so callers never get null from here.
    if (!row || !context_) return kite::Scene::create();
    return row->make(*context_);
}

// The next screen is built before the running one is replaced, so its factory runs while the old
// scene is still there.
void Navigator::go(ScreenId id, Transition how) { go(make(id), how); }

void Navigator::go(std::unique_ptr<kite::Scene> next, Transition how) { stage_.replaceScene(std::move(next), how); }
