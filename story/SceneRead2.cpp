#include "story/SceneRead2.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead2::scene() { return scenes::makeScene<SceneRead2>(kite::Node::kNoTag); }

