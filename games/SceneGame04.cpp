#include "games/SceneGame04.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneGame04::scene() { return scenes::makeScene<SceneGame04>(kite::Node::kNoTag); }

