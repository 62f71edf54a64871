#include "story/SceneRead6.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead6::scene() { return scenes::makeScene<SceneRead6>(kite::Node::kNoTag); }

