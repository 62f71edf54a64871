#include "games/SceneGame03.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneGame03::scene() { return scenes::makeScene<SceneGame03>(kite::Node::kNoTag); }

