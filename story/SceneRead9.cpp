#include "story/SceneRead9.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead9::scene() { return scenes::makeScene<SceneRead9>(kite::Node::kNoTag); }

