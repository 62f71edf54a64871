#include "story/SceneRead1.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead1::scene() { return scenes::makeScene<SceneRead1>(kite::Node::kNoTag); }

