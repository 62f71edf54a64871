#pragma once
// The table of the book's screens, for the front ends: the desktop player,
// the JNI entries and the tests hand it to the app and check `--start` names
// against it.
#include <span>
#include <string>
#include <vector>

#include "app/Navigator.h"

namespace navigator {

// Every screen, splash first.
std::span<const ScreenRow> screens();
// The number of story pages and of games in the table.
int pageCount();
int gameCount();
// Their class names, in table order.
const std::vector<std::string>& sceneNames();
// Hands the table to the app and starts it on `className` (the splash when
// empty); false, and nothing changed, for a name the table lacks.
bool install(const std::string& className = "");

}  // namespace navigator
